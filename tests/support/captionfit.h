#pragma once
// Finds the captions a window cuts off: every label, button, check box,
// radio button, group box title, tab and line-edit hint whose text is wider
// or taller than the room its control gives it, or reaches past an
// enclosing widget; every table cell in view whose text is wider than the
// cell; every popup row cut in the popup's open list, and the rows a closed
// popup cuts so that two read the same. On every page of the window's page
// panels and tab panels. Controls parked out of sight are passed over.

#include <QString>
#include <QStringList>

class QWidget;

namespace CaptionFit {

// One line per cut-off caption: "<window>: <control> \"<text>\" needs WxH
// in WxH". Brings each page of the window's page panels and tab panels to
// the front in turn and leaves the first page of each shown at the end.
QStringList CutCaptions(QWidget* window, const QString& windowName);

} // namespace CaptionFit
