/*
 * Turns a program's tokens into micro:bit JavaScript in one pass and notes what is left out. The
 * constructor re-reads the tokens as the board does and collects the variables; Run finds the
 * labels and feeds the tokens to Take, which deals with line ends, passed-over text and IF
 * conditions and hands the rest to TakeStatementToken. There a head word and its pieces gather
 * until EndStatement converts them and writes to mBlocks, which holds the output and the open
 * blocks. Run does not reset the line count, the notes or the blocks, so a converter serves for
 * one run.
 */
#include "microbit/microbitconverter.h"

#include "microbit/microbitatoms.h"
#include "microbit/microbitcalls.h"
#include "microbit/microbitboardlines.h"
#include "microbit/microbittokens.h"

#include <QCoreApplication>

namespace MicroBitModule {
namespace {

using Kind = MicroBitBlocks::Kind;

// The tokens that begin a statement and so close an IF condition without
// THEN (a label there begins a label statement).
bool BeginsStatement(const QString& type, const QString& text)
{
    // Functions such as ABS come as CMD too, so a match here is not enough to end a condition;
    // Take also asks whether the condition so far is complete.
    return type == u"VAR" || type == u"CMD" || type == u"M:Bit" || type == u"JUMP" || type == u"LABEL"
           || (type == u"LOOP" && IsWord(text, "FOR"));
}

// The untranslated literal is the lookup key, so callers fill in %1 and the like after this call,
// not before.
QString Tr(const char* text)
{
    return QCoreApplication::translate("MicroBitModule", text);
}

// A statement's tokens as the user wrote them, without the blanks between.
QString WrittenText(const QList<Piece>& pieces)
{
    QString text;
    for (const Piece& piece : pieces)
        text += piece.text;
    return text;
}

} // namespace

// Declares the given variables first and then those found in the tokens, each name once, since a
// second `let` for the same name would be an error in JavaScript. Names longer than one character
// are passed by.
MicroBitConverter::MicroBitConverter(const QStringList& variables, const QList<RegModule::SyntaxToken>& tokens)
    : mTokens(AsTheBoardReadsThem(tokens))
{
    const auto declare = [this](const QString& name) {
        if (name.size() == 1 && !mDeclared.contains(VariableName(name)))
            mDeclared << VariableName(name);
    };
    for (const QString& variable : variables)
        declare(variable);
    // This reads the split tokens, not the ones passed in, so a variable in code after a label's
    // colon is found even where the tokeniser had taken that code for a comment.
    for (const RegModule::SyntaxToken& token : std::as_const(mTokens)) {
        if (token.type == u"VAR")
            declare(TokenText(token.data));
    }
}

Conversion MicroBitConverter::Run()
{
    // Landings are looked up by token index and the other label tables by line index from 0, so
    // the labels must come from the same list that the loop below walks.
    mLabels = FindProgramLabels(mTokens, mDeclared);
    for (mToken = 0; mToken < mTokens.size(); ++mToken)
        Take(mTokens[mToken].type, TokenText(mTokens[mToken].data));
    // The last line may have no line end, so what EndLine would do is done here. The pending
    // statement has to be written before CloseAll, or it would land outside its block.
    if (mInCondition)
        CloseCondition();
    EndStatement();
    NoteClosedLoops(mBlocks.CloseAll(), Tr("the FOR loop has no NEXT and is closed at the end of the program."));

    Conversion conversion;
    conversion.notes = mNotes;
    // Without a converted line the result stays empty but for the notes, rather than a lone list
    // of variables.
    if (mBlocks.Lines().isEmpty())
        return conversion;
    for (const QString& name : mDeclared)
        conversion.javaScript += QStringLiteral("let %1=0\n").arg(name);
    for (const QString& line : mBlocks.Lines())
        conversion.javaScript += line + u'\n';
    return conversion;
}

// The order of the tests matters. Line numbers and blanks return before mLineStarted is set, so
// the label in "30 @A" still counts as the start of its line, and a line end is seen even while
// text is being passed over.
void MicroBitConverter::Take(const QString& type, const QString& text)
{
    if (type == u"LINE") {
        mLineNumber = text.trimmed();
        mLineNames.insert(mLine, mLineNumber);
        return;
    }
    if (IsLineEnd(type, text)) {
        EndLine();
        return;
    }
    if (IsBlank(type, text))
        return;
    if (mPassingOver) {
        // The colon that ends the passed-over text is used up here; reading resumes with the token
        // after it.
        mPassingOver = !(type == u"DELIM" && text == u":");
        return;
    }
    const bool lineStart = !mLineStarted;
    mLineStarted = true;
    if (mInCondition) {
        if (type == u"COMP" && IsWord(text, "THEN")) {
            CloseCondition();
            return;
        }
        const bool colon = type == u"DELIM" && text == u":";
        // In IF A=ABS(B) the condition is still "A=" when ABS arrives, so ABS joins it; in IF A=1
        // CLS the condition "A=1" is complete, so CLS closes it and begins the body. A colon or a
        // COMP word closes it whether complete or not.
        const bool closes = colon || type == u"COMP" || (BeginsStatement(type, text) && IsCompleteExpression(mCondition));
        if (!closes) {
            mCondition.append({type, text});
            return;
        }
        CloseCondition();
        if (colon)
            return;
    }
    // A token that closed the condition without being THEN or a colon comes here as well, as the
    // first of the IF's body.
    TakeStatementToken(type, text, lineStart);
}

void MicroBitConverter::TakeStatementToken(const QString& type, const QString& text, bool lineStart)
{
    if (type == u"COMP") {
        // The statement before IF, ELIF or ELSE belongs to the block open so far, so it is written
        // first. A THEN with no condition open does nothing more than this.
        EndStatement();
        if (IsWord(text, "IF")) {
            mInCondition = true;
            mElif = false;
            mCondition.clear();
        } else if (IsWord(text, "ELIF")) {
            Elif();
        } else if (IsWord(text, "ELSE")) {
            Else();
        }
    } else if (type == u"LOOP") {
        if (IsWord(text, "FOR")) {
            StartStatement(Head::For);
        } else if (IsWord(text, "NEXT")) {
            EndStatement();
            Next();
            mHead = Head::Next;
        } else {
            AddPiece(type, text);
        }
    } else if (type == u"JUMP") {
        if (IsWord(text, "GOTO"))
            StartStatement(Head::Goto);
        else if (IsWord(text, "GOSUB") || IsWord(text, "GSB"))
            StartStatement(Head::Gosub);
        else
            StartStatement(Head::Return);
    } else if (type == u"LABEL") {
        if ((mHead == Head::Gosub || mHead == Head::Goto) && mTarget.isEmpty()) {
            mTarget = text;
            mTargetLanding = mLabels.landings.value(mToken);
            // A label can be longer than its first token. If the landing label has 5 characters
            // and this token 3, the next two characters still belong to the label, and a sixth
            // makes the target a computed one.
            mTargetLabelSize = mTargetLanding.whole ? mTargetLanding.label.size() : text.size();
        } else if (lineStart || (mHead == Head::None && mPieces.isEmpty())) {
            // Where a statement begins a label makes the board pass over
            // everything up to the next colon.
            if (lineStart)
                DefineLabel();
            // Set for a label after a colon too, which defines nothing since it is not at the
            // line's start, and for a label that DefineLabel leaves out.
            mPassingOver = true;
        } else {
            AddPiece(type, text);
        }
    } else if (type == u"CMD") {
        // Words that BasicFunction knows stay in the statement being gathered; other command words
        // end it, so "A=1 CLS" makes two statements without a colon.
        if (BasicFunction(text))
            AddPiece(type, text);
        else
            StartStatement(Head::Command, text);
    } else if (type == u"M:Bit") {
        if (MicroBitValue(text))
            AddPiece(type, text);
        else
            StartStatement(Head::MicroBit, text);
    } else if (type == u"DELIM" && text == u":") {
        EndStatement();
    } else if (type == u"DELIM" && text == u";"
               && !(mHead == Head::Command && (IsWord(mWord, "PRINT") || mWord == u"?"))) {
        // In PRINT or ? a semicolon is a piece of the statement; elsewhere it separates statements
        // as a colon does.
        EndStatement();
    } else {
        AddPiece(type, text);
    }
}

// The arguments of a jump, a return or NEXT are left out with it; those of
// GOTO, and what follows the label of GOSUB, are kept to name it in its note.
void MicroBitConverter::AddPiece(const QString& type, const QString& text)
{
    if (mHead == Head::Goto) {
        mTarget += text;
    } else if (mHead == Head::Gosub && !mTarget.isEmpty()) {
        // What the label the board lands on takes in is no computation.
        mTarget += text;
        mTargetComputed = mTarget.size() > mTargetLabelSize;
    }
    // For GOSUB 100 the target is still empty here, so the number is dropped and Gosub can tell
    // that no label was given.
    if (mHead == Head::Goto || mHead == Head::Gosub || mHead == Head::Return || mHead == Head::Next)
        return;
    mPieces.append({type, text});
}

void MicroBitConverter::StartStatement(Head head, const QString& word)
{
    // Has to come before the new head is stored, as EndStatement converts by the old head and then
    // clears it.
    EndStatement();
    mHead = head;
    mWord = word;
}

// Converts what has gathered, by its head, and clears all of it. It may be called with nothing
// pending, as at a colon right after THEN, and then passes an empty list to ConvertPlainStatement.
void MicroBitConverter::EndStatement()
{
    switch (mHead) {
    case Head::None: {
        // A number alone is a jump, as in IF A=1 THEN 100, and gets the same kind of note as GOTO.
        if (mPieces.size() == 1 && mPieces.front().type == u"DEC")
            NoteDroppedJump(Tr("the jump to line %1").arg(mPieces.front().text));
        const StatementResult result = ConvertPlainStatement(mPieces);
        // Named: it may stand where the user reads no code, after the colon
        // in a label line's comment.
        if (result.problem == ExpressionProblem::NoAssignment)
            NoteProblem(result.problem, Tr("the statement %1").arg(WrittenText(mPieces)), false);
        else
            Apply(result);
        break;
    }
    case Head::Command:
        // CONT depends on the open blocks, which ConvertCommand is not given, so it is handled
        // here.
        if (IsWord(mWord, "CONT"))
            Cont();
        else
            Apply(ConvertCommand(mWord, mPieces, mPosition));
        break;
    case Head::MicroBit:
        // A word without a call is dropped with its arguments and without a note.
        if (const std::optional<CallForm> call = MicroBitStatement(mWord))
            Apply(ConvertCall(*call, mPieces));
        break;
    case Head::For:
        OpenFor();
        break;
    case Head::Gosub:
        Gosub();
        break;
    case Head::Return:
        Return();
        break;
    case Head::Goto:
        NoteDroppedJump(QStringLiteral("GOTO %1").arg(mTarget).trimmed());
        break;
    case Head::Next:
        break;
    }
    // Each of these must be cleared: a leftover target would make the next GOSUB take its label
    // for part of a computation.
    mHead = Head::None;
    mWord.clear();
    mPieces.clear();
    mTarget.clear();
    mTargetLanding = {};
    mTargetLabelSize = 0;
    mTargetComputed = false;
}

void MicroBitConverter::Apply(const StatementResult& result)
{
    if (result.problem == ExpressionProblem::None)
        mBlocks.Write(result.lines);
    else
        NoteProblem(result.problem, Tr("the statement"), false);
}

// Condition, statement and blocks are finished in that order while mLine still names this line,
// since the blocks and notes are tied to it. The count goes up just after that.
void MicroBitConverter::EndLine()
{
    if (mInCondition)
        CloseCondition();
    EndStatement();
    if (!mBlocks.CloseLine(mLine).isEmpty())
        Note(Tr("a FOR loop begun after IF is closed at the end of its line."));
    ++mLine;
    mLineNumber.clear();
    mLineStarted = false;
    mPassingOver = false;
}

void MicroBitConverter::CloseCondition()
{
    mInCondition = false;
    const ExpressionList condition = ConvertExpression(mCondition);
    mCondition.clear();
    // Noted before the block is dropped, because NoteAt adds nothing unless mBlocks is writing.
    if (!condition.ok())
        NoteProblem(condition.problem, mElif ? Tr("the ELIF condition") : Tr("the IF condition"), true);
    // ELIF opens no block of its own: it goes on in the IF block that is already on top, so one
    // closing brace ends the whole chain.
    if (mElif) {
        if (condition.ok())
            mBlocks.Write({QStringLiteral("} else if(") + condition.items.front().text, QStringLiteral(") {")});
        else
            mBlocks.DropRestOfTop();
        return;
    }
    // A condition that fails still opens a block. The body is then left out instead of running
    // unconditionally, and a later ELSE on the line still finds its IF.
    if (condition.ok())
        mBlocks.Open(Kind::If, mLine, {QStringLiteral("if(") + condition.items.front().text, QStringLiteral(") {")},
                     QStringLiteral("}"));
    else
        mBlocks.Open(Kind::If, mLine, {}, QString(), true);
}

void MicroBitConverter::Else()
{
    if (!mBlocks.TopIsIfOf(mLine)) {
        Note(Tr("ELSE without IF on its line is left out with the rest of the line."));
        // A block is opened even though there is no IF, so that the rest of the line has something
        // to be dropped with until the line ends.
        mBlocks.Open(Kind::If, mLine, {}, QString(), true);
    } else if (mBlocks.TopElseTaken()) {
        Note(Tr("a second ELSE is left out with the rest of the line."));
        mBlocks.DropRestOfTop();
    } else {
        // Marks the branch as taken, which sends a second ELSE or a later ELIF on this line to the
        // cases that drop the rest.
        mBlocks.TakeElse();
        mBlocks.Write(QStringLiteral("} else {"));
    }
}

void MicroBitConverter::Elif()
{
    if (!mBlocks.TopIsIfOf(mLine)) {
        Note(Tr("ELIF without IF on its line is left out with the rest of the line."));
        mBlocks.Open(Kind::If, mLine, {}, QString(), true);
    } else if (mBlocks.TopElseTaken()) {
        Note(Tr("ELIF after ELSE is left out with the rest of the line."));
        mBlocks.DropRestOfTop();
    }
    // Reached in the dropped cases as well, so that the tokens after ELIF are still read as a
    // condition and not as statements.
    mInCondition = true;
    mElif = true;
    mCondition.clear();
}

// Closes the loop when it is the innermost block. In FOR I=0 TO 9:IF A=1 THEN NEXT the IF is
// innermost, so the loop stays open and `continue` starts its next round.
void MicroBitConverter::Next()
{
    const Kind* top = mBlocks.TopKind();
    if (top && *top == Kind::For)
        mBlocks.CloseTop(true);
    else if (mBlocks.InLoop())
        mBlocks.Write(QStringLiteral("continue"));
    else
        Note(Tr("NEXT without FOR is left out."));
}

void MicroBitConverter::Cont()
{
    if (mBlocks.InLoop())
        mBlocks.Write(QStringLiteral("continue"));
    else
        Note(Tr("CONT outside a FOR loop is left out."));
}

void MicroBitConverter::Gosub()
{
    // Empty when no label token followed GOSUB.
    if (mTarget.isEmpty()) {
        Note(Tr("GOSUB to a line number is left out; GOSUB to a label becomes a call."));
        return;
    }
    // The board lands on the first label line whose label begins the text
    // after GOSUB, in its letter case, and reads on after that label.
    const LabelLanding& landing = mTargetLanding;
    // Tested first because a computed target can have a valid landing too: with a label @L, GOSUB
    // @L+1 finds that line but does not call it. The test for a negative line must likewise come
    // before the landing's other fields are used.
    if (mTargetComputed)
        Note(Tr("GOSUB %1 is left out: it computes the line it calls.").arg(mTarget));
    else if (landing.line < 0)
        Note(Tr("GOSUB %1 is left out: no line begins with that label, in its letter case.").arg(mTarget));
    else if (!landing.whole)
        Note(Tr("GOSUB %1 is left out: the board lands on %2 of line %3, whose label begins it, and reads on "
                "after that label.")
                 .arg(mTarget, landing.label, landing.lineName));
    else
        mBlocks.Write(mLabels.functionNames.value(landing.line) + QStringLiteral("()"));
}

// RETURN closes the subroutine it ends; inside an IF or a loop of the
// subroutine it returns from it.
void MicroBitConverter::Return()
{
    // May be null, and is dereferenced only after InFunction has shown that a block is open.
    // DefineLabel closes all blocks before it opens a function, so a function is the outermost one
    // and code after its closing RETURN goes to the top level.
    const Kind* top = mBlocks.TopKind();
    if (!mBlocks.InFunction())
        Note(Tr("RETURN outside a subroutine is left out."));
    else if (*top == Kind::Function)
        mBlocks.CloseTop();
    else
        mBlocks.Write(QStringLiteral("return"));
}

void MicroBitConverter::OpenFor()
{
    QString variable;
    QString afterLoop;
    const StatementResult header = ConvertForHeader(mPieces, variable, afterLoop);
    if (header.problem != ExpressionProblem::None) {
        NoteProblem(header.problem, Tr("the FOR loop (with its body)"), true);
        // The loop is opened even when its header fails, so that its NEXT closes this block and
        // not a loop around it.
        mBlocks.Open(Kind::For, mLine, {}, QString(), true);
        return;
    }
    mBlocks.Open(Kind::For, mLine, header.lines, QStringLiteral("}"), false, afterLoop);
}

// A label at the start of a line ends the blocks before it and opens the
// event handler it names or a function; an event handler that GOSUB also
// calls runs a function of the label's name. A label that only GOTO names
// is a place in the program, not a subroutine: it is left out, and the
// program runs on through it as on the board.
void MicroBitConverter::DefineLabel()
{
    const QString handler = EventHandlerOpening(mLabels.lineLabels.value(mLine));
    const bool called = mLabels.called.contains(mLine);
    // Returning before CloseAll keeps the blocks around the label open, so a loop with a GOTO
    // label in its body stays in one piece. A label that nothing names does not return here and
    // becomes a function.
    if (handler.isEmpty() && !called && mLabels.jumpedTo.contains(mLine))
        return;
    const QString here = LineName(mLine);
    NoteClosedLoops(mBlocks.CloseAll(),
                    Tr("the FOR loop has no NEXT and is closed before the label of line %1.").arg(here));
    const QString name = mLabels.functionNames.value(mLine);
    const QString function = QStringLiteral("function %1() {").arg(name);
    // The closing text depends on the block left open: a function ends with "}", a handler with
    // "})" because its body is an argument of a call. When the handler is also called, it is
    // finished at once and the function is what stays open.
    if (handler.isEmpty())
        mBlocks.Open(Kind::Function, mLine, {function}, QStringLiteral("}"));
    else if (called)
        mBlocks.Open(Kind::Function, mLine, {handler, name + QStringLiteral("()"), QStringLiteral("})"), function},
                     QStringLiteral("}"));
    else
        mBlocks.Open(Kind::Function, mLine, {handler}, QStringLiteral("})"));
}

QString MicroBitConverter::LineName(int line) const
{
    // A line without a number is named by its place counted from 1, so index 4 gives "5". Numbers
    // are stored as lines are reached, so a line further on would get its place as well.
    return mLineNames.value(line, QString::number(line + 1));
}

void MicroBitConverter::Note(const QString& what)
{
    NoteAt(mLine, what);
}

void MicroBitConverter::NoteAt(int line, const QString& what)
{
    // Tests whether output is being written now, not whether it was at `line`, so code that is
    // already being left out adds no further notes.
    if (mBlocks.Writing())
        mNotes << Tr("Line %1: %2").arg(LineName(line), what);
}

void MicroBitConverter::NoteDroppedJump(const QString& jump)
{
    Note(Tr("%1 is left out: JavaScript has no jumps, so the program may run differently.").arg(jump));
}

// A word without a counterpart takes its statement with it, as expected; a
// condition or a loop header takes more, which is worth saying.
void MicroBitConverter::NoteProblem(ExpressionProblem problem, const QString& subject, bool noteMissing)
{
    switch (problem) {
    case ExpressionProblem::Array:
        Note(Tr("%1 uses an array, which is not converted, and is left out.").arg(subject));
        break;
    case ExpressionProblem::Malformed:
        Note(Tr("%1 could not be read and is left out.").arg(subject));
        break;
    case ExpressionProblem::TooDeep:
        Note(Tr("%1 nests brackets or signs more than %2 deep and is left out.").arg(subject).arg(kMaxExpressionDepth));
        break;
    case ExpressionProblem::Fraction:
        Note(Tr("%1 holds a fraction, at which the board stops with Syntax error, and is left out.").arg(subject));
        break;
    case ExpressionProblem::PlusSign:
        Note(Tr("%1 holds a + before a value, at which the board stops with Syntax error, and is left out.")
                 .arg(subject));
        break;
    case ExpressionProblem::NoDigits:
        Note(Tr("%1 holds # or ` without a digit after it, at which the board stops with Syntax error, and is "
                "left out.")
                 .arg(subject));
        break;
    case ExpressionProblem::ArgumentCount:
        Note(Tr("%1 lacks an argument or has one too many, at which the board stops with Syntax error, and is "
                "left out.")
                 .arg(subject));
        break;
    case ExpressionProblem::NoAssignment:
        Note(Tr("%1 is a value without an assignment, at which the board stops with Syntax error, and is left out.")
                 .arg(subject));
        break;
    case ExpressionProblem::Missing:
        // Plain statements pass false and drop such a word silently; conditions and FOR headers
        // pass true, since their body goes with them.
        if (noteMissing)
            Note(Tr("%1 uses a word that has no micro:bit counterpart and is left out.").arg(subject));
        break;
    case ExpressionProblem::None:
        break;
    }
}

void MicroBitConverter::NoteClosedLoops(const QList<int>& loopLines, const QString& what)
{
    // Each note carries the line its loop began on, not the line where it was closed.
    for (int line : loopLines)
        NoteAt(line, what);
}

} // namespace MicroBitModule
