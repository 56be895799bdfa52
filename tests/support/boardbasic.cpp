#include "boardbasic.h"

#include "boardtext/boardnumber.h"

#include <utility>

namespace {

const char* const kSyntaxError = "Syntax error";
const char* const kLineError = "Line error";
const char* const kNotMatch = "Not match";
const char* const kStackOver = "Stack overflow";
const char* const kTooLong = "Too long";
const char* const kOutOfMemory = "Out of memory";
const char* const kIllegalArgument = "Illegal argument";
const QByteArray kLineEnd = "\r\n";
constexpr int kFramesPerSecond = 60;

// FOR loops and GOSUB returns are counted separately against this limit: the 30th of a kind is
// accepted, the 31st gives "Stack overflow".
constexpr int kDeepestNesting = 30;

} // namespace

BoardBasic::BoardBasic(int boardSlots, bool eepromSlots)
    : mState(boardSlots, eepromSlots)
{
}

void BoardBasic::typeLine(const QByteArray& line)
{
    if (line.size() > kLongestTypedLine) {
        mState.print(kTooLong + kLineEnd);
        return;
    }
    // The board's codes, one unit each, for the reader the program shares.
    if (const std::optional<IJPKModule::TypedLineNumber> number =
            IJPKModule::ReadTypedLineNumber(QString::fromLatin1(line))) {
        // Latin-1 gives one QString unit for each byte, so textStart can index the byte array
        // directly.
        enterProgramLine(*number, line.mid(number->textStart));
        return;
    }
    qsizetype start = 0;
    while (start < line.size() && line[start] == ' ')
        ++start;
    const QByteArray rest = line.mid(start);
    if (rest.isEmpty())
        return;
    mCommand = rest;
    mCommandOffset = int(start);
    mStoppedOnError = false;
    mState.setCommand(line);
    mLoops.clear();
    mReturns.clear();
    mRunning = true;
    jumpTo({});
}

// Its messages are printed directly, not through fail(), so an earlier OK2 does not silence them
// and stoppedOnError() is left as it was.
void BoardBasic::enterProgramLine(const IJPKModule::TypedLineNumber& number, const QByteArray& text)
{
    if (number.line < 1 || number.line > BoardProgram::kLargestLineNumber) {
        mState.print(kSyntaxError + kLineEnd);
        return;
    }
    if (!mState.storage().program().setLine(int(number.line), text))
        mState.print(kOutOfMemory + kLineEnd);
}

void BoardBasic::run(int statements)
{
    // Moving on to the next line uses up one of the counted steps too: a program line with a
    // single statement takes two, one to run it and one to leave it.
    for (int done = 0; done < statements && mRunning && !isWaitingForAnswer() && mWaitMs == 0; ++done) {
        if (mAt.pos >= mText.size())
            nextLine();
        else
            statement();
    }
}

void BoardBasic::interrupt()
{
    if (!mRunning)
        return;
    // fail() also clears a waiting INPUT and a WAIT's time not yet taken, so nothing of the
    // stopped run holds up the next command.
    fail("Break");
}

void BoardBasic::nextLine()
{
    // The map is sorted by line number, so upperBound finds the next larger one, whether or not
    // the current line is still stored: after 20 in a program of 10, 20 and 30 comes 30. The typed
    // command has no line after it.
    const auto next = mAt.line == 0 ? lines().constEnd() : lines().upperBound(mAt.line);
    if (next == lines().constEnd())
        finish();
    else
        jumpTo({next.key(), 0});
}

// Every change of line goes through here, so that mText always matches mAt.line. The text is held
// by value, so storing a new version of that line does not alter what is being run.
void BoardBasic::jumpTo(const Position& position)
{
    mAt = position;
    mText = position.line == 0 ? mCommand : lines().value(position.line);
    mJumped = true;
}

int BoardBasic::textAddress() const
{
    // The state was given the whole typed line but mCommand starts after its blanks, so the offset
    // makes up the difference: for "  RUN" it is 2.
    if (mAt.line == 0)
        return BoardState::kLineBufferAddress + mCommandOffset;
    return BoardState::kProgramAddress + mState.storage().program().textOffset(mAt.line);
}

void BoardBasic::finish()
{
    mState.screen().revealCursor();
    if (!mQuiet)
        mState.print("OK" + kLineEnd);
    mRunning = false;
    mAnswerVariable = -1;
}

void BoardBasic::fail(const char* error)
{
    mState.screen().revealCursor();
    mAnswerVariable = -1;
    // In a program the board names the line and lists it on the next row.
    QByteArray message = error;
    if (mAt.line > 0) {
        const QByteArray number = QByteArray::number(mAt.line);
        message += " in " + number + kLineEnd + number + ' ' + lines().value(mAt.line);
    }
    if (!mQuiet)
        mState.print(message + kLineEnd);
    mRunning = false;
    mStoppedOnError = true;
    mWaitMs = 0;
}

