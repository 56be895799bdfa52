// Whole hand-assembly sources: comments, labels, jumps settled across lines,
// the totals and the report of errors by line.
#include "machinecode/b2psamples.h"
#include "machinecode/handassembleclass.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Gives one four-digit word for each halfword row, so a whole program can be compared in memory
// order.
QStringList Hex(const HandAssembleClass& assembled)
{
    QStringList words;
    for (const HandAssembleClass::Row& row : assembled.rows)
        words.append(QString::number(row.bits.toUInt(nullptr, 2), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return words;
}

} // namespace

class TestHandAssembler : public QObject {
    Q_OBJECT
private slots:
    void emptySourceHasOnlyTotals_data();
    void emptySourceHasOnlyTotals();
    void totalsAndErrorsByLine();
    void resHoldsOneRowPerHalfword();
    void commentsAndRemarksAreCut_data();
    void commentsAndRemarksAreCut();
    void labelsAttachToTheNextInstruction();
    void labelJumpsCountHalfwords_data();
    void labelJumpsCountHalfwords();
    void missingLabelIsAnError_data();
    void missingLabelIsAnError();
    void dataLinesTakeTheirPlaceInMemory();
    void samplesAssembleWithoutAMessage();
    void bigScreenSampleJumps();
};

void TestHandAssembler::emptySourceHasOnlyTotals_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("empty") << QString();
    QTest::newRow("comments and blanks") << "'one\n\n\t ' two\r\nREM three\n";
}

// err carries the two total lines even when there is nothing to report, so an empty err is not the
// sign of success; the other tests ask IsClean() for that.
void TestHandAssembler::emptySourceHasOnlyTotals()
{
    QFETCH(QString, source);
    const HandAssembleClass assembled(source);
    QVERIFY(assembled.hac.empty());
    QVERIFY(assembled.res.isEmpty());
    QCOMPARE(assembled.err, QStringLiteral("Total Cycle: 0\r\nTotal Size Dec: 0 / Hex: 0 bytes\r\n"));
}

