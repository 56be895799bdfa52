#pragma once
// The text area in which a program is edited. Its host (the program editor)
// does the typing, undo, history and colouring; this area reports the caret's
// line and column, keeps the send-selection button's enabled state, offers
// the Edit context menu, copies a readable form of the program, folds
// full-width characters of pasted text before handing it to the host, and
// changes the letter case of the whole program. A plain text area: its
// keystrokes cost the same however long the program is, where a rich text
// area re-places every line after the caret on each one.

#include "menus/menucommandtarget.h"

#include <QPointer>
#include <QPlainTextEdit>

class LineSpacedLayout;
class QAbstractButton;
class QMenu;

class IjListEF : public QPlainTextEdit, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit IjListEF(QWidget* parent = nullptr);

    // The host's send-selection button: enabled exactly while text is selected.
    QPointer<QAbstractButton> mSendSel;
    // The program text as the host's text-change handling last saw it.
    QString mPrevCheck;

    // Hands text to the host's Paste, its full-width characters folded. When
    // no host listens, nothing happens: the area never inserts pasted text itself.
    void DoPaste(const QString& text);
    // Makes the letters of the whole program upper case (or lower case),
    // outside string literals and comments; the selection keeps its numbers.
    void DoUppercase(bool upper);

    // The context menu as it stands now.
    QMenu* ConstructContextualMenu();

    // Sets the lines apart: 1.0 is the font's own line height (1.3 in the
    // program editor).
    void SetLineSpacing(qreal spacing);
    qreal LineSpacing() const;

    // Handlers of the Edit menu's items of these names; each reports the item
    // handled, also when it had nothing to do, so Qt's own clipboard commands
    // never run here.
    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }
    bool EditCopy();
    bool EditCut();
    bool EditPaste();
    bool EditUppercase();
    bool EditLowercase();
    bool EditCopyAsMicroBitJS();

signals:
    // The caret's column and line, both counted from 1.
    void SelPos(int column, int line);
    void RefreshSyntaxColor();
    void Paste(const QString& text);
    void CopyAsMicroBitJS();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void SelChange();

    MenuHandlers mMenuHandlers;
    LineSpacedLayout* mLayout = nullptr;
};
