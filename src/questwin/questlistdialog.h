#pragma once
// The window of an IchigonQuest list picker: its one-column list in the
// board font, the keys and clicks handed to the picker, closed when the
// picker closes.

#include <QDialog>

class QListWidget;
class QuestListPicker;

class QuestListDialog : public QDialog {
    Q_OBJECT
public:
    QuestListDialog(QuestListPicker& picker, QWidget* parent = nullptr);

    QListWidget* lb() const { return mList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createConnections();
    void ShowRows();
    void lb_Change(int row);

    QuestListPicker& mPicker;
    QListWidget* mList = nullptr;
};
