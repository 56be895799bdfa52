#pragma once
// The terminal's view of the board's output. Copy and Cut put a readable form
// of the selection on the clipboard (Cut also takes it out of the view);
// Paste inserts nothing here: the clipboard's text is handed on to be sent to
// the board, paced line by line by the terminal.

#include <QTextEdit>

class QMenu;

class TextAreaEx : public QTextEdit {
    Q_OBJECT
public:
    explicit TextAreaEx(QWidget* parent = nullptr);

    // The context menu as it stands now: Cut, Copy and Paste.
    QMenu* ConstructContextualMenu();

public slots:
    // Menu-item handlers; each reports the item handled, also when it had
    // nothing to do, so Qt's own clipboard commands never run here.
    bool EditCopy();
    bool EditCut();
    bool EditPaste();
    // The text area's own select-all, reached by name like the items above.
    bool EditSelectAll();

signals:
    // The clipboard's text, unchanged, for the terminal's paced send (DoSend).
    void ClipboardPasted(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
};