void TestHandAssembler::totalsAndErrorsByLine()
{
    const HandAssembleClass assembled(QStringLiteral("R0=5\n\nR8=R0+300"));
    QCOMPARE(assembled.cycleA, 2);
    QCOMPARE(assembled.err.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Total Cycle: 2"));
    QVERIFY(assembled.err.contains(QStringLiteral("\r\nLine3: ")));
    QVERIFY(!assembled.err.contains(QStringLiteral("Line1")));

    const HandAssembleClass jumps(QStringLiteral("R0=1\nR8=R0\nIF 0 GOTO -1"));
    // The total becomes a range when the lower and upper sums differ: 1 + 1 + 1 = 3 and 1 + 3 + 3
    // = 7. Where they agree, as above, a single number is shown.
    QCOMPARE(jumps.err.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Total Cycle: 3 - 7"));
    QCOMPARE(jumps.err.section(QStringLiteral("\r\n"), 1, 1),
             QStringLiteral("Total Size Dec: %1 / Hex: %2 bytes").arg(jumps.DigiDec).arg(jumps.DigiHex));
    // Three instructions at 5 each.
    QCOMPARE(jumps.DigiHex, 15);
}

void TestHandAssembler::resHoldsOneRowPerHalfword()
{
    const HandAssembleClass assembled(QStringLiteral("R0=1\nRET"));
    // Each row ends with a line break, the last one included.
    QCOMPARE(assembled.res, QStringLiteral("0010000000000001\r\n0100011101110000\r\n"));
    // A line that matches no form gives no row and is reported.
    const HandAssembleClass bad(QStringLiteral("R0=1\nHELLO\nRET"));
    // The unmatched line takes up no place, so RET follows directly after the first instruction.
    QCOMPARE(Hex(bad), (QStringList{"2001", "4770"}));
    QVERIFY(bad.err.contains(QStringLiteral("Line2: Syntax error...")));
}

// Each row has to reduce to the same instruction, R1=R1+R0, whatever surrounds it.
void TestHandAssembler::commentsAndRemarksAreCut_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("apostrophe") << "R1=R1+R0 'note";
    QTest::newRow("REM") << "R1=R1+R0 REM note";
    QTest::newRow("rem in small letters") << "R1=R1+R0 rem note";
    QTest::newRow("tab indented") << "\tR1=R1+R0\t";
}

void TestHandAssembler::commentsAndRemarksAreCut()
{
    QFETCH(QString, source);
    const HandAssembleClass assembled(source);
    QCOMPARE(assembled.hac.size(), size_t(1));
    QCOMPARE(assembled.hac[0].param.join(QLatin1Char(' ')), QStringLiteral("R1 = R1 + R0"));
    // orgdata keeps the comment; only the white space at the ends is removed.
    QCOMPARE(assembled.hac[0].orgdata, source.trimmed());
    QVERIFY(assembled.IsClean());

    // A typographic quote starts a comment too; line numbers count every line.
    const HandAssembleClass quoted(QString::fromUtf8("\xE2\x80\x99Loop\n\nR0=R0+R1 \xE2\x80\x98 sum\nR0=R9+1"));
    QCOMPARE(quoted.hac.size(), size_t(2));
    QCOMPARE(quoted.hac[0].linenum, 3);
    // The reports by line come after the totals, so the only error ends the text. R9 does not fit
    // the 3-bit register field of this form.
    QVERIFY(quoted.err.endsWith(QStringLiteral("Line4: Number is out of range...\r\n")));
}

void TestHandAssembler::labelsAttachToTheNextInstruction()
{
    // A label waits for the next instruction, across comments and blank lines. The colon of START:
    // is dropped, @B replaces the waiting @A, and @END finds no instruction and creates no entry.
    const HandAssembleClass assembled(QStringLiteral("@LOOP\n'comment\n\nR0=1\nSTART:\nR1=2\n@A\n@B\nR2=3\n@END"));
    QCOMPARE(assembled.hac.size(), size_t(3));
    QCOMPARE(assembled.hac[0].label, QStringLiteral("@LOOP"));
    QCOMPARE(assembled.hac[1].label, QStringLiteral("START"));
    QCOMPARE(assembled.hac[2].label, QStringLiteral("@B"));

    // A line that begins with @ is taken whole as a label, so its R0=1 is not assembled and the
    // text goes to the instruction on the next line.
    const HandAssembleClass sameLine(QStringLiteral("@LOOP R0=1\nR1=2"));
    QCOMPARE(sameLine.hac.size(), size_t(1));
    QCOMPARE(sameLine.hac[0].label, QStringLiteral("@LOOP R0=1"));

    // A lone colon is an empty label, and it replaces the waiting @X just as any later label
    // would.
    const HandAssembleClass colonAlone(QStringLiteral("@X\n:\nR1=2"));
    QVERIFY(colonAlone.hac[0].label.isEmpty());
}

void TestHandAssembler::labelJumpsCountHalfwords_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("hex");
    // @LOOP is at halfword 1 and the jump at 3, so the distance is -2, stored as -4 in D1FC. The
    // lower-case @loop shows that capitals do not matter.
    QTest::newRow("back two, as IF !0 GOTO -2")
        << "R1=0\n@LOOP\nR1=R1+R0\nR0-=1\nIF !0 GOTO @loop\nRET" << QStringList{"2100", "1809", "3801", "D1FC", "4770"};
    QTest::newRow("written distance") << "R1=0\nR1=R1+R0\nR0-=1\nIF !0 GOTO -2\nRET"
                                      << QStringList{"2100", "1809", "3801", "D1FC", "4770"};
    // From halfword 1 to 3 the distance is 2; less the 2 that the processor adds, the field is 0.
    QTest::newRow("forward") << "R0=R0+0\nIF !0 GOTO @SKIP\nR3^=R2\n@SKIP\nRET"
                             << QStringList{"1C00", "D100", "4053", "4770"};
    // The distance from 1 back to 0 is -1, stored as -3: 7FD in eleven bits.
    QTest::newRow("label with a colon") << "TOP:\nNOP\nGOTO TOP" << QStringList{"0000", "E7FD"};
    QTest::newRow("own label") << "@HERE\nGOTO @HERE" << QStringList{"E7FE"};
}

