// Hand assembly as BASIC: the option texts, POKE and LET lines, IchigoLatte
// JavaScript and the BASE16 loader, as the machine-code window shows them.
#include "machinecode/assemblyconversion.h"
#include "machinecode/b2pmodule.h"
#include "machinecode/b2psamples.h"
#include "machinecode/base16loader.h"
#include "machinecode/handassembleclass.h"
#include "machinecode/latteasm.h"
#include "machinecode/pokeprogram.h"
#include "testmain.h"

#include <QtTest>

#include <limits>

// Checks how hand assembly becomes numbered BASIC lines, IchigoLatte JavaScript and a BASE16
// loader. Many tests take the texts of Initial(), change one or two, send a source through Jam()
// and compare the three parts of the one result: basic, report and base16. Others call
// PokeProgram, Base16Loader, LatteAsm or B2PModule directly to reach a limit or a single step. A
// slot ending in _data fills the table that the slot without the ending reads with QFETCH, so the
// column names and types must agree in both. The helpers and constants hold no changing state, so
// the tests do not depend on their order.
Q_DECLARE_METATYPE(B2PModule::OptionTexts)

namespace {

using B2PModule::OptionTexts;

// The standard source. It assembles to the words #2001 and #4770, so low byte first its bytes are
// #1, #20, #70, #47 (1, 32, 112, 71 in decimal), which many expected texts below repeat.
const QString kTwoLines = QStringLiteral("R0=1\nRET");
// The mark before a binary number in BASIC: `101 reads as 5. It is also written before each value
// in the binary form.
const QString kGrave = QStringLiteral("`");

// The texts go in by position: first line number, step, start address, number form, items per
// line. Tests copy this value and change single members, so a change here moves many expected
// results.
OptionTexts Initial()
{
    return {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0x700"), B2PModule::kHex, QStringLiteral("16")};
}

// The line end given here separates the lines of the BASE16 loader. The BASIC lines are joined
// with CR LF whatever is passed, which is why expected programs use \r\n and expected loaders \n.
B2PResult Jam(const QString& source, const OptionTexts& texts, bool useRem = false)
{
    return AssemblyConversion::ConvertAssemble(source, texts, useRem, B2PModule::kIchigoJam, QStringLiteral("\n"));
}

// A POKE program of count bytes 0, 1, 2...
QString PokeOf(int count, qint64 address = 0x700)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i));
    // Everything but the address keeps its default: hex values, 16 items a line, lines numbered
    // 10, 20 and so on. The BASE16 tests rely on the hex form when they pass form 2 with these
    // programs.
    B2PModule::Options options;
    options.address = address;
    return PokeProgram::Poke(bytes, options);
}

// count lines of NOP: 2 * count bytes of code.
QString Nops(int count)
{
    // Each line assembles to one 2-byte word, so callers who think in bytes pass bytes / 2 and
    // must use even counts.
    QString source;
    for (int i = 0; i < count; ++i)
        source += QStringLiteral("NOP\n");
    return source;
}

// The bytes a loader's strings carry, two characters (codes 64 to 79) a
// byte, in the order its lines poke them.
QByteArray LoaderBytes(const QString& loader)
{
    // The strings of all lines are joined before decoding, so a loader that splits its data into
    // several strings gives one run of bytes.
    QString data;
    for (const QString& line : loader.split(QLatin1Char('\n'))) {
        // A loader string has no closing quote and runs to the end of its line, so all after the
        // first quote is data. Lines without a quote, such as the FOR loop, add nothing; a REM
        // loader has no quote at all and would give no bytes.
        const qsizetype quote = line.indexOf(QLatin1Char('"'));
        if (quote >= 0)
            data += line.mid(quote + 1);
    }
    QByteArray bytes;
    // Takes the high half first: "AB" has the codes 65 and 66, so 1 << 4 | 2 gives #12. A last
    // character without a partner is left out instead of being read past the end.
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        bytes.append(char((data[i].unicode() - 64) << 4 | (data[i + 1].unicode() - 64)));
    return bytes;
}

// The machine code of source as the assembler makes it, low byte first.
QByteArray AssembledBytes(const QString& source)
{
    // Builds the expected bytes without going through the BASIC text, so a loader can be compared
    // with what the assembler gave.
    QByteArray bytes;
    for (const HandAssembleClass::Row& row : HandAssembleClass(source).rows) {
        // The bits are text of 0 and 1: 0010000000000001 becomes #2001 and is stored as 01 20.
        // Text that is not binary reads as 0 and still adds two bytes.
        const quint16 word = quint16(row.bits.toUInt(nullptr, 2));
        bytes.append(char(word & 0xFF));
        bytes.append(char(word >> 8));
    }
    return bytes;
}

} // namespace

// QtTest finds the tests as private slots through the meta-object, so a test must be declared here
// to run, and its table slot must have the same name with _data added.
class TestB2POutput : public QObject {
    Q_OBJECT
private slots:
    void convIJStr_data();
    void convIJStr();
    void checkSourceType_data();
    void checkSourceType();
    void optionsAreAtLeastOne();
    void latteOptionsOverride();
    void workedExample_data();
    void workedExample();
    void pokeLinesKeepEveryByte_data();
    void pokeLinesKeepEveryByte();
    void letIndexAdvancesByItems();
    void letCommentsFollowTheirLine();
    void letRefusesMoreThanTheArray();
    void negativeAddressMakesNoProgram();
    void reportComesFirst();
    void latteFunction_data();
    void latteFunction();
    void latteTargetOfAssembly();
    void base16Forms_data();
    void base16Forms();
    void base16LimitsAndPieces();
    void base16ReadsTheAddressAsThePokeLines_data();
    void base16ReadsTheAddressAsThePokeLines();
    void base16LoadsLetWordsAtTheArray();
    void base16RefusesToOverwriteItsStrings();
    void base16LoadsTheWordsWhateverTheirCommentsHold_data();
    void base16LoadsTheWordsWhateverTheirCommentsHold();
    void codeIsPutOnlyWhereTheBoardCanRunIt_data();
    void codeIsPutOnlyWhereTheBoardCanRunIt();
    void base16RefusesAnAddressOutsideTheBoardsMemory();
    void codeRunningIntoTheNextAreaIsReported_data();
    void codeRunningIntoTheNextAreaIsReported();
    void codeOverWhatTheProgramUsesItselfIsRefusedOrReported_data();
    void codeOverWhatTheProgramUsesItselfIsRefusedOrReported();
    void codeOnTheScreenIsReported_data();
    void codeOnTheScreenIsReported();
    void noCodeMakesNoLoader_data();
    void noCodeMakesNoLoader();
    void anAddressTextReadOnlyInPartIsReported_data();
    void anAddressTextReadOnlyInPartIsReported();
    void linesTheBoardCannotTakeAreReported_data();
    void linesTheBoardCannotTakeAreReported();
    void cleanSource();
};

