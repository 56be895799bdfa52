/*
 * Collects output lines while keeping a stack of open blocks, innermost last. Open pushes a block
 * and CloseTop pops it, writing the closing text kept with it. Each write first asks whether any
 * open block is dropped, so silence reaches everything nested inside. CloseTop, DropRestOfTop,
 * TopElseTaken and TakeElse need an open block, so check TopKind or TopIsIfOf first.
 */
#include "microbit/microbitblocks.h"

namespace MicroBitModule {

bool MicroBitBlocks::Writing() const
{
    for (const Block& block : mBlocks) {
        if (block.dropped)
            return false;
    }
    return true;
}

void MicroBitBlocks::Write(const QString& line)
{
    if (Writing() && !line.isEmpty())
        mLines << line;
}

void MicroBitBlocks::Write(const QStringList& lines)
{
    for (const QString& line : lines)
        Write(line);
}

void MicroBitBlocks::Open(Kind kind, int line, const QStringList& opening, const QString& closing, bool dropped,
                          const QString& finish)
{
    // The line counts before and after the opening let CloseTop see whether anything was written
    // inside. The block is pushed only after its opening is written.
    const qsizetype openedAt = mLines.size();
    if (!dropped)
        Write(opening);
    mBlocks.append({kind, line, closing, dropped, finish, openedAt, mLines.size()});
}

const MicroBitBlocks::Kind* MicroBitBlocks::TopKind() const
{
    // The pointer leads into the stack, so use it before the next block is opened or closed.
    return mBlocks.isEmpty() ? nullptr : &mBlocks.back().kind;
}

bool MicroBitBlocks::TopIsIfOf(int line) const
{
    return !mBlocks.isEmpty() && mBlocks.back().kind == Kind::If && mBlocks.back().line == line;
}

bool MicroBitBlocks::InLoop() const
{
    // Searches outwards and stops at the nearest function, so a loop around that function does not
    // count.
    for (qsizetype i = mBlocks.size() - 1; i >= 0 && mBlocks[i].kind != Kind::Function; --i) {
        if (mBlocks[i].kind == Kind::For)
            return true;
    }
    return false;
}

bool MicroBitBlocks::InFunction() const
{
    for (const Block& block : mBlocks) {
        if (block.kind == Kind::Function)
            return true;
    }
    return false;
}

MicroBitBlocks::Kind MicroBitBlocks::CloseTop(bool complete)
{
    const Block block = mBlocks.takeLast();
    // A dropped block either wrote no opening or had its closing written by DropRestOfTop, so
    // nothing is due here.
    if (block.dropped)
        return block.kind;
    // Nothing was written since the opening, so that is taken back too: opened at 4 lines with a
    // body starting at 5, and still 5 now, it shrinks to 4.
    if (block.kind == Kind::If && mLines.size() == block.bodyAt) {
        mLines.resize(block.openedAt);
        return block.kind;
    }
    Write(block.closing);
    if (complete)
        Write(block.finish);
    return block.kind;
}

void MicroBitBlocks::DropRestOfTop()
{
    Block& block = mBlocks.back();
    // The closing must be written before the flag is set, because Write would discard it
    // afterwards.
    if (!block.dropped)
        Write(block.closing);
    block.dropped = true;
}

bool MicroBitBlocks::TopElseTaken() const
{
    return mBlocks.back().elseTaken;
}

void MicroBitBlocks::TakeElse()
{
    mBlocks.back().elseTaken = true;
}

QList<int> MicroBitBlocks::CloseDownTo(qsizetype index)
{
    QList<int> loops;
    while (mBlocks.size() > index) {
        // The line is read before CloseTop removes the block. Blocks close from the inside out,
        // and prepending lists the outermost loop first.
        const int line = mBlocks.back().line;
        if (CloseTop() == Kind::For)
            loops.prepend(line);
    }
    return loops;
}

QList<int> MicroBitBlocks::CloseLine(int line)
{
    // Starts from the outside, so the first if block of the line takes everything opened after it
    // along. With no such block nothing closes, and a for loop standing alone on its line stays
    // open.
    for (qsizetype i = 0; i < mBlocks.size(); ++i) {
        if (mBlocks[i].kind == Kind::If && mBlocks[i].line == line)
            return CloseDownTo(i);
    }
    return {};
}

QList<int> MicroBitBlocks::CloseAll()
{
    return CloseDownTo(0);
}

} // namespace MicroBitModule
