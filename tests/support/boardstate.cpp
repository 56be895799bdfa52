/*
 * Carries out one BASIC statement at a time against the board's data. execute() offers the
 * statement first to executeStorage(), then tries its own words one after another, and what no
 * word claims is read as an assignment. A mistake is recorded in the reader rather than returned,
 * so steps that store or print a computed value look at reader.error() first. All printed text
 * passes through print(), which feeds both the output waiting for takeOutput() and the screen.
 * machine() brings the program's bytes in memory up to date, so it has to be called after a
 * program change and before expressions read that memory.
 */
#include "boardstate.h"

namespace {

const char* const kSyntaxError = "Syntax error";
const QByteArray kLineEnd = "\r\n";

constexpr int kMemoryBytes = 0x1180;  // to the end of the board's RAM
constexpr int kCharacterBytes = 2048;
constexpr int kVariableBytes = 2 * BoardLineReader::kVariables;

// Statements the simulator accepts and checks but that change nothing it models.
const char* const kQuietStatements[] = {"CLT", "CLK", "VIDEO", "UART", "OUT", "WAIT", "LED",
                                        "BEEP", "PLAY", "TEMPO", "SCROLL", "KBD", "PWM"};

// A fixed pattern that differs from code to code, so a test sees which bytes it got.
QByteArray InitialMemory()
{
    QByteArray memory(kMemoryBytes, char(0));
    // The at / 8 term keeps the patterns apart: the first byte of each code is 41 * code modulo
    // 256, different for all 256 codes. Without it the step from code to code would be 296, or 40
    // modulo 256, and code 32 would repeat code 0.
    for (int at = 0; at < kCharacterBytes; ++at)
        memory[at] = char((at * 37 + at / 8) & 0xFF);
    return memory;
}

} // namespace

BoardState::BoardState(int boardSlots, bool eepromSlots)
    : mStorage(boardSlots, eepromSlots), mMemory(InitialMemory())
{
}

QByteArray BoardState::characterPatterns() const
{
    return mMemory.left(kCharacterBytes);
}

BoardLineReader::Machine BoardState::machine(int textAddress)
{
    const BoardProgram& program = mStorage.program();
    // The image is copied only when the lines differ from those copied last, so bytes a POKE put
    // into this area stay readable until the program changes, while the program itself keeps its
    // lines.
    if (program.lines() != mLinesInMemory) {
        mLinesInMemory = program.lines();
        // An empty program's image is the erased slot's; the memory holds zeros.
        const QByteArray image =
            mLinesInMemory.isEmpty() ? QByteArray(BoardProgram::kMemoryBytes, char(0)) : program.image();
        // Replacing as many bytes as are inserted keeps every later address in place; the 1024
        // bytes from #C00 end at #FFF, below the line buffer.
        mMemory.replace(kProgramAddress, image.size(), image);
    }
    return {mMemory, BoardProgram::kMemoryBytes - program.usedBytes(), textAddress, mInkey};
}

void BoardState::setCommand(const QByteArray& line)
{
    // The 0 marks where the command ends, since bytes of a longer earlier command stay behind it.
    const QByteArray held = line + '\0';
    mMemory.replace(kLineBufferAddress, held.size(), held);
}

void BoardState::print(const QByteArray& text)
{
    mOutput += text;
    mScreen.print(text);
}

qint16 BoardState::variable(int place) const
{
    const int address = BoardLineReader::kVariablesAddress + 2 * place;
    // The low byte comes first. The quint8 casts keep a byte above 127 from spreading its sign: FE
    // FF gives 65534, which qint16 turns into -2.
    return qint16(quint8(mMemory[address]) | quint8(mMemory[address + 1]) << 8);
}

void BoardState::setVariable(int place, qint16 value)
{
    const int address = BoardLineReader::kVariablesAddress + 2 * place;
    mMemory[address] = char(value & 0xFF);
    mMemory[address + 1] = char(quint16(value) >> 8);
}

BoardState::Outcome BoardState::execute(BoardLineReader& reader)
{
    // The outcome must reach the caller, because ProgramReplaced says that the lines a running
    // program came from are gone.
    if (const std::optional<Outcome> outcome = executeStorage(reader))
        return *outcome;
    if (reader.word("REM") || reader.symbol('\'')) {
        reader.skipLine();
    } else if (reader.symbol('@')) {
        reader.skipToColon();  // a label statement
    } else if (reader.word("PRINT") || reader.symbol('?')) {
        printItems(reader);
    } else if (reader.word("CLS")) {
        mScreen.clear();
    } else if (reader.word("LOCATE") || reader.word("LC")) {
        locate(reader);
    } else if (reader.word("CLV")) {
        mMemory.replace(BoardLineReader::kVariablesAddress, kVariableBytes, QByteArray(kVariableBytes, char(0)));
    } else if (reader.word("POKE")) {
        // An address outside the memory is ignored without an error, and only the low byte of the
        // value is stored: 300 becomes 44. After a missing comma the second expression is still
        // read, but the recorded error prevents the write.
        const int address = reader.expression();
        if (!reader.symbol(','))
            reader.fail(kSyntaxError);
        const int value = reader.expression();
        if (!reader.error() && address >= 0 && address < mMemory.size())
            mMemory[address] = char(value);
    } else if (!quietStatement(reader)) {
        // The result is ignored because LET is optional. A word that nothing above knew ends here
        // too, and fails for want of a variable or an equals sign.
        reader.word("LET");
        const int variable = reader.variable();
        if (variable < 0 || !reader.symbol('=')) {
            reader.fail(kSyntaxError);
        } else {
            const qint16 value = reader.expression();
            if (!reader.error())
                setVariable(variable, value);
        }
    }
    return Outcome::Done;
}