// The mark at the start chooses the base: 0x, 0X, # and &h for hex, 0b, &b and the grave for
// binary, none for decimal. The hex rows expect 7 * 256 = 1792.
void TestB2POutput::convIJStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("0x") << "0x700" << qint64(1792);
    QTest::newRow("0X") << "0X700" << qint64(1792);
    QTest::newRow("#") << "#700" << qint64(1792);
    QTest::newRow("&h") << "&h700" << qint64(1792);
    QTest::newRow("decimal") << "1792" << qint64(1792);
    QTest::newRow("0b") << "0b101" << qint64(5);
    QTest::newRow("&b") << "&b101" << qint64(5);
    QTest::newRow("grave") << "`101" << qint64(5);
    // 1024 + 512 + 256 = 1792, so a binary text may be longer than the 8 digits of a byte.
    QTest::newRow("long binary") << "0b11100000000" << qint64(1792);
    // Text without a number gives 0 and no sign of failure, so a caller cannot tell it from a real
    // 0 by the value alone.
    QTest::newRow("no number") << "hello" << qint64(0);
    QTest::newRow("hex letters") << "#1F" << qint64(31);
    QTest::newRow("prefix alone") << "0x" << qint64(0);
    // Reading stops at the first character that is not a digit and keeps what came before it.
    QTest::newRow("trailing letters") << "12abc" << qint64(12);
    QTest::newRow("negative") << "-5" << qint64(-5);
    // The fraction is dropped and not rounded, or this would be 8.
    QTest::newRow("fraction cut") << "7.9" << qint64(7);
}

void TestB2POutput::convIJStr()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(B2PModule::ConvIJStr(text), value);
}

// Type 1 stands for C and type 2 for assembly. The word include decides it: assembly with that
// word in a comment counts as C, and C without it counts as assembly.
void TestB2POutput::checkSourceType_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("type");
    QTest::newRow("C") << "#include <stdint.h>\nint f(void){return 0;}" << 1;
    QTest::newRow("word in a comment") << "'Include this\nRET" << 1;
    QTest::newRow("C without include") << "int f(void){return 0;}" << 2;
    QTest::newRow("assembly") << "R0=1\nRET" << 2;
}

void TestB2POutput::checkSourceType()
{
    QFETCH(QString, source);
    QFETCH(int, type);
    QCOMPARE(B2PModule::CheckSourceType(source), type);
}

// Line number, step and items per line are raised to at least 1, whatever their texts hold. The
// address has no such lower limit, since 0 chooses the LET form.
void TestB2POutput::optionsAreAtLeastOne()
{
    // The three texts cover three ways to fall below 1: a plain 0, text that reads as 0 and a
    // negative number.
    const B2PModule::Options options = B2PModule::ReadOptions(
        {QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("#800"), B2PModule::kDec, QStringLiteral("-3")},
        B2PModule::kIchigoJam);
    QCOMPARE(options.lineNumber, 1);
    QCOMPARE(options.step, 1);
    QCOMPARE(options.perLine, 1);
    QCOMPARE(options.address, 0x800);
    QCOMPARE(options.form, B2PModule::kDec);
    // No items per line used to mean a loop without end.
    OptionTexts none = Initial();
    none.perLine = QStringLiteral("0");
    // With one item a line the four bytes take four lines, and both the line number and the
    // address move on with each.
    QCOMPARE(Jam(kTwoLines, none).basic,
             QStringLiteral("10 POKE#700,#1\r\n20 POKE#701,#20\r\n30 POKE#702,#70\r\n40 POKE#703,#47"));
}

// For IchigoLatte the address, line number, step and form are fixed whatever the texts say: #700
// (1792), 1, 1 and decimal. LatteAsm takes its input in that shape.
void TestB2POutput::latteOptionsOverride()
{
    OptionTexts texts{QStringLiteral("100"), QStringLiteral("5"), QStringLiteral("0x800"), B2PModule::kHex,
                      QStringLiteral("3")};
    B2PModule::Options options = B2PModule::ReadOptions(texts, B2PModule::kIchigoLatte);
    QCOMPARE(options.address, 1792);
    QCOMPARE(options.lineNumber, 1);
    QCOMPARE(options.step, 1);
    QCOMPARE(options.form, B2PModule::kDec);
    // A count of 3 is replaced by 16, while the 4 tried below is kept, so the lower limit lies
    // between them.
    QCOMPARE(options.perLine, 16);
    texts.perLine = QStringLiteral("4");
    QCOMPARE(B2PModule::ReadOptions(texts, B2PModule::kIchigoLatte).perLine, 4);
}

// One source in each number form and address notation. The address chooses the kind of program: 0
// gives LET lines of 16-bit words, the other addresses here give POKE lines of bytes.
void TestB2POutput::workedExample_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("perLine");
    QTest::addColumn<QString>("basic");
    QTest::newRow("initial options") << "0x700" << B2PModule::kHex << "16" << "10 POKE#700,#1,#20,#70,#47";
    QTest::newRow("dec") << "0x700" << B2PModule::kDec << "16" << "10 POKE#700,1,32,112,71";
    // Binary bytes are padded to 8 digits and carry a grave each: 32 becomes `00100000.
    QTest::newRow("bin") << "0x700" << B2PModule::kBin << "16"
                         << "10 POKE#700," + kGrave + "00000001," + kGrave + "00100000," + kGrave + "01110000,"
                                + kGrave + "01000111";
    // The second line's address is the first plus the items already written: #700 + 3 = #703.
    QTest::newRow("3 per line") << "0x700" << B2PModule::kHex << "3" << "10 POKE#700,#1,#20,#70\r\n20 POKE#703,#47";
    QTest::newRow("LET hex") << "0" << B2PModule::kHex << "16" << "10 LET[0],#2001,#4770";
    // The same words as in hex: #2001 is 8193 and #4770 is 18288.
    QTest::newRow("LET dec") << "0" << B2PModule::kDec << "16" << "10 LET[0],8193,18288";
    // With one word a line, each LET line ends with its source line as a comment, so the listing
    // can be read beside the code. LET counts words, so the index goes up by 1 and not by 2.
    QTest::newRow("0b1 preset") << "0" << B2PModule::kBin << "1"
                                << "10 LET[0]," + kGrave + "0010000000000001:'R0=1\r\n20 LET[1]," + kGrave
                                       + "0100011101110000:'RET";
    // The last three rows write #700 in other notations. The program prints it the same way each
    // time, whatever the text looked like.
    QTest::newRow("#700") << "#700" << B2PModule::kHex << "16" << "10 POKE#700,#1,#20,#70,#47";
    QTest::newRow("decimal address") << "1792" << B2PModule::kHex << "16" << "10 POKE#700,#1,#20,#70,#47";
    QTest::newRow("grave binary address") << kGrave + "11100000000" << B2PModule::kHex << "16"
                                          << "10 POKE#700,#1,#20,#70,#47";
}

