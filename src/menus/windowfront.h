#pragma once
// Brings a window to the front as a Window-menu choice does: shown, restored
// when it was minimised, raised and made active.

class QWidget;

namespace WindowFront {

void Show(QWidget* window);

} // namespace WindowFront
