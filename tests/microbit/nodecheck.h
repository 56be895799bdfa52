#pragma once
// The syntax check of JavaScript by node (Debian's nodejs): every converted
// program must parse.

#include <QString>

namespace NodeCheck {

// node's path; empty when node is not installed.
QString NodePath();

// Empty when `javaScript` parses; node's complaint otherwise.
QString SyntaxError(const QString& javaScript);

} // namespace NodeCheck