void TestB2POutput::workedExample()
{
    QFETCH(QString, address);
    QFETCH(int, form);
    QFETCH(QString, perLine);
    QFETCH(QString, basic);
    OptionTexts texts = Initial();
    texts.address = address;
    texts.form = form;
    texts.perLine = perLine;
    QCOMPARE(Jam(kTwoLines, texts).basic, basic);
}

// Four bytes do not fill the second line of three, so the first row shows that a short last line
// is still written.
void TestB2POutput::pokeLinesKeepEveryByte_data()
{
    QTest::addColumn<int>("perLine");
    QTest::addColumn<QString>("basic");
    QTest::newRow("3 per line") << 3 << "10 POKE#700,#0,#1,#2\r\n20 POKE#703,#3";
    QTest::newRow("1 per line") << 1 << "10 POKE#700,#0\r\n20 POKE#701,#1\r\n30 POKE#702,#2\r\n40 POKE#703,#3";
}

void TestB2POutput::pokeLinesKeepEveryByte()
{
    QFETCH(int, perLine);
    QFETCH(QString, basic);
    B2PModule::Options options;
    options.perLine = perLine;
    // The length is given because the data begins with a zero byte; as a plain C string it would
    // end before its first byte.
    QCOMPARE(PokeProgram::Poke(QByteArray("\0\1\2\3", 4), options), basic);
    // 17 bytes at 16 a line leave one over: byte 16, written #10, at #700 + 16 = #710. Section 1
    // is the second line.
    QCOMPARE(PokeOf(17).section(QStringLiteral("\r\n"), 1, 1), QStringLiteral("20 POKE#710,#10"));
}

void TestB2POutput::letIndexAdvancesByItems()
{
    B2PModule::Options options;
    options.address = 0;
    // 17 words are one more than the default line holds, so the second line must begin at the
    // index after the 16 items of the first, [16].
    const QString text = PokeProgram::Let(QList<quint16>(17, 0), {}, options).text;
    QVERIFY(text.startsWith(QStringLiteral("10 LET[0],#0,")));
    QCOMPARE(text.section(QStringLiteral("\r\n"), 1), QStringLiteral("20 LET[16],#0"));
    options.form = B2PModule::kBin;
    // LET values in binary are padded to the 16 digits of a word, where POKE pads to the 8 of a
    // byte.
    QCOMPARE(PokeProgram::Let({0}, {}, options).text, "10 LET[0]," + kGrave + QString(16, QLatin1Char('0')));
}

void TestB2POutput::letCommentsFollowTheirLine()
{
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("0");
    texts.perLine = QStringLiteral("1");
    // A line with no form makes no word; the others keep their own source line.
    const QString basic = Jam(QStringLiteral("R0=1 'one\nBAD\nDATA W 5,6\nRET"), texts).basic;
    // DATA W 5,6 makes two words, so its source line appears twice, once beside each. BAD takes no
    // index: the word after R0=1 is at [1]. A comment already in the source stays inside the new
    // one.
    QCOMPARE(basic.split(QStringLiteral("\r\n")),
             (QStringList{"10 LET[0],#2001:'R0=1 'one", "20 LET[1],#5:'DATA W 5,6", "30 LET[2],#6:'DATA W 5,6",
                          "40 LET[3],#4770:'RET"}));
}

// The array holds [0] to [101], so 102 words fit and 103 do not. A refusal leaves the text empty
// and gives the reason in error; no shortened program comes out.
void TestB2POutput::letRefusesMoreThanTheArray()
{
    B2PModule::Options options;
    options.address = 0;
    QVERIFY(PokeProgram::Let(QList<quint16>(102, 1), {}, options).error.isEmpty());
    const PokeProgram::LetProgram tooMany = PokeProgram::Let(QList<quint16>(103, 1), {}, options);
    QVERIFY(tooMany.text.isEmpty());
    // Only the limit is looked for in the message, so its wording may change freely.
    QVERIFY(tooMany.error.contains(QStringLiteral("102")));
}

// A negative address fits neither LET, which needs 0, nor POKE. The BASIC text must stay empty and
// the reason goes into the report.
void TestB2POutput::negativeAddressMakesNoProgram()
{
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("-1");
    const B2PResult result = Jam(kTwoLines, texts);
    QVERIFY(result.basic.isEmpty());
    QVERIFY(result.report.contains(QStringLiteral("below 0")));
}

// A number out of range is reported with its source line but does not stop the program: the line
// still makes a word, so the words after it keep their places.
void TestB2POutput::reportComesFirst()
{
    const B2PResult result = Jam(QStringLiteral("R0=1\nR0=R1+100\nRET"), Initial());
    QVERIFY(result.report.startsWith(QStringLiteral("Total Cycle: 5\r\n")));
    QVERIFY(result.report.contains(QStringLiteral("Line2: Number is out of range...")));
    // Only the low three bits of 100 fit the instruction. They give 4, and R0=R1+4 is the word
    // #1D08, written as #8,#1D.
    QCOMPARE(result.basic, QStringLiteral("10 POKE#700,#1,#20,#8,#1D,#70,#47"));
}

// Each POKE line becomes one mem() call, followed by a step of a by the number of values written.
// The POKE line's own number and address do not appear in the script.
void TestB2POutput::latteFunction_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("script");
    const QString head = QStringLiteral("function asm(){\n  var a=mem(\" \");\n");
    const QString tail = QStringLiteral("  return mem();\n}");
    QTest::newRow("worked example") << "1 POKE#700,1,32,112,71" << head + "  mem(a,1,32,112,71);a=a+4;\n" + tail;
    // Two values move a by 2 and the single one by 1, so the second call writes directly after the
    // first.
    QTest::newRow("two lines") << "1 POKE#700,1,2\r\n2 POKE#702,3"
                               << head + "  mem(a,1,2);a=a+2;\n  mem(a,3);a=a+1;\n" + tail;
    // A program without lines still gives a complete function, only with no calls that write.
    QTest::newRow("empty") << "" << head + tail;
    QTest::newRow("blank lines") << "\n1 POKE#700,5\n\n" << head + "  mem(a,5);a=a+1;\n" + tail;
}

void TestB2POutput::latteFunction()
{
    QFETCH(QString, program);
    QFETCH(QString, script);
    QCOMPARE(LatteAsm::ConvertLatteAsm(program), script);
}

// The texts would give binary LET lines numbered from 100 if they were followed. The result must
// equal the script of one decimal POKE line at #700, so the IchigoLatte options win on the whole
// path from source to script.
void TestB2POutput::latteTargetOfAssembly()
{
    OptionTexts texts{QStringLiteral("100"), QStringLiteral("5"), QStringLiteral("0"), B2PModule::kBin,
                      QStringLiteral("3")};
    const B2PResult result = AssemblyConversion::ConvertAssemble(kTwoLines, texts, false, B2PModule::kIchigoLatte,
                                                                 QStringLiteral("\n"));
    QCOMPARE(result.basic, LatteAsm::ConvertLatteAsm(QStringLiteral("1 POKE#700,1,32,112,71")));
    // The BASE16 loader is BASIC, so the IchigoLatte target gets none.
    QVERIFY(result.base16.isEmpty());
}

