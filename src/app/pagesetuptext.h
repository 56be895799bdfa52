#pragma once
// The printer-setup settings as one line of text, as the preferences keep
// them: page size, orientation and margins. The page setup writes it and
// the editor's printing reads it.

#include <QPageLayout>
#include <QString>

namespace PageSetupText {

// "A4;Portrait;10,10,10,10;mm" style text of a page layout; a size of the
// user's own is written "Custom.100x150mm".
QString FromLayout(const QPageLayout& layout);
// The layout of such a text; fallback when the text is empty or cannot be read.
QPageLayout ToLayout(const QString& text, const QPageLayout& fallback);

} // namespace PageSetupText
