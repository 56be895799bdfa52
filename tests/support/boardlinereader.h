#pragma once
// Reads one line of the simulated board's BASIC: keywords, string literals
// and integer expressions with the board's 16-bit arithmetic and its order
// of operators (* / % & ^ << >> before + - |, left to right within each).

#include <QByteArray>

#include <functional>

class BoardLineReader {
public:
    // The board's variables as its memory holds them from #800, two bytes
    // each, low byte first: the array [0] to [101], then A to Z.
    static constexpr int kVariablesAddress = 0x800;
    static constexpr int kArrayElements = 102;
    static constexpr int kVariables = kArrayElements + 26;

    // What an expression may read: the memory PEEK sees (the variables
    // among it), the free program bytes FREE() gives, where in memory the
    // line being read stands, for the address a string stands for, and the
    // key INKEY() takes (0 when none waits).
    struct Machine {
        const QByteArray& memory;
        int freeBytes = 0;
        int textAddress = 0;
        std::function<int()> inkey;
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
    // A variable letter or an array element ("[" index "]"), passed: its
    // place among the board's variables (A is 102). -1 (nothing passed) when
    // none comes next; -1 with the error for an element outside the array.
    int variable();
    // A string literal, passed without its quotes; false when none comes next.
    bool string(QByteArray* text);
    qint16 expression();
    // Passes the rest of the line, as REM does.
    void skipLine() { mPos = int(mText.size()); }
    // Passes what comes before the next colon, whatever it holds, as the
    // board passes over a label statement.
    void skipToColon()
    {
        const qsizetype colon = mText.indexOf(':', mPos);
        mPos = int(colon < 0 ? mText.size() : colon);
    }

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
    // The character, passed, when it comes next and not twice ("&" but not "&&").
    bool single(char ch);
    int length(int address) const;

    const QByteArray& mText;
    int mPos;
    const Machine& mMachine;
    const char* mError = nullptr;
};
