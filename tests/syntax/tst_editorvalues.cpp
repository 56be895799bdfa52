// Values the editor reads and rewrites: the renumber bar's number fields,
// read as numbers cut toward zero, and the number-base conversion of a
// selection, which reads its lines as the board reads them and keeps every
// character that is no number as it was.

#include "boardtext/numbernotation.h"
#include "boardtext/numberrewriting.h"
#include "syntax/numberselection.h"
#include "syntax/renumfield.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

// Each _data slot fills a table, and Qt Test runs the slot of the same name once per row, reading
// the columns by name and type. The conversion tests hand a program, the bounds of a selection and
// a mode to ConvertSelectedNumbers, then compare the new text and the whole message, so a changed
// word in a message breaks rows here. Marked and LeftMessage turn the short notation of the rows
// into that input and that message. The last test checks the same conversion against
// IJPKModule::ConvertNumType. The slots share no state and can run alone.
class TstEditorValues : public QObject {
    Q_OBJECT
private slots:
    void renumFieldValue_data();
    void renumFieldValue();
    void selectedNumbers_data();
    void selectedNumbers();
    void selectionReadAsTheBoardReadsIt_data();
    void selectionReadAsTheBoardReadsIt();
    void manyNumbersLeftAreCounted();
    void selectedAsciiReadsAsTheBoardsBytes_data();
    void selectedAsciiReadsAsTheBoardsBytes();
};

namespace {

// The selection of a program written with it between « and », or the whole
// program.
struct Selection {
    QString program;
    // Offsets into program once the marks are gone; end is one past the last selected character.
    qsizetype start = 0;
    qsizetype end = 0;
};

// The parameter is a copy because the marks are cut out of it in place.
Selection Marked(QString marked)
{
    const qsizetype open = marked.indexOf(u'«');
    if (open < 0)
        return {marked, 0, marked.size()};
    // The opening mark goes before the closing one is looked for, so close is already an offset in
    // the unmarked program. In "1 «0 PRINT 1 0»" open is 2 and close is then 13, which selects "0
    // PRINT 1 0". A row with « needs its » too, or end becomes -1.
    marked.remove(open, 1);
    const qsizetype close = marked.indexOf(u'»');
    marked.remove(close, 1);
    return {marked, open, close};
}

// Gives the heading and one entry per line; an empty list gives an empty string, as a conversion
// that left nothing has no message.
QString LeftMessage(const QStringList& left)
{
    return left.isEmpty() ? QString() : u"These numbers were left as they are:\n"_qs + left.join(u'\n');
}

} // namespace

void TstEditorValues::renumFieldValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("whole number") << "10" << 10;
    QTest::newRow("decimals cut") << "12.9" << 12;
    // Rounding down would give -13 here.
    QTest::newRow("negative decimals cut toward zero") << "-12.9" << -12;
    QTest::newRow("blanks before") << "  100" << 100;
    QTest::newRow("text after the number") << "20abc" << 20;
    // The exponent counts, so the field is read as a floating-point number; reading leading digits
    // alone would give 1.
    QTest::newRow("exponent") << "1e3" << 1000;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters only") << "abc" << 0;
    // The value is held at the largest int instead of wrapping round or falling back to 0.
    QTest::newRow("beyond the integers") << "99999999999" << std::numeric_limits<int>::max();
}

void TstEditorValues::renumFieldValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(RenumFieldValue(text), value);
}

void TstEditorValues::selectedNumbers_data()
{
    QTest::addColumn<QString>("selection");
    // The modes are stored as int, and each row casts its enumerator, because a table cell must
    // have exactly the type of its column.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("result");
    QTest::newRow("to BIN, line numbers too") << "10 PRINT 20" << int(IJPKModule::kToBinary) << "`1010 PRINT `10100";
    QTest::newRow("to DEC") << "#FF+`101" << int(IJPKModule::kToDecimal) << "255+5";
    QTest::newRow("to HEX") << "255" << int(IJPKModule::kToHex) << "#FF";
    // 255 and #FF both take three characters, so the decimal form wins the tie; 1000000 takes
    // seven and #F4240 six, so that one changes.
    QTest::newRow("to MIX (Dec) keeps equal lengths decimal")
        << "255,65535,1000000" << int(IJPKModule::kToShorterDecimal) << "255,65535,#F4240";
    // Here hex wins the tie: 255, 100 and 10 are as long as #FF, #64 and #A. 9 stays, since #9 is
    // longer.
    QTest::newRow("to MIX (Hex)") << "255,100,10,9" << int(IJPKModule::kToShorterHex) << "#FF,#64,#A,9";
    // A digit after a plain letter is a number of its own, unlike the digits of a label or keyword
    // in the next table.
    QTest::newRow("the digit of a name") << "A1" << int(IJPKModule::kToBinary) << "A`1";
    QTest::newRow("board codes 128 to 255 and glyphs stay")
        << QStringLiteral("?\"\u01B1\u0180\u00A5\u0101\":255") << int(IJPKModule::kToHex)
        << QStringLiteral("?\"\u01B1\u0180\u00A5\u0101\":#FF");
    QTest::newRow("line ends stay") << "10\n20\r\n" << int(IJPKModule::kToHex) << "#A\n#14\r\n";
}

