#pragma once
// Shows a window modally and waits, events running, until it has closed
// (hidden or destroyed). A dialog runs its own exec().

class QWidget;

namespace ModalRun {

void Exec(QWidget* window);

} // namespace ModalRun
