#pragma once
// The JavaScript lines of a conversion and the blocks open in them: the if
// blocks of a BASIC line, for loops and the functions or event handlers that
// labels open. Every block that is opened is closed, by the line end, NEXT,
// RETURN, the next label or the end of the program, so the braces always
// balance. A block whose opening could not be converted is open all the same
// but writes nothing, and nothing inside it is written; an if block left with
// nothing inside is no block at all.

#include <QList>
#include <QString>
#include <QStringList>

namespace MicroBitModule {

class MicroBitBlocks {
public:
    enum class Kind { If, For, Function };

    // False inside a block that writes nothing.
    bool Writing() const;
    // Writes a line, unless it lies inside a block that writes nothing.
    void Write(const QString& line);
    void Write(const QStringList& lines);

    // Opens a block: writes its opening lines; `closing` is written when it
    // closes, and `finish` after it when it closes as complete (a loop at
    // its NEXT). A dropped block writes none of them.
    void Open(Kind kind, int line, const QStringList& opening, const QString& closing, bool dropped = false,
              const QString& finish = QString());

    // The innermost block, or nullptr when none is open.
    const Kind* TopKind() const;
    // True when the innermost block is an if block opened on `line`.
    bool TopIsIfOf(int line) const;
    // True when a for loop is open inside the innermost function (or at the
    // top level when none is).
    bool InLoop() const;
    // True when a function or event handler is open.
    bool InFunction() const;

    // Closes the innermost block and returns its kind; `complete`: the
    // block ends where it should (a loop at its NEXT). An if block that
    // holds nothing goes with its opening.
    Kind CloseTop(bool complete = false);
    // Closes the innermost block's branch: writes its closing now, and from
    // here to the block's end nothing is written.
    void DropRestOfTop();
    // Whether the innermost block's else branch has begun; marks it begun.
    bool TopElseTaken() const;
    void TakeElse();
    // Closes the if blocks opened on `line` and every block opened inside
    // them; returns the lines the for loops among them were opened on.
    QList<int> CloseLine(int line);
    // Closes every block; returns the lines the for loops among them were
    // opened on.
    QList<int> CloseAll();

    const QStringList& Lines() const { return mLines; }

private:
    struct Block {
        Kind kind;
        int line;
        QString closing;
        bool dropped;
        QString finish;
        qsizetype openedAt = 0;  // the lines written before its opening
        qsizetype bodyAt = 0;    // and with it
        bool elseTaken = false;
    };
    QList<int> CloseDownTo(qsizetype index);

    QList<Block> mBlocks;
    QStringList mLines;
};

} // namespace MicroBitModule
