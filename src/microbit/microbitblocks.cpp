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

void MicroBitBlocks::Open(Kind kind, int line, const QStringList& opening, const QString& closing, bool dropped)
{
    if (!dropped)
        Write(opening);
    mBlocks.append({kind, line, closing, dropped});
}

const MicroBitBlocks::Kind* MicroBitBlocks::TopKind() const
{
    return mBlocks.isEmpty() ? nullptr : &mBlocks.back().kind;
}

bool MicroBitBlocks::TopIsIfOf(int line) const
{
    return !mBlocks.isEmpty() && mBlocks.back().kind == Kind::If && mBlocks.back().line == line;
}

bool MicroBitBlocks::InLoop() const
{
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

MicroBitBlocks::Kind MicroBitBlocks::CloseTop()
{
    const Block block = mBlocks.takeLast();
    if (!block.dropped)
        Write(block.closing);
    return block.kind;
}

void MicroBitBlocks::DropRestOfTop()
{
    Block& block = mBlocks.back();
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

int MicroBitBlocks::CloseDownTo(qsizetype index)
{
    int loops = 0;
    while (mBlocks.size() > index) {
        if (CloseTop() == Kind::For)
            ++loops;
    }
    return loops;
}

int MicroBitBlocks::CloseLine(int line)
{
    for (qsizetype i = 0; i < mBlocks.size(); ++i) {
        if (mBlocks[i].kind == Kind::If && mBlocks[i].line == line)
            return CloseDownTo(i);
    }
    return 0;
}

int MicroBitBlocks::CloseAll()
{
    return CloseDownTo(0);
}

} // namespace MicroBitModule
