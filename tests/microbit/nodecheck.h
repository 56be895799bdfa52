#pragma once
// JavaScript run by node (Debian's nodejs): the syntax check every converted
// program must pass, and a run of a converted program.

#include <QString>

namespace NodeCheck {

// node's path; empty when node is not installed.
QString NodePath();

// Empty when `javaScript` parses; node's complaint otherwise.
QString SyntaxError(const QString& javaScript);

// Runs `javaScript` after `prelude` (the MakeCode names it uses, made by
// the test); what it printed goes into `output`. Empty when it ran to its
// end; node's complaint otherwise.
QString Run(const QString& prelude, const QString& javaScript, QString& output);

} // namespace NodeCheck