// The form tells how to read the values of the program: 2 for hex, 1 for decimal, 0 for binary.
// The same three bytes in each form must give the same loader.
void TestB2POutput::base16Forms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("useRem");
    QTest::addColumn<QString>("loader");
    // Each byte becomes two characters, its high half plus 64 and its low half plus 64: #12 is AB,
    // #34 is CD, #AB is JK. The loop takes the low four bits back with &15, and three bytes end it
    // at #702.
    const QString single = QStringLiteral(
        "1 A=\"ABCDJK\n2 FORI=#700TO#702:POKEI,PEEK(A)&15<<4+PEEK(A+1)&15:A=A+2:NEXT\n");
    QTest::newRow("hex") << "10 POKE#700,#12,#34,#AB" << 2 << false << single;
    QTest::newRow("dec") << "10 POKE#700,18,52,171" << 1 << false << single;
    QTest::newRow("bin") << "10 POKE#700,`00010010,`00110100,`10101011" << 0 << false << single;
    // The data follows the apostrophe on the program's first line. After the line number and
    // length the text starts at #C03, so the data starts at #C04. The loader therefore works only
    // when this is the first line in program memory.
    QTest::newRow("REM") << "10 POKE#700,#12,#34,#AB" << 2 << true
                         << "1 'ABCDJK\n2 FORI=0TO#2:A=PEEK(#C04+I*2):POKE#700+I,((A-64)<<4+PEEK(#C05+I*2)-64):NEXT\n";
    // A loader of no bytes would loop from #700 to #6FF ("Illegal argument")
    // or from 0 to #-1 ("Syntax error"): the board refuses both.
    const QString noCode = QStringLiteral("There is no code to load: no loader is made.\n");
    QTest::newRow("empty") << "" << 2 << false << noCode;
    QTest::newRow("empty, REM") << "" << 2 << true << noCode;
    // A program can have lines and still carry no bytes, so the check has to count values and not
    // lines.
    QTest::newRow("lines without values") << "10 POKE#700\n20 POKE#710" << 2 << false << noCode;
    // The blank before # keeps the mark from being read, so the value becomes 0, written as @@.
    // The byte still counts: the loop runs once, from #700 to #700.
    QTest::newRow("blank keeps the mark")
        << "10 POKE#700, #12" << 2 << false
        << "1 A=\"@@\n2 FORI=#700TO#700:POKEI,PEEK(A)&15<<4+PEEK(A+1)&15:A=A+2:NEXT\n";
}

void TestB2POutput::base16Forms()
{
    QFETCH(QString, program);
    QFETCH(int, form);
    QFETCH(bool, useRem);
    QFETCH(QString, loader);
    QCOMPARE(Base16Loader::ConvBASE16({program, form, 0x700, useRem}, QStringLiteral("\n")), loader);
}

// Walks over the sizes at which the loader changes its shape: the largest REM line, the largest
// single string, and pieces of 83 bytes.
void TestB2POutput::base16LimitsAndPieces()
{
    // Splits the loader into lines so that the checks can name them by index.
    auto loader = [](int bytes, bool useRem) {
        return Base16Loader::ConvBASE16({PokeOf(bytes), 2, 0x700, useRem}, QStringLiteral("\n"))
            .split(QLatin1Char('\n'));
    };
    // A REM line takes up to 197 characters of data. 98 bytes need 196 and fit; 99 need 198 and
    // are refused.
    QVERIFY(loader(98, true)[0].startsWith(QStringLiteral("1 '")));
    QCOMPARE(loader(99, true)[0], QStringLiteral("Over 197..."));
    QCOMPARE(loader(150, true)[0], QStringLiteral("Over 197..."));
    // 86 bytes are the most that go into one string. From 87 on the data is cut into pieces of 83,
    // so the first piece of a split loader is shorter than the longest single string.
    QVERIFY(loader(86, false)[0].startsWith(QStringLiteral("1 A=\"")));
    QVERIFY(loader(83, false)[0].startsWith(QStringLiteral("1 A=\"")));
    const QStringList two = loader(87, false);
    // 83 bytes make 166 characters and the 4 left over make 8. The strings are assigned from [101]
    // downwards, the second to [100].
    QCOMPARE(two[0].size(), QStringLiteral("1 [101]=\"").size() + 166);
    // The right side borrows the line's own tail, so this compares only the first 9 characters;
    // the size check after it covers the rest.
    QCOMPARE(two[1], QStringLiteral("2 [100]=\"") + two[1].mid(9));
    QCOMPARE(two[1].size(), 9 + 8);
    const QStringList ninety = loader(90, false);
    // Z counts the pieces, X is the array element of the string and W the address of the piece.
    // The 83 must match the length of the pieces, or the second would land in the wrong place.
    QCOMPARE(ninety[2], QStringLiteral("3 FORZ=0TO1:X=101-Z:W=#700+Z*83"));
    // The inner loop takes its length from the string itself, so the short last piece (7 bytes
    // here) needs no line of its own.
    QCOMPARE(ninety[3],
             QStringLiteral("4 FORY=0TOLEN([X])/2-1:POKEW+Y,PEEK([X]+Y*2)&15<<4+PEEK([X]+Y*2+1)&15:NEXT"));
    QCOMPARE(ninety[4], QStringLiteral("5 NEXT"));
    // 166 bytes are exactly two full pieces: Z must end at 1, without a third, empty piece.
    QCOMPARE(loader(166, false)[2], QStringLiteral("3 FORZ=0TO1:X=101-Z:W=#700+Z*83"));
}

void TestB2POutput::base16ReadsTheAddressAsThePokeLines_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("0x") << "0x700";
    QTest::newRow("#") << "#700";
    QTest::newRow("decimal") << "1792";
}

// The loader and the POKE lines must read the address text alike, or the two would put the same
// code in different places.
void TestB2POutput::base16ReadsTheAddressAsThePokeLines()
{
    QFETCH(QString, address);
    OptionTexts texts = Initial();
    texts.address = address;
    const B2PResult result = Jam(kTwoLines, texts);
    QVERIFY(result.basic.startsWith(QStringLiteral("10 POKE#700,")));
    // The end of the loop includes the last byte: four bytes from #700 end at #703.
    QVERIFY2(result.base16.contains(QStringLiteral("FORI=#700TO#703")), qPrintable(result.base16));
}

