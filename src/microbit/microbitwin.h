#pragma once
// The window that shows a program converted to micro:bit JavaScript: the
// text (editable, nothing is saved), a note saying whether it was copied,
// and a button that opens the MakeCode editor in the browser, where the user
// pastes it. One shared window; every conversion replaces its text.

#include "menus/menucommandtarget.h"
#include "microbit/microbitmodule.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class microbitWin : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    // The text area's size and place are given for this content size.
    static constexpr QSize kDesignSize{500, 400};

    // The shared window, created (and shown) when none is open.
    static microbitWin* instance();
    // Shows a conversion in the shared window, in front: a conversion that
    // gives JavaScript is put on the clipboard first, and the note says so;
    // an empty one leaves the clipboard alone, and the note says that
    // nothing was copied. The notes of the conversion head the text.
    static microbitWin* ShowConversion(const MicroBitModule::Conversion& conversion);

    QPlainTextEdit* JsEF() const { return mJsEF; }
    QLabel* Label1() const { return mLabel1; }
    QPushButton* PushButton1() const { return mPushButton1; }

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // The note shown when a conversion gave nothing to copy.
    static QString NothingCopiedNote();

private slots:
    void PushButton1_Action();

private:
    explicit microbitWin(QWidget* parent = nullptr);
    void createControls();
    bool _FileClose_Action();

    QPlainTextEdit* mJsEF = nullptr;
    QLabel* mLabel1 = nullptr;
    QPushButton* mPushButton1 = nullptr;
    MenuHandlers mMenuHandlers;
};
