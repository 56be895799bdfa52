#pragma once
// Reads the tokens of one IchigonQuest statement into the fields of its
// command record, as JamToQuest's table says, noting in the user's words
// what the record cannot hold as written: a value beyond its field, a box
// where only a number fits, a missing or left-over token.

#include "quest/questrecord.h"

#include <QStringList>

class QuestStatementReader {
public:
    // problems: where the notes go; none when not wanted.
    QuestStatementReader(const QStringList& tokens, QStringList* problems);

    // The record as read so far.
    QuestMem mem{};

    QString t(int index) const { return mTokens.value(index); }
    int count() const { return int(mTokens.size()); }
    void code(int value) { mem[0] = quint8(value); }
    void note(const QString& problem);

    // Whether the statement has at least n tokens; when not, says so.
    bool need(int n);
    // Notes the tokens from index on, which no field reads.
    void rest(int index);
    // Notes a token at index that is no comma.
    void comma(int index);
    // A number held to min..max, or a box where one may stand, written into
    // argument n (its box flag included).
    int numberOrBox(int index, int min, int max, int n);
    // A plain number held to min..max, written without a flag into argument
    // n when n is 1 to 3.
    int number(int index, int min, int max, int n);
    // For an argument that is missing: the lowest value of its field,
    // written into argument n, so the record holds what its BASIC form
    // gives back.
    void lowest(int n, int min);
    // A jump target: a line number 1 to 64, written as its command index.
    void line(int index, int n);

    // The commands whose fields need more than one reader.
    void ReadDrawing();
    void ReadPrint();
    void ReadWait(bool milliseconds);
    void ReadGoif();
    void ReadButton();
    void ReadAxis(int code, const QString& word);
    void ReadBoxArithmetic(int code);

private:
    void checkRange(const QString& token, int min, int max, int value);
    // The box a token names, held to what argument n can name (a field
    // the board reads by its low byte holds boxes 0 to 255 only); notes a
    // token that names no box, or a box beyond the field.
    int box(const QString& token, int named, int n);

    QStringList mTokens;
    QStringList* mProblems;
};