void TestB2POutput::base16LoadsLetWordsAtTheArray()
{
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("0");
    const B2PResult result = Jam(kTwoLines, texts);
    QCOMPARE(result.basic, QStringLiteral("10 LET[0],#2001,#4770"));
    // The words 2001 and 4770 go low byte first to [0] and [1] at #800.
    QCOMPARE(result.base16,
             QStringLiteral("1 A=\"@AB@G@DG\n2 FORI=#800TO#803:POKEI,PEEK(A)&15<<4+PEEK(A+1)&15:A=A+2:NEXT\n"));
    // With one word a line the LET lines also carry comments and binary values. The loader must
    // not change, as the bytes are the same.
    texts.form = B2PModule::kBin;
    texts.perLine = QStringLiteral("1");
    QCOMPARE(Jam(kTwoLines, texts).base16, result.base16);
}

void TestB2POutput::base16RefusesToOverwriteItsStrings()
{
    // 100 words in the array leave no room for the loader's strings at [101].
    QString source;
    // 100 words are 200 bytes, which need three strings of up to 83 bytes, held in [101], [100]
    // and [99]. The code fills [0] to [99], so the two meet at [99], #8C6 to #8C7.
    for (int i = 0; i < 100; ++i)
        source += QStringLiteral("NOP\n");
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("0");
    const B2PResult result = Jam(source, texts);
    QVERIFY(result.basic.startsWith(QStringLiteral("10 LET[0],")));
    QVERIFY2(result.base16.contains(QStringLiteral("overwrite")), qPrintable(result.base16));
    // A single line end shows that only the message came out, with no loader lines after it.
    QCOMPARE(result.base16.count(QLatin1Char('\n')), 1);
    // Code poked at #800 collides the same way; at #700 it does not.
    QVERIFY(Base16Loader::ConvBASE16({PokeOf(200, 0x800), 2, 0x800, false}, QStringLiteral("\n"))
                .contains("overwrite"));
    // 200 bytes from #700 end at #7C7, below the array at #800.
    QVERIFY(!Base16Loader::ConvBASE16({PokeOf(200), 2, 0x700, false}, QStringLiteral("\n")).contains("overwrite"));
}

void TestB2POutput::base16LoadsTheWordsWhateverTheirCommentsHold_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("bytes");
    // Three of the four lines contain commas, which also separate the values of a LET line. A
    // loader that split the whole line at commas would take pieces of the comment for words.
    const QString commas = QStringLiteral("PUSH {R4,LR}\nR0=ASR(R1,1)\nDATA 1,2,3,4\nPOP {R4,PC}");
    // Two bytes a word, low byte first: PUSH is #B510, ASR #1048 and POP #BD10. DATA 1,2,3,4 gives
    // its four bytes in order, as two words.
    const QByteArray code = QByteArray::fromHex("10B548100102030410BD");
    QTest::newRow("commas in the comments, hex") << commas << B2PModule::kHex << code;
    QTest::newRow("commas in the comments, dec") << commas << B2PModule::kDec << code;
    QTest::newRow("commas in the comments, bin") << commas << B2PModule::kBin << code;
    QTest::newRow("a comment after the code") << QStringLiteral("R0=1 'one, two\nRET") << B2PModule::kHex
                                              << QByteArray::fromHex("01207047");
    // These rows take their expected bytes from the assembler itself, so they check the way from
    // words to loader and not the assembling.
    for (const char* title : {"GOTO Jump", "BIG SCREEN PROGRAM"}) {
        // indexOf gives -1 for a title that is not in the list. The check below ends the table
        // there, so a renamed sample shows up as a failure.
        const QString sample = B2PSamples::Sample(int(B2PSamples::Titles().indexOf(QLatin1String(title))));
        QVERIFY(!sample.isEmpty());
        QTest::addRow("sample %s", title) << sample << B2PModule::kHex << AssembledBytes(sample);
    }
}

void TestB2POutput::base16LoadsTheWordsWhateverTheirCommentsHold()
{
    QFETCH(QString, source);
    QFETCH(int, form);
    QFETCH(QByteArray, bytes);
    // One word a line: each LET line carries its source line as a comment.
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("0");
    texts.form = form;
    texts.perLine = QStringLiteral("1");
    const B2PResult result = Jam(source, texts);
    // Makes sure that the comments really are in the program; without them the comparison below
    // would pass and prove nothing.
    QVERIFY(result.basic.contains(QStringLiteral(":'")));
    // Compared as hex text so that a failure shows readable bytes.
    QCOMPARE(LoaderBytes(result.base16).toHex(' '), bytes.toHex(' '));
}

// The code must lie in the board's memory and start where the processor
// runs it: Thumb code only from an even address. The notation loads nothing
// relative to the program counter, so its code runs from any even address,
// a multiple of 4 or not.
void TestB2POutput::codeIsPutOnlyWhereTheBoardCanRunIt_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("refusal");  // empty: the code is put in
    // The largest value a qint64 holds. Adding the length of the code to it would overflow, so the
    // start has to be refused by itself, before any end is worked out.
    QTest::newRow("beyond any number") << "#7FFFFFFFFFFFFFFF" << 4
                                       << "The start address #7FFFFFFFFFFFFFFF is outside the board's memory "
                                          "(#700 to #FFF).";
    // One byte below the first allowed address. It is odd as well, yet the message is about the
    // memory, so the range is checked before evenness.
    QTest::newRow("the built-in characters") << "#6FF" << 4
                                             << "The start address #6FF is outside the board's memory (#700 to #FFF).";
    QTest::newRow("past the memory") << "#1000" << 4
                                     << "The start address #1000 is outside the board's memory (#700 to #FFF).";
    QTest::newRow("the first address") << "#700" << 4 << QString();
    QTest::newRow("the last 4 bytes") << "#FFC" << 4 << QString();
    // #FFC to #FFF holds 4 bytes; the same start with 4 bytes is accepted in the row above.
    QTest::newRow("6 bytes from #FFC") << "#FFC" << 6
                                       << "The 6 bytes from #FFC run past the end of the board's memory at #FFF: "
                                          "from #FFC it holds 4 bytes.";
    // Both even neighbours are offered, so the user can move the code by a single byte either way.
    const QString odd = QStringLiteral("The code cannot run from %1: the board's processor runs code only from an "
                                       "even address. Choose %2.");
    QTest::newRow("#701") << "#701" << 4 << odd.arg("#701", "#700 or #702");
    QTest::newRow("#F01") << "#F01" << 4 << odd.arg("#F01", "#F00 or #F02");
    // Odd addresses that once made a program over the last byte of an end mark.
    QTest::newRow("the last byte of the POKE program's end mark") << "#C19" << 4 << odd.arg("#C19", "#C18 or #C1A");
    QTest::newRow("the last byte of the loader's end mark") << "#C51" << 4 << odd.arg("#C51", "#C50 or #C52");
    QTest::newRow("#702") << "#702" << 4 << QString();
    QTest::newRow("#F06") << "#F06" << 4 << QString();
    QTest::newRow("the last 2 bytes") << "#FFE" << 2 << QString();
}

