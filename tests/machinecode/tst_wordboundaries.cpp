// Hand assembly whose words lie off their boundaries where the code starts:
// the words of DATA L, and words read or written through R15. The board's
// processor faults on such a load or store and the board stops; the report
// names each one, with the starts from which all of them lie on theirs.
#include "machinecode/assemblyconversion.h"
#include "machinecode/b2pmodule.h"
#include "testmain.h"

#include <QtTest>

namespace {

// The report is split on this pair, although the test asks for the BASIC program with a bare line
// feed. Splitting on a line feed alone would leave a carriage return on each report line, and the
// exact comparison would fail.
const QString kLineEnd = QStringLiteral("\r\n");

// The report's lines that speak of boundaries, in their order.
QStringList BoundaryLines(const QString& report)
{
    QStringList lines;
    // Three patterns are needed. "boundar" matches both "boundary" and "boundaries", "R15" catches
    // the halfword message, which says "at an odd address" instead, and the last one catches the
    // hint about moving DATA L by 2 bytes.
    for (const QString& line : report.split(kLineEnd)) {
        if (line.contains(QLatin1String("boundar")) || line.contains(QLatin1String("R15"))
            || line.contains(QLatin1String("DATA W 0 before")))
            lines.append(line);
    }
    return lines;
}

QString DataLine(int line, const char* address)
{
    return QStringLiteral("Line %1: the words of DATA L lie from %2, off a word boundary: a word load or store there "
                          "faults, and the board stops.")
        .arg(line)
        .arg(QLatin1String(address));
}

// The wording follows from what: "halfword" in it selects the odd address phrase, and a leading
// "writes" selects "store" instead of "load". The landing text closes the message, telling what
// lies at the address.
QString ThroughR15(int line, const char* what, const char* address, const QString& landing)
{
    return QStringLiteral("Line %1 %2 at %3 through R15, %4: the %5 faults, and the board stops (R15 reads as the "
                          "address of the instruction that copies it, plus 4). %6")
        .arg(line)
        .arg(QLatin1String(what), QLatin1String(address),
             QLatin1String(QByteArray(what).contains("halfword") ? "at an odd address" : "off a word boundary"),
             QLatin1String(QByteArray(what).startsWith("writes") ? "store" : "load"), landing);
}

} // namespace

// Each row gives a source and a start address. ConvertAssemble turns them into a program and a
// report, BoundaryLines keeps the relevant report lines, and these must equal the row's list in
// number, wording and order. An empty list therefore demands that nothing is reported.
class TestWordBoundaries : public QObject {
    Q_OBJECT
private slots:
    void wordsOffTheirBoundariesAreNamed_data();
    void wordsOffTheirBoundariesAreNamed();
};

