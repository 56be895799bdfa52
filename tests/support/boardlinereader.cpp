/*
 * Evaluates a line of BASIC while reading it, by recursive descent and with no tree in between.
 * Each level, from orOperand() down to unary(), reads its operands from the next tighter one and
 * moves the shared position past what it took. An error does not stop the descent: the first is
 * kept, reading goes on, and expression() gives 0 in the end. The text and the machine are held by
 * reference and must outlive the reader.
 */
#include "boardlinereader.h"

#include <cstdlib>

namespace {

const char* const kSyntaxError = "Syntax error";
const char* const kDivideByZero = "Divide by 0";
const char* const kIndexOutOfRange = "Index out of range";

// LEN counts the characters of strings from here on (the board's RAM).
constexpr int kRamAddress = 0x700;

char Upper(char ch) { return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch; }
bool IsLetter(char ch) { return Upper(ch) >= 'A' && Upper(ch) <= 'Z'; }

// The board counts in 16 bits: every result wraps.
int Wrap(int value) { return qint16(quint16(value)); }

// The board shifts the 16 bits as unsigned; a negative count shifts the other way.
int ShiftLeft(int value, int by)
{
    // From 16 places on no bit is left; below that even 65535 << 15 fits an int before the wrap.
    return by >= 16 ? 0 : Wrap(int(quint16(value) << by));
}

int ShiftRight(int value, int by)
{
    // Taking the value as unsigned first brings zeros in at the top: -1 >> 1 gives 32767.
    return by >= 16 ? 0 : Wrap(quint16(value) >> by);
}

int DigitValue(char ch)
{
    const char upper = Upper(ch);
    if (upper >= '0' && upper <= '9')
        return upper - '0';
    if (upper >= 'A' && upper <= 'F')
        return upper - 'A' + 10;
    // Above each base in use, so a character that is no digit ends number().
    return 99;
}

} // namespace

BoardLineReader::BoardLineReader(const QByteArray& text, int position, const Machine& machine)
    : mText(text), mPos(position), mMachine(machine)
{
}

void BoardLineReader::fail(const char* error)
{
    if (!mError)
        mError = error;
}

void BoardLineReader::skipBlanks()
{
    while (mPos < mText.size() && mText[mPos] == ' ')
        ++mPos;
}

bool BoardLineReader::word(const char* word)
{
    skipBlanks();
    int at = mPos;
    for (const char* ch = word; *ch; ++ch, ++at) {
        // Only the word's own letters are compared, not what follows them, so OR also matches the
        // start of ORDER. The word must be given in capitals.
        if (at >= mText.size() || Upper(mText[at]) != *ch)
            return false;
    }
    mPos = at;
    return true;
}

bool BoardLineReader::symbol(char ch)
{
    skipBlanks();
    if (mPos >= mText.size() || mText[mPos] != ch)
        return false;
    ++mPos;
    return true;
}

bool BoardLineReader::atStatementEnd()
{
    skipBlanks();
    return mPos >= mText.size() || mText[mPos] == ':';
}

bool BoardLineReader::atDigit()
{
    skipBlanks();
    return mPos < mText.size() && DigitValue(mText[mPos]) < 10;
}

int BoardLineReader::variable()
{
    if (symbol('[')) {
        const int index = orOperand();
        if (!symbol(']'))
            fail(kSyntaxError);
        if (index < 0 || index >= kArrayElements)
            fail(kIndexOutOfRange);
        // primary() adds a syntax error on -1, but fail() keeps the index error met first.
        return mError ? -1 : index;
    }
    skipBlanks();
    if (mPos >= mText.size() || !IsLetter(mText[mPos]))
        return -1;
    return kArrayElements + Upper(mText[mPos++]) - 'A';
}

bool BoardLineReader::single(char ch)
{
    skipBlanks();
    if (mPos >= mText.size() || mText[mPos] != ch || (mPos + 1 < mText.size() && mText[mPos + 1] == ch))
        return false;
    ++mPos;
    return true;
}

bool BoardLineReader::string(QByteArray* text)
{
    if (!symbol('"'))
        return false;
    const qsizetype end = mText.indexOf('"', mPos);
    const qsizetype stop = end < 0 ? mText.size() : end;
    *text = mText.mid(mPos, stop - mPos);
    mPos = int(end < 0 ? stop : stop + 1);
    return true;
}

qint16 BoardLineReader::expression()
{
    const int value = orOperand();
    return mError ? qint16(0) : qint16(value);
}

int BoardLineReader::orOperand()
{
    int value = andOperand();
    for (;;) {
        // The || of C++ would skip andOperand() when value is not 0 and leave the right operand
        // unread in the text.
        if (word("||"))
            value = (value != 0) | (andOperand() != 0);
        else if (word("OR"))
            value = Wrap(value | andOperand());
        else
            return value;
    }
}

int BoardLineReader::andOperand()
{
    int value = comparison();
    for (;;) {
        if (word("&&"))
            value = (value != 0) & (comparison() != 0);
        else if (word("AND"))
            value = Wrap(value & comparison());
        else
            return value;
    }
}

