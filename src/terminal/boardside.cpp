#include "terminal/boardside.h"

#include "boardtext/boardbreak.h"

namespace {

constexpr char kClearOn = 12;  // clears the screen from the cursor on

} // namespace

void BoardSide::take(const QByteArray& entered)
{
    // At each line end the board reads its line: whether it runs it depends
    // on what was typed there.
    qsizetype from = 0;
    for (qsizetype end = entered.indexOf('\n'); end >= 0; end = entered.indexOf('\n', from)) {
        mLine.take(entered.sliced(from, end - from));
        mPrompt.lineEntered(mLine.typed(), !mLine.isErasable());
        mLine.take("\n");
        from = end + 1;
    }
    mLine.take(entered.sliced(from));
}

void BoardSide::forget()
{
    mLine.forget();
    mPrompt.forget();
}

QByteArray BoardSide::emptyLine(int boardType) const
{
    if (!BoardBreak::HasScreenEditor(boardType))
        return mLine.knownErasure();
    switch (mPrompt.state()) {
    case BoardPrompt::State::AtPrompt:
        return mLine.promptRow();
    case BoardPrompt::State::Unknown:
        return mLine.emptyRow();
    case BoardPrompt::State::Running:
        break;
    }
    return mPrompt.showsPrompt() ? QByteArray(1, kClearOn) : QByteArray();
}