void TestWordBoundaries::wordsOffTheirBoundariesAreNamed_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("named");  // the report's lines about boundaries
    // Seven instructions of 2 bytes put DATA L 14 bytes, #E, after the start: #70E from #700 is no
    // multiple of 4, but #710 from #702 is.
    const QString afterSevenHalfwords = QStringLiteral("NOP\n").repeated(7) + QStringLiteral("DATA L #50013FFC\nRET");
    QTest::newRow("a DATA L at #70E from #700")
        << afterSevenHalfwords << "#700"
        << QStringList{DataLine(8, "#70E"), "From #702 they all lie on their boundaries."};
    QTest::newRow("the same DATA L at #710 from #702") << afterSevenHalfwords << "#702" << QStringList();
    // Address 0 means the array, whose start #800 gives #80E. The expected advice here is padding,
    // not another start.
    QTest::newRow("the same DATA L in the array's LET lines at #80E")
        << afterSevenHalfwords << "0"
        << QStringList{DataLine(8, "#80E"), "A DATA W 0 before a DATA L moves its words by 2 bytes."};
    // Four instructions take 8 bytes, so DATA L is aligned just when the start is. The 0x form of
    // the address is accepted as well.
    const QString afterFourHalfwords = QStringLiteral("R0=R0+0\nR1=R1+0\nR2=R2+0\nRET\nDATA L #50013FFC");
    QTest::newRow("a DATA L at #708 from #700") << afterFourHalfwords << "0x700" << QStringList();
    QTest::newRow("a DATA L at #70A from #702")
        << afterFourHalfwords << "#702"
        << QStringList{DataLine(5, "#70A"), "From #700 or #704 they all lie on their boundaries."};
    // The long words start at #700 and #706. Moving the start by 2 aligns the second and puts the
    // first off, so only padding between them helps.
    QTest::newRow("DATA L 2 bytes apart: one of them is always off")
        << "DATA L 1\nDATA W 2\nDATA L 3" << "#700"
        << QStringList{DataLine(3, "#706"), "No start puts them all on their boundaries.",
                       "A DATA W 0 before a DATA L moves its words by 2 bytes."};
    // The copy at #700 gives R0 = #704, and adding 4 reaches the DATA L at #708. From #702 both
    // the load and the data are at #70A, so both lines are reported.
    const QString readsItsWord = QStringLiteral("R0=R15\nR1=[R0+4]L\nR0=R1\nRET\nDATA L 12345");
    QTest::newRow("a word read through R15 from #700") << readsItsWord << "#700" << QStringList();
    QTest::newRow("a word read through R15 from #702")
        << readsItsWord << "#702"
        << QStringList{ThroughR15(2, "reads a word", "#70A", "#70A holds what line 5 puts there."),
                       DataLine(5, "#70A"), "From #700 or #704 they all lie on their boundaries."};
    // R2 is #704 after the copy and #706 after the addition, so added constants have to be
    // followed too.
    QTest::newRow("a word read through R15 and an added number")
        << "R2=R15\nR2+=2\nR1=[R2+0]L\nRET" << "#700"
        << QStringList{ThroughR15(3, "reads a word", "#706", "#706 holds what line 4 puts there."),
                       "From #702 they all lie on their boundaries."};
    // The copy at #F02 gives #F06, and 8 more is #F0E, while the three instructions end before
    // #F08.
    QTest::newRow("a word written through R15 past the code")
        << "R3=R15\n[R3+8]L=R0\nRET" << "#F02"
        << QStringList{ThroughR15(2, "writes a word", "#F0E", "#F0E lies outside the code."),
                       "From #F00 or #F04 they all lie on their boundaries."};
    QTest::newRow("a halfword read through R15 at an odd address")
        << "R0=R15\nR0+=1\nR1=[R0+0]W\nRET" << "#700"
        << QStringList{ThroughR15(3, "reads a halfword", "#705", "#705 holds what line 3 puts there."),
                       "No start puts them all on their boundaries."};
    // The jump goes forward to a line after the load, so R0 is still known at the load: #704 + 2 =
    // #706.
    QTest::newRow("a jump that lands past the load")
        << "R0=R15\nR1=[R0+2]L\nIF 0 GOTO 2\nR1=0\nRET" << "#700"
        << QStringList{ThroughR15(2, "reads a word", "#706", "#706 holds what line 4 puts there."),
                       "From #702 they all lie on their boundaries."};
    // What a register holds after a label, a jump target, a call or a new
    // value is not known from the lines above it.
    QTest::newRow("a label between the copy and the load") << "R0=R15\n@HERE\nR1=[R0+2]L\nRET" << "#700"
                                                           << QStringList();
    QTest::newRow("a jump target between the copy and the load")
        << "R0=R15\nR1=R1+0\nR1=[R0+4]L\nIF 0 GOTO -2\nRET" << "#700" << QStringList();
    // Run straight down, the load would be at #706, but the IF can come back to it, so R0 is not
    // taken as known there.
    QTest::newRow("the load a jump target") << "R0=R15\nR1=[R0+2]L\nR1-1\nIF !0 GOTO -2\nRET" << "#700"
                                            << QStringList();
    QTest::newRow("a call between the copy and the load") << "R0=R15\nGOSUB R4\nR1=[R0+2]L\nRET" << "#700"
                                                          << QStringList();
    QTest::newRow("a new value between the copy and the load") << "R0=R15\nR0=R0<<1\nR1=[R0+2]L\nRET" << "#700"
                                                               << QStringList();
    // A byte has no alignment to keep, so the odd address #705 is not reported.
    QTest::newRow("bytes read through R15") << "R0=R15\nR1=[R0+1]\nRET" << "#700" << QStringList();
}

void TestWordBoundaries::wordsOffTheirBoundariesAreNamed()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QStringList, named);
    B2PModule::OptionTexts texts{QStringLiteral("10"), QStringLiteral("10"), address, B2PModule::kHex,
                                 QStringLiteral("16")};
    const B2PResult result =
        AssemblyConversion::ConvertAssemble(source, texts, false, B2PModule::kIchigoJam, QStringLiteral("\n"));
    // Checked first because a source that failed to assemble could also give a report without
    // boundary lines, and the rows expecting none would pass for the wrong reason. It also shows
    // that a misaligned word does not stop the conversion.
    QVERIFY2(!result.basic.isEmpty(), qPrintable(result.report));
    QCOMPARE(BoundaryLines(result.report), named);
}

HALVICK_TEST_GUILESS_MAIN(TestWordBoundaries)
#include "tst_wordboundaries.moc"
