#pragma once
// What a connection that ended left unfinished on the board, and what the
// next connection does about it, before anything else is sent. The board
// keeps what came of a line before its line end: the next line typed is
// joined to it and entered as one (a program line cut after "180 IF A>100
// GOTO 1000:A=A+1:B=B*2:P", then LIST 0,32767 typed, is stored as
// "...:PLIST 0,32767" and the listing never runs).
//
// The line is followed from the bytes the port passed on (SerialLink::took),
// whatever sent them: a port that closes with bytes still in hand never
// passed those on, so they are not counted. Bytes the system had taken may
// still have been lost with the cable; the count is the most the board can
// hold, and the Backspaces beyond what it holds stop at the line's start.
//
// When the connection ends with a line under way, the next connection:
// - to the same port (the user plugged the cable in again): takes the line
//   back, one Backspace for each cell it holds, paced like hidden sends and
//   ahead of everything else (SendPath::SendAhead), and notes it in the
//   terminal's text view;
// - to another port: tells the user which line was cut on which port and
//   sends nothing, since that may be another board, whose own line would go;
// - after a line whose typing moved the board's cursor (BoardLine), or during
//   an upload (an IchigoLatte file, an IchigonQuest program image), whose
//   bytes the board does not take as a typed line: tells the user, since
//   Backspaces would not take it back.

#include "terminal/boardline.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class SerialLink;

class CutLine : public QObject {
    Q_OBJECT
public:
    // erase sends the bytes that take a line back ahead of everything else;
    // note adds a line of the terminal's own to the text view.
    CutLine(SerialLink& link, std::function<void(const QByteArray&)> erase, std::function<void(const QString&)> note,
            QObject* parent = nullptr);

    // An upload of what (a program's name) starts: until it ends, the bytes
    // sent are not a line the board types at its prompt. It ends once the
    // port has passed on everything sent before endUpload.
    void beginUpload(const QString& what);
    void endUpload();
    // The link opened or closed. Told by whoever follows the board, once it
    // has taken a port opened anew for one whose line is not known: the
    // Backspaces that take the cut line back are then followed as typed.
    void linkChanged();

    // The text view's note of a line taken back, and the user's word of a
    // line that was not.
    static QString ErasedNote(const QByteArray& typed);
    static QString CutLineMessage(const QString& cutPort, const QByteArray& typed, bool samePort);
    static QString CutUploadMessage(const QString& what, const QString& cutPort);

private:
    struct Cut {
        QString port;
        BoardLine line;
        QString upload;
    };

    void took(const QByteArray& bytes);
    void settleUpload();
    // The next connection is open: deals with what the last one left.
    void mend(const Cut& cut);

    SerialLink& mLink;
    std::function<void(const QByteArray&)> mErase;
    std::function<void(const QString&)> mNote;
    BoardLine mLine;       // the board's line under way, while connected
    QString mUpload;       // what is being uploaded; empty when nothing is
    bool mUploadEnding = false;
    bool mWasConnected = false;
    std::optional<Cut> mCut;  // what the last connection left
};
