// The BASE16 loaders run on a board: typed through its serial port, run, and
// every byte they put read back with PEEK. The board is the simulator, or the
// program it relays to (HALVICK_BOARD_COMMAND names the board's own firmware).
#include "machinecode/b2pmodule.h"
#include "machinecode/base16loader.h"
#include "machinecode/boardmemory.h"
#include "machinecode/pokeprogram.h"
#include "machinecode/programlimits.h"
#include "simulatorport.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kAnswerMs = 60000;

QByteArray Hex(qint64 value)
{
    return '#' + QByteArray::number(value, 16).toUpper();
}

// count bytes never 0, which the memory is given first, so a byte left out
// shows.
QByteArray Code(int count)
{
    QByteArray code;
    for (int i = 0; i < count; ++i)
        code.append(char(1 + i % 255));
    return code;
}

// The loader of code poked from address, or of its words put into the
// array by LET lines when address is 0.
Base16Loader::Loader LoaderOf(const QByteArray& code, qint64 address, bool useRem)
{
    B2PModule::Options options;
    options.address = address;
    const QString program = address == 0 ? PokeProgram::Let(PokeProgram::Words(code), {}, options).text
                                         : PokeProgram::Poke(code, options);
    return Base16Loader::Build({program, B2PModule::kHex, address, useRem}, QStringLiteral("\n"));
}

// The first address after the end mark of the loader of count bytes put in
// the program area: the line number 0 of two bytes after its last line. An
// address #C00 to #FFF is written with as many digits wherever it lies, so
// the loader is as long at any of them.
qint64 PastTheEndMark(int count, bool useRem)
{
    return BoardMemory::kProgramAddress + ProgramLimits::StoredBytes(LoaderOf(Code(count), 0xF00, useRem).text) + 2;
}

// A board with a port open on it.
class Board : public SimulatorPort {
public:
    // Types the command and gives the lines the board answered after its
    // echo, up to the "OK" or the error that ends them.
    QStringList answer(const QByteArray& command)
    {
        static const QRegularExpression last(QStringLiteral("^(OK|[A-Z][a-z]+( [a-z]+)*( in [0-9]+)?)$"));
        const qsizetype start = fromBoard.size();
        if (!type(command, kAnswerMs))
            return {QStringLiteral("(the board did not take the command)")};
        QStringList lines;
        const bool ended = QTest::qWaitFor(
            [&] {
                lines = QString::fromLatin1(fromBoard.mid(start)).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
                lines.removeLast();  // not ended yet
                return lines.size() > 1 && last.match(lines.last()).hasMatch();
            },
            kAnswerMs);
        if (!ended)
            lines << QStringLiteral("(no end of the answer)");
        if (!lines.isEmpty() && lines.first() == QLatin1String(command))
            lines.removeFirst();
        return lines;
    }
};

} // namespace

class TestLoaderRun : public QObject {
    Q_OBJECT
private slots:
    void everyByteLoads_data();
    void everyByteLoads();
};

void TestLoaderRun::everyByteLoads_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("useRem");
    QTest::addColumn<qint64>("address");
    QTest::newRow("1 byte in a string") << 1 << false << qint64(0x700);
    QTest::newRow("83 bytes, a piece's worth, in a string") << 83 << false << qint64(0x700);
    QTest::newRow("84 bytes in a string") << 84 << false << qint64(0x700);
    QTest::newRow("86 bytes, the longest string") << 86 << false << qint64(0x700);
    QTest::newRow("87 bytes in two pieces") << 87 << false << qint64(0x700);
    QTest::newRow("100 bytes in two pieces") << 100 << false << qint64(0x700);
    QTest::newRow("250 bytes in four pieces") << 250 << false << qint64(0x700);
    QTest::newRow("415 bytes in five pieces, as many as the program memory holds") << 415 << false << qint64(0x700);
    QTest::newRow("1 byte in a REM line") << 1 << true << qint64(0x700);
    QTest::newRow("98 bytes, the longest REM line") << 98 << true << qint64(0x700);
    QTest::newRow("4 bytes among the variables the loader leaves alone") << 4 << false << qint64(0x8E0);
    QTest::newRow("20 words of LET lines, in the array") << 40 << false << qint64(0);
    QTest::newRow("20 words of LET lines, in the array, REM") << 40 << true << qint64(0);
    QTest::newRow("87 bytes in the program memory past the loader's lines") << 87 << false << qint64(0xF00);
    QTest::newRow("4 bytes from just past the loader's end mark") << 4 << false << PastTheEndMark(4, false);
    QTest::newRow("4 bytes from just past the REM loader's end mark") << 4 << true << PastTheEndMark(4, true);
    QTest::newRow("87 bytes from just past the pieces' loader's end mark") << 87 << false << PastTheEndMark(87, false);
}

void TestLoaderRun::everyByteLoads()
{
    QFETCH(int, bytes);
    QFETCH(bool, useRem);
    QFETCH(qint64, address);
    const QByteArray code = Code(bytes);
    const Base16Loader::Loader loader = LoaderOf(code, address, useRem);
    QVERIFY2(!loader.refused, qPrintable(loader.text));

    Board board;
    const QString failure = board.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const qint64 first = address == 0 ? Base16Loader::kArrayAddress : address;
    const QByteArray range = "FORI=" + Hex(first) + "TO" + Hex(first + bytes - 1);
    const QStringList ok{QStringLiteral("OK")};
    QCOMPARE(board.answer(range + ":POKEI,0:NEXT"), ok);
    QCOMPARE(board.answer("NEW"), ok);
    for (const QString& line : loader.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY(board.type(line.toLatin1(), kAnswerMs));
    const QStringList ran = board.answer("RUN");
    QVERIFY2(ran == ok, qPrintable(ran.join(u" | ")));

    QStringList expected;
    for (const char byte : std::as_const(code))
        expected << QString::number(quint8(byte));
    QCOMPARE(board.answer(range + ":?PEEK(I):NEXT"), expected + ok);
}

HALVICK_TEST_GUILESS_MAIN(TestLoaderRun)
#include "tst_loaderrun.moc"