void BoardBasic::statement()
{
    // Worked out anew for each statement, because the address depends on the line that mAt now
    // names.
    const BoardLineReader::Machine machine = mState.machine(textAddress());
    BoardLineReader reader(mText, mAt.pos, machine);
    mJumped = false;
    const bool checkEnd = execute(reader);
    if (reader.error()) {
        fail(reader.error());
        return;
    }
    // After a jump mAt already holds the target, and storing the reader's position would overwrite
    // it with a place in the old line.
    if (!mRunning || mJumped)
        return;
    if (checkEnd && !endStatement(reader)) {
        fail(reader.error());
        return;
    }
    mAt.pos = reader.position();
}

bool BoardBasic::endStatement(BoardLineReader& reader)
{
    if (!reader.atStatementEnd()) {
        reader.fail(kSyntaxError);
        return false;
    }
    // Takes the colon if there is one. At the end of the line there is none, and the position then
    // makes run() go to the next line.
    reader.symbol(':');
    return true;
}

// Runs the statement at the reader; true when the statement's end is still to
// be checked.
bool BoardBasic::execute(BoardLineReader& reader)
{
    if (reader.atStatementEnd())
        return true;
    if (mAt.line == 0 && reader.atDigit()) {
        storeRest(reader);
        return false;
    }
    if (reader.word("OK")) {
        // OK2 quiets the board's answers; OK, OK0 and OK1 let it answer
        // again. A typed line ends there without a word.
        mQuiet = !reader.atStatementEnd() && reader.expression() == 2;
        if (mAt.line == 0 && !reader.error()) {
            mState.screen().revealCursor();
            mRunning = false;
            return false;
        }
        return true;
    }
    if (reader.word("IF"))
        return ifThen(reader);
    if (reader.word("FOR")) {
        forLoop(reader);
        return false;
    }
    if (reader.word("NEXT")) {
        next(reader);
        return false;
    }
    // GOTO, RETURN, RUN and LRUN return true below, but a successful jump makes statement() return
    // before the end check, so text after them on the line is not looked at.
    if (reader.word("GOTO")) {
        goToLine(reader.expression(), reader);
    } else if (reader.word("GOSUB")) {
        goSub(reader);
        return false;
    } else if (reader.word("RETURN")) {
        if (mReturns.isEmpty())
            reader.fail(kNotMatch);
        else
            jumpTo(mReturns.takeLast());
    } else if (reader.word("INPUT")) {
        input(reader);
    } else if (reader.word("END")) {
        finish();
    } else if (reader.word("WAIT")) {
        // Its argument counts frames of the board's 60 Hz video.
        mWaitMs = std::max(0, int(reader.expression())) * 1000 / kFramesPerSecond;
    } else if (reader.word("RUN")) {
        runFrom(0, reader);
    } else if (reader.word("LRUN")) {
        const int slot = reader.atStatementEnd() ? 0 : int(reader.expression());
        const int line = reader.symbol(',') ? reader.expression() : 0;
        QByteArray unprinted;
        // Loading is tried only when the slot and the line were read without an error, so a
        // malformed LRUN leaves the stored program alone.
        if (const char* error = reader.error() ? nullptr : mState.storage().load(slot, &unprinted))
            reader.fail(error);
        runFrom(line, reader);
    } else if (mState.execute(reader) == BoardState::Outcome::ProgramReplaced && !reader.error() && mAt.line > 0) {
        finish();  // the running program is gone
    }
    return true;
}

void BoardBasic::storeRest(BoardLineReader& reader)
{
    const QByteArray rest = mText.mid(reader.position());
    if (const std::optional<IJPKModule::TypedLineNumber> number =
            IJPKModule::ReadTypedLineNumber(QString::fromLatin1(rest)))
        enterProgramLine(*number, rest.mid(number->textStart));
    mState.screen().revealCursor();
    mRunning = false;
    mAnswerVariable = -1;
}

// False tells statement() not to ask for a colon or line end, since after THEN another statement
// follows directly. A condition of 0 skips the whole rest of the line, later colons included.
bool BoardBasic::ifThen(BoardLineReader& reader)
{
    const int condition = reader.expression();
    reader.word("THEN");
    if (reader.error())
        return true;
    if (condition == 0) {
        reader.skipLine();
        return true;
    }
    if (reader.atDigit()) {
        goToLine(reader.expression(), reader);
        return true;
    }
    return false;  // the rest of the line runs
}

