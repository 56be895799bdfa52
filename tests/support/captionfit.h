#pragma once
// Finds the captions a window cuts off: every label, button, check box,
// radio button, group box title and tab whose text is wider or taller than
// the room its control gives it, or reaches past an enclosing widget, on
// every page of the window's page panels and tab panels. Controls parked out
// of sight are passed over.

#include <QString>
#include <QStringList>

class QWidget;

namespace CaptionFit {

// One line per cut-off caption: "<window>: <control> \"<text>\" needs WxH
// in WxH". Brings each page of the window's page panels and tab panels to
// the front in turn and leaves the first page of each shown at the end.
QStringList CutCaptions(QWidget* window, const QString& windowName);

} // namespace CaptionFit