void TstEditorValues::selectedNumbers()
{
    QFETCH(QString, selection);
    QFETCH(int, mode);
    QFETCH(QString, result);
    const SelectedNumbers converted = ConvertSelectedNumbers(selection, 0, selection.size(), mode);
    QCOMPARE(converted.text, result);
    // An empty message means that no number was left behind, so rows with leftovers belong in the
    // next table.
    QCOMPARE(converted.message, QString());
}

// Each program was typed into the board, listed and run, before and after
// its conversion: both print the same, and LIST shows the same lines.
void TstEditorValues::selectionReadAsTheBoardReadsIt_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QStringList>("left");
    const QString why = u"written anew, it would change how the board reads the line"_qs;
    // The names must stay the same at the GOSUB and at the label itself, or the jump would lose
    // its target.
    QTest::newRow("digits in labels are part of their names")
        << u"10 GOSUB @L1:GOSUB @L2:END\n20 @L1:?5:RETURN\n30 @L2:?6:RETURN"_qs << int(IJPKModule::kToBinary)
        << u"`1010 GOSUB @L1:GOSUB @L2:END\n`10100 @L1:?`101:RETURN\n`11110 @L2:?`110:RETURN"_qs << QStringList();
    QTest::newRow("decimal digits read across blanks")
        << u"1 0 PRINT 1 0"_qs << int(IJPKModule::kToHex) << u"#A PRINT #A"_qs << QStringList();
    // The blanks drop out: #1 0 is #10, so 16, and ` 1 1 is `11, so 3.
    QTest::newRow("hex and binary digits read across blanks")
        << u"?#1 0,` 1 1"_qs << int(IJPKModule::kToDecimal) << u"?16,3"_qs << QStringList();
    QTest::newRow("strings and comments hold no numbers")
        << u"10 ?\"A1\";2:REM 3\n20 ?4:'5"_qs << int(IJPKModule::kToHex)
        << u"#A ?\"A1\";#2:REM 3\n#14 ?#4:'5"_qs << QStringList();
    QTest::newRow("REM with blanks between its letters")
        << u"10 ?1:r e m 2"_qs << int(IJPKModule::kToHex) << u"#A ?#1:r e m 2"_qs << QStringList();
    QTest::newRow("a label statement runs to the colon")
        << u"10 @A 1:?2"_qs << int(IJPKModule::kToHex) << u"#A @A 1:?#2"_qs << QStringList();
    QTest::newRow("a label statement after THEN and ELSE")
        << u"10 IF 1 THEN @A 1:?2\n20 IF 0 ?1 ELSE @A 1:?2"_qs << int(IJPKModule::kToHex)
        << u"#A IF #1 THEN @A 1:?#2\n#14 IF #0 ?#1 ELSE @A 1:?#2"_qs << QStringList();
    QTest::newRow("a label's name ends at a sign")
        << u"10 ?@L2+1\n20 @L2"_qs << int(IJPKModule::kToHex) << u"#A ?@L2+#1\n#14 @L2"_qs << QStringList();
    QTest::newRow("the digit of a keyword")
        << u"10 ?I2CR(8,0,0,0,0)"_qs << int(IJPKModule::kToHex) << u"#A ?I2CR(#8,#0,#0,#0,#0)"_qs
        << QStringList();
    // E is a hex digit too, so #14ELSE could be taken for #14E and LSE. The row expects the
    // conversion all the same, as the board still finds ELSE.
    QTest::newRow("a hex number gives its last digit back to ELSE")
        << u"10 IF 0 GOTO 20ELSE ?3\n20 ?4"_qs << int(IJPKModule::kToHex)
        << u"#A IF #0 GOTO #14ELSE ?#3\n#14 ?#4"_qs << QStringList();
    // #A before A= would read as #AA, and #A before BEEP would go on into its B and E, blank or
    // not. Both stay, while the 10 before the colon becomes #A.
    QTest::newRow("numbers that would run into the letters after them")
        << u"10 A=10:IF A=10 BEEP:?1"_qs << int(IJPKModule::kToHex) << u"10 A=#A:IF A=10 BEEP:?#1"_qs
        << QStringList{u"10 in line 10: "_qs + why, u"10 in line 10: "_qs + why};
    // Written as 2, the number would join the 1 across the blank and read as 12.
    QTest::newRow("numbers that would run into one")
        << u"10 ?1 #2"_qs << int(IJPKModule::kToDecimal) << u"10 ?1 #2"_qs
        << QStringList{u"#2 in line 10: "_qs + why};
    // The result holds the selected part only, but the message names the whole number, with the
    // digit outside the selection.
    QTest::newRow("a selection that starts inside a number")
        << u"1 «0 PRINT 1 0»"_qs << int(IJPKModule::kToHex) << u"0 PRINT #A"_qs
        << QStringList{u"1 0 in line 10: only part of it is selected"_qs};
    QTest::newRow("a selection that ends inside a number")
        << u"«?#1 0,` 1» 1"_qs << int(IJPKModule::kToDecimal) << u"?16,` 1"_qs
        << QStringList{u"` 1 1 in a line without number: only part of it is selected"_qs};
    // The cut number 10 is decimal already, so nothing was withheld and nothing is reported.
    QTest::newRow("a number partly selected that would stay as it is")
        << u"1«0 PRINT #5»"_qs << int(IJPKModule::kToDecimal) << u"0 PRINT 5"_qs << QStringList();
    // Only the text before the selection shows that 12 is inside a string, so the converter has to
    // get the whole program.
    QTest::newRow("a selection inside a string") << u"10 ?\"«12»\""_qs << int(IJPKModule::kToHex) << u"12"_qs
                                                 << QStringList();
    QTest::newRow("a selection inside a label's name")
        << u"10 GOSUB @L«1»"_qs << int(IJPKModule::kToBinary) << u"1"_qs << QStringList();
    // In hex, 1 and sixteen zeros is 2 to the power of 64, one more than 64 bits can hold.
    QTest::newRow("a value past 64 bits")
        << u"10 ?#10000000000000000+1"_qs << int(IJPKModule::kToDecimal) << u"10 ?#10000000000000000+1"_qs
        << QStringList{u"#10000000000000000 in line 10: its value is too large to be written anew"_qs};
}

