#pragma once
// Reads one line of the simulated board's BASIC: keywords, string literals
// and integer expressions with the board's 16-bit arithmetic.

#include <QByteArray>

#include <array>

class BoardLineReader {
public:
    using Variables = std::array<qint16, 26>;

    // What an expression may read: the variables A to Z, the memory PEEK
    // sees and the free program bytes FREE() gives.
    struct Machine {
        const Variables& variables;
        const QByteArray& memory;
        int freeBytes = 0;
    };

    BoardLineReader(const QByteArray& text, int position, const Machine& machine);

    int position() const { return mPos; }
    // The first error met, as the board names it ("Syntax error"...), or empty.
    const char* error() const { return mError; }
    void fail(const char* error);

    // True (and the word is passed) when the word comes next, in any letter case.
    bool word(const char* word);
    // True (and the character is passed) when it comes next.
    bool symbol(char ch);
    // The end of the statement: the end of the line or a colon (not passed).
    bool atStatementEnd();
    bool atDigit();
    // A variable letter, passed; -1 (nothing passed) when none comes next.
    int variable();
    // A string literal, passed without its quotes; false when none comes next.
    bool string(QByteArray* text);
    qint16 expression();
    // Passes the rest of the line, as REM does.
    void skipLine() { mPos = int(mText.size()); }

private:
    void skipBlanks();
    int orOperand();
    int andOperand();
    int comparison();
    int sum();
    int term();
    int unary();
    int primary();
    int number(int base);
    int argument();

    const QByteArray& mText;
    int mPos;
    const Machine& mMachine;
    const char* mError = nullptr;
};