int BoardLineReader::comparison()
{
    int value = sum();
    for (;;) {
        // The longer signs are tried before = < and >, which would otherwise take their first
        // character. Comparisons chain from the left: 3>2>1 is 1>1, so 0.
        if (word("<>") || word("!="))
            value = value != sum();
        else if (word("<="))
            value = value <= sum();
        else if (word(">="))
            value = value >= sum();
        else if (word("=="))
            value = value == sum();
        else if (symbol('='))
            value = value == sum();
        else if (symbol('<'))
            value = value < sum();
        else if (symbol('>'))
            value = value > sum();
        else
            return value;
    }
}

int BoardLineReader::sum()
{
    int value = term();
    for (;;) {
        if (symbol('+'))
            value = Wrap(value + term());
        else if (symbol('-'))
            value = Wrap(value - term());
        else if (single('|'))
            value = Wrap(value | term());
        else
            return value;
    }
}

int BoardLineReader::term()
{
    int value = unary();
    for (;;) {
        if (symbol('*')) {
            value = Wrap(value * unary());
        } else if (single('&')) {
            value = Wrap(value & unary());
        } else if (symbol('^')) {
            value = Wrap(value ^ unary());
        } else if (word("<<")) {
            const int by = unary();
            // A count of 0 or less goes to the other direction with its sign turned, so the shift
            // functions never get a negative count.
            value = by > 0 ? ShiftLeft(value, by) : ShiftRight(value, -by);
        } else if (word(">>")) {
            const int by = unary();
            value = by > 0 ? ShiftRight(value, by) : ShiftLeft(value, -by);
        } else {
            const bool divide = symbol('/');
            if (!divide && !symbol('%'))
                return value;
            const int operand = unary();
            // Stops before C++ divides by 0, which is undefined; the rest of the term stays
            // unread.
            if (operand == 0) {
                fail(kDivideByZero);
                return 0;
            }
            // Division cuts toward 0, so -7/2 is -3 and -7%2 is -1; -32768/-1 is 32768 in int and
            // wraps to -32768.
            value = Wrap(divide ? value / operand : value % operand);
        }
    }
}

int BoardLineReader::unary()
{
    // The sign binds to the operand alone, before any binary operator. NOT does too, so NOT 0+1 is
    // 1+1, or 2.
    if (symbol('-'))
        return Wrap(-unary());
    if (symbol('!') || word("NOT"))
        return unary() == 0;
    return primary();
}

int BoardLineReader::primary()
{
    skipBlanks();
    if (symbol('#'))
        return number(16);
    if (symbol('`'))
        return number(2);
    if (atDigit())
        return number(10);
    if (symbol('(')) {
        const int value = orOperand();
        if (!symbol(')'))
            fail(kSyntaxError);
        return value;
    }
    if (symbol('"')) {
        // A string stands for the address of its first character.
        const int address = mMachine.textAddress + mPos;
        const qsizetype end = mText.indexOf('"', mPos);
        mPos = int(end < 0 ? mText.size() : end + 1);
        return address;
    }
    // The function names come before variable(), which would take the L of LEN as a variable.
    if (word("LEN"))
        return length(argument());
    if (word("PEEK")) {
        const int address = argument();
        // quint8 keeps bytes from 128 on positive; addresses outside the memory read as 0.
        return address >= 0 && address < mMachine.memory.size() ? quint8(mMachine.memory[address]) : 0;
    }
    // ABS(-32768) stays -32768, since 32768 does not fit in 16 bits.
    if (word("ABS"))
        return Wrap(std::abs(argument()));
    if (word("FREE")) {
        if (!symbol('(') || !symbol(')'))
            fail(kSyntaxError);
        return mMachine.freeBytes;
    }
    if (word("INKEY")) {
        if (!symbol('(') || !symbol(')'))
            fail(kSyntaxError);
        return mMachine.inkey ? mMachine.inkey() : 0;
    }
    const int place = variable();
    if (place >= 0) {
        // The memory must reach past Z: place 127 reads the bytes at #8FE and #8FF. A, place 102,
        // stands at #8CC.
        const int address = kVariablesAddress + 2 * place;
        return qint16(quint8(mMachine.memory[address]) | quint8(mMachine.memory[address + 1]) << 8);
    }
    fail(kSyntaxError);
    return 0;
}

// The characters of the string at address, up to a quote or a 0.
int BoardLineReader::length(int address) const
{
    if (address < kRamAddress)
        return 0;
    int count = 0;
    for (int at = address; at < mMachine.memory.size() && mMachine.memory[at] != '"' && mMachine.memory[at] != '\0';
         ++at)
        ++count;
    return count;
}

int BoardLineReader::argument()
{
    if (!symbol('(')) {
        fail(kSyntaxError);
        return 0;
    }
    const int value = orOperand();
    if (!symbol(')'))
        fail(kSyntaxError);
    return value;
}

int BoardLineReader::number(int base)
{
    int value = 0;
    bool any = false;
    while (mPos < mText.size() && DigitValue(mText[mPos]) < base) {
        // Wrapping at each digit keeps a long number from overflowing int: 40000 gives -25536 and
        // #FFFF gives -1.
        value = Wrap(value * base + DigitValue(mText[mPos++]));
        any = true;
    }
    // Blanks are not passed here, so "# FF" is a syntax error like a lone #.
    if (!any)
        fail(kSyntaxError);
    return value;
}