// The statements on the program and the slots; none when another comes next.
std::optional<BoardState::Outcome> BoardState::executeStorage(BoardLineReader& reader)
{
    // A missing number means slot 0, so SAVE and LOAD alone use slot 0 and FILES alone starts
    // there.
    const auto slot = [&reader] { return reader.atStatementEnd() ? 0 : int(reader.expression()); };
    if (reader.word("NEW")) {
        // The board checks the statement's end before it clears: "NEW5" is an error and clears nothing.
        if (!reader.atStatementEnd()) {
            reader.fail(kSyntaxError);
            return Outcome::Done;
        }
        mStorage.program().clear();
        return Outcome::ProgramReplaced;
    }
    if (reader.word("LIST")) {
        int from = 0;
        int to = BoardStorage::kHiddenLinesFrom - 1;
        if (!reader.atStatementEnd()) {
            from = reader.expression();
            to = reader.symbol(',') ? reader.expression() : -1;
        }
        if (!reader.error())
            print(mStorage.list(from, to));
    } else if (reader.word("FILES")) {
        const int from = slot();
        const int to = reader.symbol(',') ? reader.expression() : -1;
        if (!reader.error())
            print(mStorage.files(from, to));
    } else if (reader.word("SAVE")) {
        const int number = slot();
        QByteArray printed;
        const char* error = reader.error() ? nullptr : mStorage.save(number, &printed);
        print(printed);
        if (error)
            reader.fail(error);
    } else if (reader.word("LOAD")) {
        const int number = slot();
        QByteArray printed;
        const char* error = reader.error() ? nullptr : mStorage.load(number, &printed);
        print(printed);
        if (error)
            reader.fail(error);
        // This holds after "File error" as well, since load() has cleared the program by then.
        return Outcome::ProgramReplaced;
    } else {
        return std::nullopt;
    }
    return Outcome::Done;
}

// LC x,y[,cursor], or LC n for the n-th cell counted from the top left corner.
void BoardState::locate(BoardLineReader& reader)
{
    int column = reader.expression();
    int row = 0;
    if (reader.symbol(',')) {
        row = reader.expression();
        if (reader.symbol(','))
            reader.expression();  // whether the cursor shows, which nothing here draws
    } else {
        // The row has to be taken before the column is reduced: 2 * kColumns + 5 gives row 2,
        // column 5.
        row = column / BoardScreen::kColumns;
        column %= BoardScreen::kColumns;
    }
    if (!reader.error())
        mScreen.locate(column, row);
}

bool BoardState::quietStatement(BoardLineReader& reader)
{
    for (const char* quiet : kQuietStatements) {
        if (!reader.word(quiet))
            continue;
        // Arguments are evaluated only so that their errors reach the reader. The function returns
        // true even then, which keeps execute() from trying the same statement as an assignment.
        for (bool more = !reader.atStatementEnd(); more && !reader.error(); more = reader.symbol(',')) {
            QByteArray ignored;
            if (!reader.string(&ignored))
                reader.expression();
        }
        return true;
    }
    return false;
}

void BoardState::printItems(BoardLineReader& reader)
{
    // Each round prints one item at once, so items before a faulty one stay printed. PRINT "A";5
    // prints A, then 5, and the third round finds the end and adds the line end.
    for (;;) {
        if (reader.atStatementEnd()) {
            print(kLineEnd);
            return;
        }
        QByteArray text;
        if (reader.string(&text)) {
            print(text);
        } else if (reader.word("CHR$")) {
            if (!reader.symbol('('))
                reader.fail(kSyntaxError);
            do {
                // Each code gives one byte, so CHR$(72,73) prints HI.
                const qint16 code = reader.expression();
                if (!reader.error())
                    print(QByteArray(1, char(code)));
            } while (!reader.error() && reader.symbol(','));
            if (!reader.symbol(')'))
                reader.fail(kSyntaxError);
        } else {
            const qint16 value = reader.expression();
            if (!reader.error())
                print(QByteArray::number(value));
        }
        if (reader.error())
            return;
        if (reader.symbol(';')) {
            // A semicolon at the very end returns before the line end is printed, so the next
            // output continues on the same row.
            if (reader.atStatementEnd())
                return;
        } else if (!reader.atStatementEnd()) {
            reader.fail(kSyntaxError);
            return;
        }
    }
}
