// The bin2poke script under python3 on its own: the lines it writes from a
// raw image for each form, and the options it refuses.
#include "machinecode/b2pmodule.h"
#include "machinecode/pokeprogram.h"
#include "buildpaths.h"
#include "testmain.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Until the script has ended, however long that takes: the first python3 of
// the PATH may be a wrapper that starts several programs, which a busy
// machine makes slow; the test's own time limit ends a script that hangs.
bool WaitForTheEnd(QProcess& python)
{
    // Minus one turns off the 30 second limit that waitForFinished has by default. The result is
    // still false when the process could not be started, so the callers verify it before they read
    // an exit code.
    return python.waitForFinished(-1);
}

} // namespace

class TestB2PScript : public QObject {
    Q_OBJECT
private slots:
    void scriptWritesTheLinesOfTheAssemblyRoad_data();
    void scriptWritesTheLinesOfTheAssemblyRoad();
    void scriptRefusesBadOptions();
};

void TestB2PScript::scriptWritesTheLinesOfTheAssemblyRoad_data()
{
    QTest::addColumn<qint64>("address");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("perLine");
    // The address picks the kind of program: rows above 0 are compared with POKE lines, rows at 0
    // with LET lines. The form travels as an int because it also serves as an index into the
    // option names.
    QTest::newRow("POKE hex") << qint64(0x700) << int(B2PModule::kHex) << 3;
    QTest::newRow("POKE bin") << qint64(0x800) << int(B2PModule::kBin) << 16;
    QTest::newRow("LET dec") << qint64(0) << int(B2PModule::kDec) << 2;
    QTest::newRow("LET bin one per line") << qint64(0) << int(B2PModule::kBin) << 1;
}

void TestB2PScript::scriptWritesTheLinesOfTheAssemblyRoad()
{
    QFETCH(qint64, address);
    QFETCH(int, form);
    QFETCH(int, perLine);
    QTemporaryDir dir;
    // The length is given because the sixth byte is zero and would end a plain C string after five
    // bytes. Seven is odd on purpose: the LET rows work on words of two bytes, so the last byte,
    // #10, has no partner and the script and PokeProgram must treat it alike.
    const QByteArray bytes("\x01\x20\x70\x47\xFF\x00\x10", 7);
    QFile input(dir.filePath(QStringLiteral("in.bin")));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write(bytes);
    // Closing flushes the bytes to the disk, where the other process reads them.
    input.close();
    // The order must follow the values of kBin, kDec and kHex, because form indexes this array
    // directly.
    const char* forms[] = {"bin", "dec", "hex"};
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QDir(BuildPaths::Bin2Poke()).filePath(QStringLiteral("bin2poke.py")),
                  QStringLiteral("-a"), QString::number(address), QStringLiteral("-s"), QStringLiteral("100"),
                  QStringLiteral("-d"), QStringLiteral("5"), QStringLiteral("-o"), QLatin1String(forms[form]),
                  QStringLiteral("-c"), QString::number(perLine), input.fileName(),
                  dir.filePath(QStringLiteral("out.bas"))});
    QVERIFY(WaitForTheEnd(python));
    QCOMPARE(python.exitCode(), 0);
    QFile output(dir.filePath(QStringLiteral("out.bas")));
    QVERIFY(output.open(QIODevice::ReadOnly));
    B2PModule::Options options;
    options.lineNumber = 100;
    options.step = 5;
    options.address = address;
    options.form = form;
    options.perLine = perLine;
    // The expected text comes from PokeProgram, given the same line number, step, address, form
    // and count per line as the script. A change to the output of one side alone therefore fails
    // here.
    const QString expected = address > 0 ? PokeProgram::Poke(bytes, options)
                                         : PokeProgram::Let(PokeProgram::Words(bytes), {}, options).text;
    QCOMPARE(QString::fromLatin1(output.readAll()), expected);
}

void TestB2PScript::scriptRefusesBadOptions()
{
    QTemporaryDir dir;
    QFile input(dir.filePath(QStringLiteral("in.bin")));
    QVERIFY(input.open(QIODevice::WriteOnly));
    // 206 bytes make 103 words, which matters for the row with address 0; the other two rows are
    // wrong whatever the input holds.
    input.write(QByteArray(206, '\1'));
    input.close();
    const QString script = QDir(BuildPaths::Bin2Poke()).filePath(QStringLiteral("bin2poke.py"));
    const QString out = dir.filePath(QStringLiteral("out.bas"));
    const QList<QStringList> refused{{QStringLiteral("-c"), QStringLiteral("0")},
                                     {QStringLiteral("-s"), QStringLiteral("x")},
                                     {QStringLiteral("-a"), QStringLiteral("0")}};  // 103 words for the array
    for (const QStringList& options : refused) {
        QProcess python;
        python.start(QStringLiteral("python3"), QStringList{script} + options + QStringList{input.fileName(), out});
        QVERIFY(WaitForTheEnd(python));
        QVERIFY2(python.exitCode() != 0, qPrintable(options.join(QLatin1Char(' '))));
        // The three runs share one output path, so a file left by a refused run would fail the
        // check here rather than pass for a result.
        QVERIFY(!QFileInfo::exists(out));
    }
}

// The class is declared in a source file, so the moc output has to be included after it for its
// meta-object code to be compiled.
HALVICK_TEST_GUILESS_MAIN(TestB2PScript)
#include "tst_b2pscript.moc"
