#pragma once
// Finds the captions a window cuts off: every label, button, check box,
// radio button, group box title, tab and line-edit hint whose text is wider
// or taller than the room its control gives it, or reaches past an
// enclosing widget; every list row, table or tree cell and heading in view
// whose text is wider than its room; every popup row cut in the popup's
// open list or, as its current row, in the closed popup's field; and every
// row or heading that holds a control character or an invisible format
// mark. On every page of the window's page panels and tab panels. A control
// parked out of sight is measured in its own room. What is cut depends on
// the platform and fonts the window is drawn with: the desktop's are the X
// platform's.

#include <QString>
#include <QStringList>

class QWidget;

namespace CaptionFit {

// One line per cut-off caption: "<window>: <control> \"<text>\" needs WxH
// in WxH". Brings each page of the window's page panels and tab panels to
// the front in turn and leaves the first page of each shown at the end.
QStringList CutCaptions(QWidget* window, const QString& windowName);

} // namespace CaptionFit
