/*
 * Sets a dialog's title, window flags and size from the frame its picker describes, either
 * resizable with a lower bound or fixed.
 */
#include "questwin/questpickerframe.h"

#include "quest/questpicker.h"

#include <QDialog>

namespace QuestPickerFrame {

namespace {
constexpr QSize kMinimumSize(64, 64);
}

void Apply(QDialog* dialog, const QuestPicker& picker)
{
    const QuestPicker::Frame frame = picker.WindowFrame();
    dialog->setWindowTitle(picker.Title());
    if (frame.closeBox) {
        dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::WindowMinMaxButtonsHint);
        dialog->setMinimumSize(kMinimumSize);
        // Each side is raised on its own, so a frame of 40 by 200 opens at 64 by 200.
        dialog->resize(frame.size.expandedTo(kMinimumSize));
    } else {
        dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        dialog->setFixedSize(frame.size);
    }
}

} // namespace QuestPickerFrame
