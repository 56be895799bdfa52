#pragma once
// The token walk of the micro:bit conversion: it collects each statement's
// tokens, ends statements at ":" and line ends, reads IF conditions (with or
// without THEN), ELSE and ELIF, FOR ... NEXT, GOTO, GOSUB and RETURN, and
// labels, and hands each statement to its conversion. One converter serves
// one conversion.

#include "microbit/microbitblocks.h"
#include "microbit/microbitexpression.h"
#include "microbit/microbitlabels.h"
#include "microbit/microbitmodule.h"
#include "microbit/microbitstatement.h"

#include <QHash>

namespace MicroBitModule {

class MicroBitConverter {
public:
    MicroBitConverter(const QStringList& variables, const QList<RegModule::SyntaxToken>& tokens);

    Conversion Run();

private:
    enum class Head { None, Command, MicroBit, For, Next, Goto, Gosub, Return };

    void Take(const QString& type, const QString& text);
    void TakeStatementToken(const QString& type, const QString& text, bool lineStart);
    void AddPiece(const QString& type, const QString& text);
    void StartStatement(Head head, const QString& word = QString());
    void EndStatement();
    void Apply(const StatementResult& result);
    void EndLine();

    void CloseCondition();
    void Else();
    void Elif();
    void Next();
    void Cont();
    void Gosub();
    void Return();
    void OpenFor();
    void DefineLabel();

    // The line's number as written, or its place counted from 1.
    QString LineName(int line) const;
    void Note(const QString& what);
    void NoteAt(int line, const QString& what);
    void NoteDroppedJump(const QString& jump);
    void NoteProblem(ExpressionProblem problem, const QString& subject, bool noteMissing);
    void NoteClosedLoops(const QList<int>& loopLines, const QString& what);

    QList<RegModule::SyntaxToken> mTokens;  // as the board runs them
    QStringList mDeclared;
    ProgramLabels mLabels;
    MicroBitBlocks mBlocks;
    QStringList mNotes;

    Head mHead = Head::None;
    QString mWord;
    QList<Piece> mPieces;
    qsizetype mToken = 0;           // the index of the token being taken
    QString mTarget;                // a jump's target as written
    LabelLanding mTargetLanding;    // where the board lands its label
    qsizetype mTargetLabelSize = 0; // how much of the target the label the board lands on takes
    bool mTargetComputed = false;   // GOSUB's label with more after it (GOSUB @L+1)
    // A label statement is under way: the board passes over its tokens up
    // to the next colon, which the tokens hold as one of their own.
    bool mPassingOver = false;

    bool mInCondition = false;
    bool mElif = false;
    QList<Piece> mCondition;

    int mLine = 0;
    QString mLineNumber;
    QHash<int, QString> mLineNames;  // the numbers of numbered lines, by place
    bool mLineStarted = false;
    QString mPosition = QStringLiteral("0,0");
};

} // namespace MicroBitModule