void TestHandAssembler::labelJumpsCountHalfwords()
{
    QFETCH(QString, source);
    QFETCH(QStringList, hex);
    const HandAssembleClass assembled(source);
    // Comes before the code comparison so that a failure prints the assembler's own report.
    QVERIFY2(assembled.IsClean(), qPrintable(assembled.err));
    QCOMPARE(Hex(assembled), hex);
}

// Each source names a target that does not exist when the jumps are settled, and the message must
// quote it as written.
void TestHandAssembler::missingLabelIsAnError_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("label");
    QTest::newRow("typo") << "@LOOP\nNOP\nGOTO @LOOQ" << "@LOOQ";
    // Only a decimal distance is read as a number; #10 is looked up as a label and not found.
    QTest::newRow("hex is no distance") << "NOP\nGOTO #10" << "#10";
    QTest::newRow("second label replaced the first") << "@A\n@B\nNOP\nIF 0 GOTO @A" << "@A";
    // No instruction follows @END, so there is no address for it to stand for.
    QTest::newRow("label at the end") << "GOTO @END\n@END" << "@END";
}

void TestHandAssembler::missingLabelIsAnError()
{
    QFETCH(QString, source);
    QFETCH(QString, label);
    const HandAssembleClass assembled(source);
    // Searches within err because the totals and the line number come before the message.
    QVERIFY2(assembled.err.contains(HandAssembleClass::LabelNotFound(label)), qPrintable(assembled.err));
}

void TestHandAssembler::dataLinesTakeTheirPlaceInMemory()
{
    // The jump is at halfword 0. The three bytes are padded to fill halfwords 1 and 2, and the
    // word fills 3 and 4, so @CODE is at 5 and the field holds 5 - 2 = 3: E003. The later jump at
    // 6 goes back by 1, stored as -3 in D0FD.
    const HandAssembleClass assembled(
        QStringLiteral("GOTO @CODE\nDATA 1,2,3\nDATA L #50013FFC\n@CODE\nR0=1\nIF 0 GOTO @CODE\nRET"));
    QVERIFY2(assembled.IsClean(), qPrintable(assembled.err));
    // The jump skips the two data halfwords and the two of the word.
    QCOMPARE(Hex(assembled), (QStringList{"E003", "0201", "0003", "3FFC", "5001", "2001", "D0FD", "4770"}));
}

void TestHandAssembler::samplesAssembleWithoutAMessage()
{
    // Counts from 1, so sample 0 is not assembled here. The same index picks the title shown on
    // failure.
    for (int i = 1; i < B2PSamples::kCount; ++i) {
        const HandAssembleClass assembled(B2PSamples::Sample(i));
        QVERIFY2(assembled.IsClean(), qPrintable(B2PSamples::Titles()[i] + QLatin1String(": ") + assembled.err));
        // A source without instructions would report no error either, so the presence of code is
        // checked separately.
        QVERIFY(!assembled.rows.empty());
    }
}

// The first and last words pin the frame of the routine: B5F0 pushes R4 to R7 and LR, and BDF0
// pops R4 to R7 and PC, which returns. The row count has to be updated whenever the sample gains
// or loses a halfword.
void TestHandAssembler::bigScreenSampleJumps()
{
    const HandAssembleClass assembled(B2PSamples::Sample(5));
    QVERIFY2(assembled.IsClean(), qPrintable(assembled.err));
    QCOMPARE(Hex(assembled).constFirst(), QStringLiteral("B5F0"));
    QCOMPARE(Hex(assembled).constLast(), QStringLiteral("BDF0"));
    QCOMPARE(assembled.rows.size(), size_t(36));
}

HALVICK_TEST_GUILESS_MAIN(TestHandAssembler)
#include "tst_handassembler.moc"