void BoardBasic::forLoop(BoardLineReader& reader)
{
    // The head lies after the word FOR, at the variable, because next() starts reading there.
    const Position head{mAt.line, reader.position()};
    const int variable = reader.variable();
    if (variable < 0 || !reader.symbol('='))
        return reader.fail(kSyntaxError);
    const int start = reader.expression();
    if (!reader.word("TO"))
        return reader.fail(kSyntaxError);
    const int limit = reader.expression();
    const int step = reader.word("STEP") ? reader.expression() : 1;
    if (reader.error() || !endStatement(reader))
        return;
    // Set before the range check, so the variable holds the start value even when the loop is
    // refused with "Illegal argument".
    mState.setVariable(variable, qint16(start));
    if ((step > 0 && start > limit) || (step < 0 && start < limit))
        return reader.fail(kIllegalArgument);
    // A loop left by GOTO and started again replaces its old entry instead of piling up towards
    // the limit. Only entries at the top are dropped; one below another variable's loop stays.
    while (!mLoops.isEmpty() && mLoops.last().variable == variable)
        mLoops.removeLast();
    if (mLoops.size() >= kDeepestNesting)
        return reader.fail(kStackOver);
    mLoops.append({variable, head, {mAt.line, reader.position()}});
}

// As the board does, NEXT reads its FOR again: the start, the end and the
// step are worked out anew at every pass. The loop ends when the variable
// is at the end, or a step would take it past the end (in the direction
// from the start to the end); the variable then keeps its last value.
void BoardBasic::next(BoardLineReader& reader)
{
    const int named = reader.variable();
    if (mLoops.isEmpty() || (named >= 0 && mLoops.last().variable != named))
        return reader.fail(kNotMatch);
    if (!endStatement(reader))
        return;
    // Taken before the jump to the FOR, which moves mAt, and after endStatement(), so that it lies
    // past the colon.
    const Position after{mAt.line, reader.position()};
    const Loop loop = mLoops.last();
    jumpTo(loop.head);  // errors in the FOR name its line
    const BoardLineReader::Machine machine = mState.machine(textAddress());
    BoardLineReader head(mText, mAt.pos, machine);
    const int variable = head.variable();
    if (variable < 0 || !head.symbol('='))
        head.fail(kSyntaxError);
    const int start = head.expression();
    if (!head.word("TO"))
        head.fail(kSyntaxError);
    const int limit = head.expression();
    const int step = head.word("STEP") ? head.expression() : 1;
    if (head.error())
        return reader.fail(head.error());
    const qint16 value = mState.variable(variable);
    const qint16 stepped = qint16(value + step);
    if (value == limit || (start <= limit ? stepped > limit : stepped < limit)) {
        mLoops.removeLast();
        jumpTo(after);
        return;
    }
    mState.setVariable(variable, stepped);
    jumpTo(loop.body);
}

void BoardBasic::goSub(BoardLineReader& reader)
{
    const int line = reader.expression();
    if (reader.error() || !endStatement(reader))
        return;
    if (mReturns.size() >= kDeepestNesting)
        return reader.fail(kStackOver);
    // The colon has been read already, so RETURN resumes at the following statement. For a GOSUB
    // in a typed command the line is 0, and RETURN goes back into that command.
    mReturns.append({mAt.line, reader.position()});
    goToLine(line, reader);
}

// The prompt goes out before the variable is read, as on the board; a hidden
// cursor has no place for an answer.
void BoardBasic::input(BoardLineReader& reader)
{
    QByteArray prompt;
    if (reader.string(&prompt)) {
        mState.print(prompt);
        if (!reader.symbol(','))
            return reader.fail(kSyntaxError);
    } else {
        mState.print("?");
    }
    const int variable = reader.variable();
    if (variable < 0 || !reader.atStatementEnd())
        return reader.fail(kSyntaxError);
    if (mState.screen().isCursorHidden())
        return reader.fail(kNotMatch);
    mState.screen().startAnswer();
    // Set last, once nothing can fail any more: from here isWaitingForAnswer() is true and run()
    // stops.
    mAnswerVariable = variable;
}

void BoardBasic::typeAnswerKey(char key)
{
    if (!isWaitingForAnswer())
        return;
    if (key != '\r' && key != '\n') {
        mState.screen().typeAnswerKey(key);
        return;
    }
    // The answer is read where it stands, in the screen's memory.
    const QByteArray answer = mState.screen().answer();
    const BoardLineReader::Machine machine =
        mState.machine(BoardState::kScreenAddress + mState.screen().answerStart());
    BoardLineReader reader(answer, 0, machine);
    // Resetting the variable to -1 ends the wait, so the next run() goes on after the INPUT. An
    // error in this reader is not passed to fail(), so a bad answer does not stop the program.
    mState.setVariable(std::exchange(mAnswerVariable, -1), reader.expression());
    mState.print(kLineEnd);
}

void BoardBasic::runFrom(int line, BoardLineReader& reader)
{
    if (reader.error())
        return;
    mLoops.clear();
    mReturns.clear();
    if (line != 0)
        goToLine(line, reader);
    else if (lines().isEmpty())
        finish();
    else
        jumpTo({lines().firstKey(), 0});
}

void BoardBasic::goToLine(int line, BoardLineReader& reader)
{
    if (reader.error())
        return;
    if (!lines().contains(line))
        return reader.fail(kLineError);
    jumpTo({line, 0});
}
