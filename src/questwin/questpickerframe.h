#pragma once
// The window frame of an IchigonQuest picker: its title and size, and
// either close, minimise and maximise boxes (resizable down to 64 by 64)
// or a title bar alone at a fixed size.

class QDialog;
class QuestPicker;

namespace QuestPickerFrame {

void Apply(QDialog* dialog, const QuestPicker& picker);

} // namespace QuestPickerFrame
