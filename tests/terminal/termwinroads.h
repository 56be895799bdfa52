#pragma once
// The roads by which the user sends to the board through the terminal
// window, as the tests of those roads take them: an editor made as the
// palette makes one, a drop on a view from another program, and the three
// roads of the user's own text (the clipboard button, Paste, a drop).

#include "app/editorfactory.h"
#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "editor/editwin.h"
#include "terminal/termwin.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

namespace TermWinRoads {

// An editor of the board type holding text, made as the palette makes one,
// at its fastest send speed.
inline EditWin* Editor(int boardType, const QString& text)
{
    EditorRequest request;
    request.boardType = boardType;
    request.number = 1;
    request.title = u"sent.txt (1)"_qs;
    request.hasText = true;
    request.text = text;
    EditWin* editor = EditWin::Make(request);
    editor->SSpeedPU()->setCurrentText(u"50"_qs);
    return editor;
}

// Drags data over target and drops it, as from another program: the drop
// goes where the drag was taken in.
inline void Drop(QWidget* target, QMimeData* data)
{
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The roads of the user's own text to the board.
enum class UserText { SendClip, Paste, Drop };
inline constexpr UserText kUserTextRoads[] = {UserText::SendClip, UserText::Paste, UserText::Drop};

// The road's name in a row name.
inline const char* NameOf(UserText road)
{
    switch (road) {
    case UserText::SendClip:
        return "Send Clip";
    case UserText::Paste:
        return "paste";
    case UserText::Drop:
        return "text drop";
    }
    return "";
}

// The text given to the terminal by the road: copied, then sent by the
// clipboard button or pasted into the text view by the Paste key; or
// dropped on the view.
inline void SendUserText(TermWin* window, UserText road, const QString& text)
{
    QMimeData dropped;
    dropped.setText(text);
    switch (road) {
    case UserText::SendClip:
        QGuiApplication::clipboard()->setText(text);
        window->ClipSndBB()->click();
        return;
    case UserText::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(window->ResEF(), QKeySequence::Paste);
        return;
    case UserText::Drop:
        Drop(window->ResEF()->viewport(), &dropped);
        return;
    }
}

} // namespace TermWinRoads
