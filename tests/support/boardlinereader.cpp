#include "boardlinereader.h"

#include <cstdlib>

namespace {

const char* const kSyntaxError = "Syntax error";
const char* const kDivideByZero = "Divide by zero";

char Upper(char ch) { return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch; }
bool IsLetter(char ch) { return Upper(ch) >= 'A' && Upper(ch) <= 'Z'; }

// The board counts in 16 bits: every result wraps.
int Wrap(int value) { return qint16(quint16(value)); }

int DigitValue(char ch)
{
    const char upper = Upper(ch);
    if (upper >= '0' && upper <= '9')
        return upper - '0';
    if (upper >= 'A' && upper <= 'F')
        return upper - 'A' + 10;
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
    skipBlanks();
    if (mPos >= mText.size() || !IsLetter(mText[mPos]))
        return -1;
    return Upper(mText[mPos++]) - 'A';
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
        else
            return value;
    }
}

int BoardLineReader::term()
{
    int value = unary();
    for (;;) {
        const bool divide = symbol('/');
        const bool remainder = !divide && symbol('%');
        if (!divide && !remainder && !symbol('*'))
            return value;
        const int operand = unary();
        if ((divide || remainder) && operand == 0) {
            fail(kDivideByZero);
            return 0;
        }
        value = Wrap(divide ? value / operand : remainder ? value % operand : value * operand);
    }
}

int BoardLineReader::unary()
{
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
    if (word("PEEK")) {
        const int address = argument();
        return address >= 0 && address < mMachine.memory.size() ? quint8(mMachine.memory[address]) : 0;
    }
    if (word("ABS"))
        return Wrap(std::abs(argument()));
    if (word("FREE")) {
        if (!symbol('(') || !symbol(')'))
            fail(kSyntaxError);
        return mMachine.freeBytes;
    }
    const int letter = variable();
    if (letter >= 0)
        return mMachine.variables[letter];
    fail(kSyntaxError);
    return 0;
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
        value = Wrap(value * base + DigitValue(mText[mPos++]));
        any = true;
    }
    if (!any)
        fail(kSyntaxError);
    return value;
}