void TestB2POutput::codeIsPutOnlyWhereTheBoardCanRunIt()
{
    QFETCH(QString, address);
    QFETCH(int, bytes);
    QFETCH(QString, refusal);
    OptionTexts texts = Initial();
    texts.address = address;
    const B2PResult result = Jam(Nops(bytes / 2), texts);
    if (refusal.isEmpty()) {
        // Compares with the address text itself, so the accepted rows must write it as the program
        // does: # and capital hex digits.
        QVERIFY2(result.basic.startsWith(QStringLiteral("10 POKE") + address + QLatin1Char(',')),
                 qPrintable(result.report));
        QVERIFY2(result.base16.contains(QStringLiteral("FORI=") + address + QStringLiteral("TO#")),
                 qPrintable(result.base16));
        QVERIFY2(!result.report.contains(QStringLiteral("memory")), qPrintable(result.report));
        QVERIFY2(!result.report.contains(QStringLiteral("cannot run")), qPrintable(result.report));
        return;
    }
    // A refusal shows in three places: the program is empty, the report gives the reason with an
    // added sentence, and the loader text is the bare reason.
    QVERIFY(result.basic.isEmpty());
    QVERIFY2(result.report.contains(refusal + QStringLiteral(" No program is made.")), qPrintable(result.report));
    QCOMPARE(result.base16, refusal + QLatin1Char('\n'));
}

void TestB2POutput::base16RefusesAnAddressOutsideTheBoardsMemory()
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    const Base16Loader::Loader loader =
        Base16Loader::Build({PokeOf(4, largest), 2, largest, false}, QStringLiteral("\n"));
    // Called without the assembly path, so the loader must make the check itself. The refused flag
    // matters because a refusal and a loader both arrive in text.
    QVERIFY(loader.refused);
    QCOMPARE(loader.text.count(QLatin1Char('\n')), 1);
    QVERIFY2(loader.text.contains(QStringLiteral("outside the board's memory")), qPrintable(loader.text));
    QVERIFY(!Base16Loader::Build({PokeOf(4), 2, 0x700, false}, QStringLiteral("\n")).refused);
}

// Crossing from one memory area into the next is only a warning. 256 bytes from #700 end at #7FF
// and just fit before the array at #800.
void TestB2POutput::codeRunningIntoTheNextAreaIsReported_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("warning");  // empty: none
    QTest::newRow("256 bytes from #700") << "#700" << 256 << QString();
    // The end named is the last byte written: #700 + 258 - 1 = #801.
    QTest::newRow("258 bytes from #700") << "#700" << 258
                                         << "The 258 bytes from #700 run to #801, over the array [0] to [101] at "
                                            "#800: from #700 there is room for 256 bytes.";
    // The code reaches #A17, beyond the array and into the screen, but the warning names the first
    // area it enters, because that sets the room available.
    QTest::newRow("792 bytes from #700") << "#700" << 792
                                         << "The 792 bytes from #700 run to #A17, over the array [0] to [101] at "
                                            "#800: from #700 there is room for 256 bytes.";
    QTest::newRow("the screen into the program") << "#B00" << 400
                                                 << "The 400 bytes from #B00 run to #C8F, over the program at #C00: "
                                                    "from #B00 there is room for 256 bytes.";
}

void TestB2POutput::codeRunningIntoTheNextAreaIsReported()
{
    QFETCH(QString, address);
    QFETCH(int, bytes);
    QFETCH(QString, warning);
    OptionTexts texts = Initial();
    texts.address = address;
    const B2PResult result = Jam(Nops(bytes / 2), texts);
    QVERIFY(result.basic.startsWith(QStringLiteral("10 POKE") + address));
    if (warning.isEmpty())
        QVERIFY2(!result.report.contains(QStringLiteral(" over ")), qPrintable(result.report));
    else
        QVERIFY2(result.report.contains(warning + QStringLiteral("\r\n")), qPrintable(result.report));
}

// Two separate results: a loader that would overwrite its own lines or variables is refused, while
// a POKE program that would do so is still made and gets a warning.
void TestB2POutput::codeOverWhatTheProgramUsesItselfIsRefusedOrReported_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("useRem");
    QTest::addColumn<QString>("loaderRefusal");   // empty: the loader is made
    QTest::addColumn<QString>("programWarning");  // empty: none
    // The board keeps A to Z two bytes each from #8CC and the program's lines
    // from #C00, each line its number (2 bytes), its length (1), its text
    // padded to even and a 0, and a zero line number after the last.
    QTest::newRow("#700, clear of both") << "#700" << 4 << false << QString() << QString();
    QTest::newRow("the string loader's A at #8CC")
        << "#8CC" << 4 << false
        << "The code at #8CC to #8CF would overwrite the loader's variable A at #8CC to #8CD in the variables A "
           "to Z: choose another address."
        << QString();
    QTest::newRow("the string loader's I at #8DC")
        << "#8DA" << 4 << false
        << "The code at #8DA to #8DD would overwrite the loader's variable I at #8DC to #8DD in the variables A "
           "to Z: choose another address."
        << QString();
    QTest::newRow("the REM loader's A at #8CC")
        << "#8CC" << 4 << true
        << "The code at #8CC to #8CF would overwrite the loader's variable A at #8CC to #8CD in the variables A "
           "to Z: choose another address."
        << QString();
    // #8E0 to #8E7 holds K to N, which the loader for a single string does not use; it needs only
    // A and I.
    QTest::newRow("the variables the loader leaves alone") << "#8E0" << 8 << false << QString() << QString();
    // 100 bytes are too many for one string, so the loader in pieces is used, with the variables
    // W, X, Y and Z. W lies lowest of them and is the one named.
    QTest::newRow("the pieces' loader's W at #8F8")
        << "#8F0" << 100 << false
        << "The code at #8F0 to #953 would overwrite the loader's variable W at #8F8 to #8F9 in the variables A "
           "to Z: choose another address."
        << QString();
    // "1 A="@@@@@@@@" takes 16 bytes, "2 FORI=#C10TO#C13:POKEI,PEEK(A)&15<<4+PEEK(A+1)&15:A=A+2:NEXT" 64,
    // so the loader's end mark is at #C50 and #C51; "10 POKE#C10,#0,#0,#0,#0" takes 24, its end mark at #C18
    // and #C19.
    QTest::newRow("the lines of both at #C10")
        << "#C10" << 4 << false
        << "The code at #C10 to #C13 would overwrite the loader's own lines at #C00 to #C4F in the program: choose "
           "another address."
        << "The code at #C10 to #C13 would overwrite the BASIC program's own lines at #C00 to #C17 in the "
           "program: choose another address.";
    // The code begins right after the POKE program's last line, where the end mark lies. The
    // loader's longer lines still cover this address, so the two messages differ.
    QTest::newRow("the POKE program's end mark")
        << "#C18" << 4 << false
        << "The code at #C18 to #C1B would overwrite the loader's own lines at #C00 to #C4F in the program: choose "
           "another address."
        << "The code at #C18 to #C1B would overwrite the BASIC program's end mark (the line number 0 after its last "
           "line) at #C18 to #C19 in the program: choose another address.";
    QTest::newRow("just past the loader's end mark") << "#C52" << 4 << false << QString() << QString();
    QTest::newRow("the program area past both programs' lines") << "#F00" << 4 << false << QString() << QString();
}

