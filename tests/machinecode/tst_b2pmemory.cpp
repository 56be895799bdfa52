// C source through the real toolchain for a place in the board's memory:
// code that runs over the array, past the end of the memory or over the
// program's own lines, addresses outside the memory, and POKE lines longer
// than the board takes.
#include "machinecode/b2psamples.h"
#include "machinecode/bin2pokerun.h"
#include "bin2pokefixture.h"
#include "testmain.h"

#include <QtTest>

namespace {

using B2PModule::OptionTexts;
using namespace Bin2PokeFixture;

// C whose one function takes about 600 bytes of code.
QString LargeFunction()
{
    QString source = QStringLiteral("#include <stdint.h>\nint usr(int v, void *mem)\n{\n");
    for (int i = 0; i < 60; ++i)
        source += QStringLiteral("    v = v * %1 + %2; v ^= v >> 3;\n").arg(i + 3).arg(i);
    return source + QStringLiteral("    return v;\n}\n");
}

} // namespace

class TestB2PMemory : public QObject {
    Q_OBJECT
private slots:
    void codeMustFitTheBoardsMemory_data();
    void codeMustFitTheBoardsMemory();
    void linesTheBoardCannotTakeAreReported();
};

void TestB2PMemory::codeMustFitTheBoardsMemory_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QStringList>("message");  // its pieces, around the code's size
    QTest::newRow("small code at #700") << "0x700" << B2PSamples::Sample(0) << true << QStringList();
    QTest::newRow("large code at #700 runs over the array")
        << "0x700" << LargeFunction() << true
        << QStringList{"bytes from #700 run to #",
                       ", over the array [0] to [101] at #800: from #700 there is room for 256 bytes."};
    QTest::newRow("large code at #F00 runs past the end")
        << "#F00" << LargeFunction() << false
        << QStringList{"bytes from #F00 run past the end of the board's memory at #FFF: from #F00 it holds 256 bytes."};
    QTest::newRow("small code at #C10 over the program's own lines")
        << "#C10" << B2PSamples::Sample(0) << true
        << QStringList{"The code at #C10 to #", " would overwrite the BASIC program's own lines at #C00 to #",
                       " in the program: choose another address."};
    QTest::newRow("address beyond any number")
        << "#7FFFFFFFFFFFFFFF" << B2PSamples::Sample(0) << false
        << QStringList{"The start address #7FFFFFFFFFFFFFFF is outside the board's memory (#700 to #FFF)."};
    QTest::newRow("address of the built-in characters")
        << "#600" << B2PSamples::Sample(0) << false
        << QStringList{"The start address #600 is outside the board's memory (#700 to #FFF)."};
}

void TestB2PMemory::codeMustFitTheBoardsMemory()
{
    QFETCH(QString, address);
    QFETCH(QString, source);
    QFETCH(bool, converted);
    QFETCH(QStringList, message);
    OptionTexts texts = Initial();
    texts.address = address;
    const Bin2PokeRun::Outcome outcome = Convert(source, texts);
    const QString& report = outcome.result.report;
    QCOMPARE(outcome.status, converted ? Bin2PokeRun::Status::Converted : Bin2PokeRun::Status::Failed);
    QCOMPARE(outcome.result.basic.isEmpty(), !converted);
    if (message.isEmpty())
        QVERIFY2(!report.contains(QStringLiteral("bytes from")), qPrintable(report));
    for (const QString& piece : std::as_const(message))
        QVERIFY2(report.contains(piece), qPrintable(report));
}

void TestB2PMemory::linesTheBoardCannotTakeAreReported()
{
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("#900");
    texts.form = B2PModule::kBin;
    texts.perLine = QStringLiteral("40");
    const Bin2PokeRun::Outcome outcome = Convert(LargeFunction(), texts);
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    QVERIFY2(outcome.result.report.contains(QStringLiteral(
                 "The BASIC program: Lines longer than the 200 characters the board takes in a typed line: ")),
             qPrintable(outcome.result.report));
    QVERIFY(outcome.result.report.contains(QStringLiteral("the first, line 10, has 411 characters")));
    QVERIFY(outcome.result.report.contains(QStringLiteral("The BASE16 loader: The program takes ")));
}

HALVICK_TEST_GUILESS_MAIN(TestB2PMemory)
#include "tst_b2pmemory.moc"
