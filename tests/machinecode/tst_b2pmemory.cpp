// C source through the real toolchain for a place in the board's memory:
// code that runs over the array, past the end of the memory or over the
// program's own lines, addresses outside the memory or that the code cannot
// run from, and POKE lines longer than the board takes.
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

// The board's memory as the POKE lines (in hexadecimal) fill it.
QMap<qint64, quint8> Poked(const QString& basic)
{
    QMap<qint64, quint8> memory;
    for (const QString& line : basic.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(','));
        qint64 address = fields[0].section(QLatin1Char('#'), 1).toLongLong(nullptr, 16);
        for (const QString& field : fields.mid(1))
            memory[address++] = quint8(field.mid(1).toUInt(nullptr, 16));
    }
    return memory;
}

// The word that the code's first load of a constant (LDR Rt,[PC,#n]) reads
// where the code lies: the processor takes the program counter, 4 bytes
// past the load, down to a multiple of 4 and adds n. -1 when it has none.
qint64 FirstConstant(const QMap<qint64, quint8>& memory)
{
    for (auto at = memory.keyBegin(); at != memory.keyEnd(); ++at) {
        const quint16 halfword = quint16(memory.value(*at) | memory.value(*at + 1) << 8);
        if ((*at - memory.firstKey()) % 2 != 0 || (halfword >> 11) != 0b01001)
            continue;
        const qint64 word = ((*at + 4) & ~qint64(3)) + (halfword & 0xFF) * 4;
        return qint64(memory.value(word)) | memory.value(word + 1) << 8 | memory.value(word + 2) << 16
               | qint64(memory.value(word + 3)) << 24;
    }
    return -1;
}

} // namespace

class TestB2PMemory : public QObject {
    Q_OBJECT
private slots:
    void codeMustFitTheBoardsMemory_data();
    void codeMustFitTheBoardsMemory();
    void codeStartsWhereItCanRun_data();
    void codeStartsWhereItCanRun();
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

// Thumb code runs only from an even address, and code whose constants are
// loaded relative to the program counter only from the multiple of 4 it was
// linked for: elsewhere the load reads the wrong word.
void TestB2PMemory::codeStartsWhereItCanRun_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("refusal");  // its pieces; none when the code converts
    QTest::addColumn<qint64>("constant");      // what its first constant load reads; -1 for none
    const QString constant = QStringLiteral("#include <stdint.h>\nint usr(void) { return 12345; }\n");
    const QString product = QStringLiteral("#include <stdint.h>\nint usr(int n) { return n * 40000 + 7; }\n");
    const QString halfwords = B2PSamples::Sample(0);  // -2 * val: no constant, no table
    const auto unaligned = [](const char* address, const char* nearest) {
        return QStringList{QStringLiteral("Error... The code cannot run from %1: the link laid it out for a start "
                                          "on a multiple of 4 bytes")
                               .arg(QLatin1String(address)),
                           QStringLiteral("Choose %1.").arg(QLatin1String(nearest))};
    };
    const auto odd = [](const char* address, const char* nearest) {
        return QStringList{QStringLiteral("Error... The code cannot run from %1: the board's processor runs code "
                                          "only from an even address. Choose %2.")
                               .arg(QLatin1String(address), QLatin1String(nearest))};
    };
    QTest::newRow("a constant at #700") << constant << "#700" << QStringList() << qint64(12345);
    QTest::newRow("a constant at #704") << constant << "0x704" << QStringList() << qint64(12345);
    QTest::newRow("a constant at #702") << constant << "#702" << unaligned("#702", "#700 or #704") << qint64(-1);
    QTest::newRow("a constant at #C02") << constant << "#C02" << unaligned("#C02", "#C00 or #C04") << qint64(-1);
    QTest::newRow("a product at #700") << product << "#700" << QStringList() << qint64(40000);
    QTest::newRow("a product at #706") << product << "#706" << unaligned("#706", "#704 or #708") << qint64(-1);
    QTest::newRow("halfwords at #702") << halfwords << "#702" << QStringList() << qint64(-1);
    QTest::newRow("a constant at #701") << constant << "#701" << odd("#701", "#700 or #702") << qint64(-1);
    QTest::newRow("halfwords at #F01") << halfwords << "#F01" << odd("#F01", "#F00 or #F02") << qint64(-1);
    QTest::newRow("halfwords at the last byte") << halfwords << "#FFF" << odd("#FFF", "#FFE") << qint64(-1);
}

void TestB2PMemory::codeStartsWhereItCanRun()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QStringList, refusal);
    QFETCH(qint64, constant);
    OptionTexts texts = Initial();
    texts.address = address;
    const Bin2PokeRun::Outcome outcome = Convert(source, texts);
    const QString& report = outcome.result.report;
    QCOMPARE(outcome.status, refusal.isEmpty() ? Bin2PokeRun::Status::Converted : Bin2PokeRun::Status::Failed);
    for (const QString& piece : std::as_const(refusal))
        QVERIFY2(report.contains(piece), qPrintable(report));
    if (!refusal.isEmpty()) {
        QVERIFY(outcome.result.basic.isEmpty());
        return;
    }
    const QMap<qint64, quint8> memory = Poked(outcome.result.basic);
    QCOMPARE(memory.firstKey(), B2PModule::ConvIJStr(address));
    QCOMPARE(FirstConstant(memory), constant);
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