void TestB2POutput::codeOverWhatTheProgramUsesItselfIsRefusedOrReported()
{
    QFETCH(QString, address);
    QFETCH(int, bytes);
    QFETCH(bool, useRem);
    QFETCH(QString, loaderRefusal);
    QFETCH(QString, programWarning);
    OptionTexts texts = Initial();
    texts.address = address;
    const B2PResult result = Jam(Nops(bytes / 2), texts, useRem);
    QVERIFY(result.basic.startsWith(QStringLiteral("10 POKE") + address));
    // A loader is recognised by its first line number. A refusal replaces the whole text, so it is
    // compared exactly.
    if (loaderRefusal.isEmpty())
        QVERIFY2(result.base16.startsWith(QStringLiteral("1 ")), qPrintable(result.base16));
    else
        QCOMPARE(result.base16, loaderRefusal + QLatin1Char('\n'));
    if (programWarning.isEmpty())
        QVERIFY2(!result.report.contains(QStringLiteral("would overwrite")), qPrintable(result.report));
    else
        QVERIFY2(result.report.contains(programWarning + QStringLiteral("\r\n")), qPrintable(result.report));
}

void TestB2POutput::codeOnTheScreenIsReported_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("useRem");
    QTest::addColumn<QString>("warning");  // empty: none
    // The common end of all the warnings; each row adds only the range that lies in the screen.
    const QString where = QStringLiteral(
        " lies in the screen (#900 to #BFF), where the board writes all it prints and echoes, moving the whole "
        "screen up at its bottom line: it may be overwritten before it runs.");
    QTest::newRow("the screen's first bytes") << "#900" << 20 << false << "The code at #900 to #913" + where;
    QTest::newRow("the screen's first bytes, REM") << "#900" << 20 << true << "The code at #900 to #913" + where;
    QTest::newRow("the screen's last bytes") << "#BEC" << 20 << false << "The code at #BEC to #BFF" + where;
    // The code runs from #8FC to #903, but only the part from #900 on is named. Its first four
    // bytes cover Y and Z, which this loader does not use, so the loader is still made.
    QTest::newRow("the variables into the screen") << "#8FC" << 8 << false << "The code at #900 to #903" + where;
    QTest::newRow("the screen's last two bytes") << "#BFE" << 2 << false << "The code at #BFE to #BFF" + where;
    // Eight bytes from #8F8 end at #8FF, the last byte before the screen.
    QTest::newRow("the variables up to the screen") << "#8F8" << 8 << false << QString();
    QTest::newRow("the program from its start past the screen") << "#F00" << 4 << false << QString();
}

void TestB2POutput::codeOnTheScreenIsReported()
{
    QFETCH(QString, address);
    QFETCH(int, bytes);
    QFETCH(bool, useRem);
    QFETCH(QString, warning);
    OptionTexts texts = Initial();
    texts.address = address;
    const B2PResult result = Jam(Nops(bytes / 2), texts, useRem);
    // The board may run the code before it prints (a program that pokes and
    // calls it at once), so the program and the loader are made.
    QVERIFY(result.basic.startsWith(QStringLiteral("10 POKE") + address + QLatin1Char(',')));
    QVERIFY2(result.base16.startsWith(QStringLiteral("1 ")), qPrintable(result.base16));
    if (warning.isEmpty())
        QVERIFY2(!result.report.contains(QStringLiteral("screen")), qPrintable(result.report));
    else
        QVERIFY2(result.report.contains(warning + QStringLiteral("\r\n")), qPrintable(result.report));
}

void TestB2POutput::noCodeMakesNoLoader_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("useRem");
    QTest::newRow("POKE") << "0x700" << false;
    QTest::newRow("POKE, REM") << "0x700" << true;
    QTest::newRow("LET") << "0" << false;
}

void TestB2POutput::noCodeMakesNoLoader()
{
    QFETCH(QString, address);
    QFETCH(bool, useRem);
    OptionTexts texts = Initial();
    texts.address = address;
    // The source is not empty but makes no words, so what counts is the assembled code and not the
    // text.
    const B2PResult result = Jam(QStringLiteral("' only a comment\n"), texts, useRem);
    QVERIFY(result.basic.isEmpty());
    QCOMPARE(result.base16, QStringLiteral("There is no code to load: no loader is made.\n"));
    QVERIFY2(result.report.contains(
                 QStringLiteral("The source gives no machine code: no program and no loader are made.\r\n")),
             qPrintable(result.report));
}

// The note appears when part of the address text was not read as a number. It names the value
// used, so the user sees why the program went somewhere unexpected.
void TestB2POutput::anAddressTextReadOnlyInPartIsReported_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("basic");  // how the program begins
    QTest::addColumn<QString>("note");   // empty: none
    // Added when the text reads as 0, since 0 silently changes the program from POKE to LET lines.
    const QString let = QStringLiteral(" The code goes into the array as LET lines.");
    // Added only when the text without blanks and full-width forms gives another number. Plain
    // letters get no such hint.
    const QString plainly = QStringLiteral(" Without its blanks and full-width characters it reads as #700.");
    QTest::newRow("a blank before the mark") << " #700" << "10 LET[0],"
                                             << "The start address \" #700\" does not begin with a number and reads "
                                                "as 0." + let + plainly;
    QTest::newRow("a blank after the mark") << "# 700" << "10 LET[0],"
                                            << "The start address \"# 700\" does not begin with a number and reads "
                                               "as 0." + let + plainly;
    // The escape takes exactly four hex digits, so this is the full-width # followed by an
    // ordinary 700.
    QTest::newRow("a full-width mark") << QString::fromUtf8("\uFF03700") << "10 LET[0],"
                                       << QString::fromUtf8("The start address \"\uFF03700\" does not begin with a "
                                                            "number and reads as 0.") + let + plainly;
    QTest::newRow("full-width digits") << QString::fromUtf8("\uFF03\uFF17\uFF10\uFF10") << "10 LET[0],"
                                       << QString::fromUtf8("The start address \"\uFF03\uFF17\uFF10\uFF10\" does "
                                                            "not begin with a number and reads as 0.") + let + plainly;
    QTest::newRow("letters") << "abc" << "10 LET[0],"
                             << "The start address \"abc\" does not begin with a number and reads as 0." + let;
    QTest::newRow("a mark alone") << "#" << "10 LET[0],"
                                  << "The start address \"#\" does not begin with a number and reads as 0." + let;
    QTest::newRow("empty") << "" << "10 LET[0]," << "The start address is empty and reads as 0." + let;
    QTest::newRow("blanks") << "   " << "10 LET[0]," << "The start address is empty and reads as 0." + let;
    // The leading blank hides the 0x mark, so the text is read as decimal: the 0 counts and the
    // reading stops at the x.
    QTest::newRow("a zero before the C form's mark")
        << " 0x700" << "10 LET[0],"
        << "The start address \" 0x700\" reads as 0: the reading stops at \"x700\"." + let + plainly;
    // #7 is below the board's memory, so no program is made; an empty basic column stands for
    // that. The note must still appear, as it explains the refusal.
    QTest::newRow("a blank between the digits, refused as outside the memory")
        << "#7 00" << "" << "The start address \"#7 00\" reads as #7: the reading stops at \" 00\"." + plainly;
    QTest::newRow("letters after the number")
        << "1792abc" << "10 POKE#700," << "The start address \"1792abc\" reads as #700: the reading stops at \"abc\".";
    QTest::newRow("a fraction") << "1792.5" << "10 POKE#700,"
                                << "The start address \"1792.5\" reads as #700: the reading stops at \".5\".";
    QTest::newRow("0x700") << "0x700" << "10 POKE#700," << QString();
    // A blank after the number changes nothing and gets no note.
    QTest::newRow("#700 with a blank after it") << "#700 " << "10 POKE#700," << QString();
    QTest::newRow("&h700") << "&h700" << "10 POKE#700," << QString();
    QTest::newRow("1792") << "1792" << "10 POKE#700," << QString();
    QTest::newRow("binary") << "`11100000000" << "10 POKE#700," << QString();
    QTest::newRow("the LET form's 0") << "0" << "10 LET[0]," << QString();
    QTest::newRow("0 in hex") << "#0" << "10 LET[0]," << QString();
}

