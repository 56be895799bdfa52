#pragma once
// What the board has sent since a command sequence began, read as its
// answers: line ends made LF (also when a CR LF is split between two reads),
// and the code pairs the board mixes into its output (21 30, and the
// clear-screen pair 19 12) left out, also when a read ends between the two
// codes or one pair encloses another. Only what the board sent is here: the
// terminal's local echo never is, nor anything from before the sequence.
// A board program that does not echo what is typed answers all the same:
// once that is known, the answer to a command is what the board sent after
// the request was typed.

#include "terminal/lineendnormaliser.h"

#include <QByteArray>

#include <optional>

class BoardAnswer {
public:
    // The board's "OK" on a line of its own: the end of every command's answer.
    static const QByteArray kEndMark;
    // An answer longer than this is not one the sequences wait for (a board
    // printing without end).
    static constexpr qsizetype kLongestAnswerBytes = 256 * 1024;

    void append(const QByteArray& bytes);
    const QByteArray& text() const { return mText; }
    bool isOverlong() const { return mText.size() > kLongestAnswerBytes; }

    // The board's answer to a command the sequence typed: what follows the
    // first echo of the command and its line end, starting with that line
    // end (so an answer of "OK" alone already holds kEndMark); none while the
    // echo has not come. Without echoes (acceptWithoutEcho), when there is
    // no echo: what the board sent since the request, after an LF that
    // stands for the echo's line end.
    std::optional<QByteArray> answerTo(const QByteArray& command) const;
    // The request went out with the last byte typed so far: a board that
    // does not echo answers from here.
    void markRequest() { mRequestEnd = mText.size(); }
    // No echo came within the answer time: the board does not echo.
    void acceptWithoutEcho() { mWithoutEcho = true; }
    bool acceptsWithoutEcho() const { return mWithoutEcho; }
    // The lines of an answer (from answerTo) before its first kEndMark, each
    // ended by LF; none while the end mark has not come.
    static std::optional<QByteArray> LinesBeforeEnd(const QByteArray& answer);

private:
    LineEndNormaliser mNormaliser;
    QByteArray mText;
    qsizetype mRequestEnd = 0;
    bool mWithoutEcho = false;
};