void TstEditorValues::selectionReadAsTheBoardReadsIt()
{
    QFETCH(QString, marked);
    QFETCH(int, mode);
    QFETCH(QString, converted);
    QFETCH(QStringList, left);
    const Selection selection = Marked(marked);
    const SelectedNumbers result = ConvertSelectedNumbers(selection.program, selection.start, selection.end, mode);
    QCOMPARE(result.text, converted);
    QCOMPARE(result.message, LeftMessage(left));
}

// A long list of numbers left as written names the first ten and counts
// the rest.
void TstEditorValues::manyNumbersLeftAreCounted()
{
    // Each copy leaves one number, since ?1 2 would read as ?12. That makes twelve on one line:
    // ten are named and two counted. The 1 is decimal already and is not reported.
    const QString program = u"?1 #2:"_qs.repeated(12);
    const SelectedNumbers result = ConvertSelectedNumbers(program, 0, program.size(), IJPKModule::kToDecimal);
    QCOMPARE(result.text, program);
    const QString named = u"#2 in a line without number: written anew, it would change how the board reads the line"_qs;
    QCOMPARE(result.message, LeftMessage(QStringList(10, named) << u"and 2 more"_qs));
}

void TstEditorValues::selectedAsciiReadsAsTheBoardsBytes_data()
{
    QTest::addColumn<int>("mode");
    // The loop relies on the modes having consecutive values from kToBinary to kToShorterHex; a
    // mode outside that range would not be tested.
    for (int mode = IJPKModule::kToBinary; mode <= IJPKModule::kToShorterHex; ++mode)
        QTest::newRow(qPrintable(QString::number(mode))) << mode;
}

// The selection's ASCII is read as its own codes, skipping the board's
// character tables: the result is the tables' result, every ASCII character
// (but CR, which the tables make a line end, and the quote, the apostrophe
// and "@", which begin strings, comments and names) next to numbers of each
// form.
void TstEditorValues::selectedAsciiReadsAsTheBoardsBytes()
{
    QFETCH(int, mode);
    QString corpus;
    for (char16_t code = 0; code < 0x80; ++code) {
        if (code != u'\r' && code != u'"' && code != u'\'' && code != u'@')
            corpus += QChar(code) + QStringLiteral("12#1F`10 #AB9,");
    }
    // Only the texts are compared; the message about numbers left is not looked at.
    QCOMPARE(ConvertSelectedNumbers(corpus, 0, corpus.size(), mode).text,
             QString::fromLatin1(IJPKModule::ConvertNumType(corpus, mode)));
}

HALVICK_TEST_GUILESS_MAIN(TstEditorValues)
#include "tst_editorvalues.moc"