void TestB2POutput::anAddressTextReadOnlyInPartIsReported()
{
    QFETCH(QString, address);
    QFETCH(QString, basic);
    QFETCH(QString, note);
    OptionTexts texts = Initial();
    texts.address = address;
    const B2PResult result = Jam(kTwoLines, texts);
    if (basic.isEmpty())
        QVERIFY2(result.basic.isEmpty(), qPrintable(result.basic));
    else
        QVERIFY2(result.basic.startsWith(basic), qPrintable(result.basic));
    if (note.isEmpty())
        QVERIFY2(!result.report.contains(QStringLiteral("start address")), qPrintable(result.report));
    else
        QVERIFY2(result.report.contains(note + QStringLiteral("\r\n")), qPrintable(result.report));
    // IchigoLatte takes its own address.
    const B2PResult latte = AssemblyConversion::ConvertAssemble(kTwoLines, texts, false, B2PModule::kIchigoLatte,
                                                                QStringLiteral("\n"));
    // The address text has no effect on the IchigoLatte target, so a note about it would only
    // mislead, even in the rows where the BASIC target reports one.
    QVERIFY2(!latte.report.contains(QStringLiteral("start address")), qPrintable(latte.report));
}

void TestB2POutput::linesTheBoardCannotTakeAreReported_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<OptionTexts>("texts");
    // Each message is looked for as a part of the report, so a row may give only the beginning of
    // one.
    QTest::addColumn<QStringList>("messages");
    OptionTexts fits = Initial();
    QTest::newRow("the worked example") << kTwoLines << fits << QStringList();
    OptionTexts bin40 = Initial();
    bin40.form = B2PModule::kBin;
    bin40.perLine = QStringLiteral("40");
    // Each value takes 9 characters, so a full line has 12 for "10 POKE#700,", 360 for the values
    // and 39 commas: 411. The 80 bytes fill two such lines.
    QTest::newRow("40 bytes a line in bin form")
        << Nops(40) << bin40
        << QStringList{"The BASIC program: Lines longer than the 200 characters the board takes in a typed line: 2 "
                       "(the first, line 10, has 411 characters). Choose fewer items per line."};
    OptionTexts high = Initial();
    high.lineNumber = QStringLiteral("32760");
    high.perLine = QStringLiteral("1");
    // The four lines are numbered 32760, 32770, 32780 and 32790, so only the first is within the
    // limit.
    QTest::newRow("line numbers beyond 32767")
        << kTwoLines << high
        << QStringList{"The BASIC program: Line numbers outside the board's 1 to 32767: 3 (the first is 32770). "
                       "Choose a smaller first line number or step."};
    OptionTexts let = Initial();
    let.address = QStringLiteral("0");
    let.perLine = QStringLiteral("1");
    QString commented;
    for (int i = 0; i < 40; ++i)
        commented += QStringLiteral("NOP 'this line does nothing at all, and says so\n");
    // A line stores its text padded to even plus 4 bytes. The ten lines with a one-digit index
    // take 62 bytes each and the other thirty 64, as their longer text is padded: 620 + 1920 =
    // 2540.
    QTest::newRow("LET lines with comments beyond the program memory")
        << commented << let
        << QStringList{"The BASIC program: The program takes 2540 bytes of the board's 1024 bytes of program "
                       "memory: the board answers \"Out of memory\" before its end."};
    OptionTexts screen = Initial();
    // 600 bytes from #900 end at #B57, clear of the variables and the program's lines. So the
    // loader is not refused, and both texts can be reported as too long.
    screen.address = QStringLiteral("#900");
    QTest::newRow("a loader beyond the program memory")
        << Nops(300) << screen
        << QStringList{"The BASIC program: The program takes ", "The BASE16 loader: The program takes "};
}

void TestB2POutput::linesTheBoardCannotTakeAreReported()
{
    QFETCH(QString, source);
    QFETCH(OptionTexts, texts);
    QFETCH(QStringList, messages);
    const B2PResult result = Jam(source, texts);
    // Lines the board cannot take are reported, but the program is still handed out in full.
    QVERIFY(!result.basic.isEmpty());
    for (const QString& message : std::as_const(messages))
        QVERIFY2(result.report.contains(message), qPrintable(result.report));
    // Each of these messages mentions the board, so the word's absence shows that none was given.
    if (messages.isEmpty())
        QVERIFY2(!result.report.contains(QStringLiteral("board")), qPrintable(result.report));
}

void TestB2POutput::cleanSource()
{
    // CR LF must become one line end and not two, or each such line would be followed by an empty
    // one and the line numbers in the report would be wrong. A lone CR counts as a line end too.
    QCOMPARE(B2PModule::CleanSource(QStringLiteral("a\r\nb\rc\n")), QStringLiteral("a\nb\nc\n"));
    // U+200E is an invisible mark for text direction that can come along with pasted text. It is
    // removed inside a line as well as at its end.
    QCOMPARE(B2PModule::CleanSource(QStringLiteral("R0\u200E=1\u200E")), QStringLiteral("R0=1"));
}

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output has
// to be included below, after the class.
HALVICK_TEST_GUILESS_MAIN(TestB2POutput)
#include "tst_b2poutput.moc"
