// C source through the real toolchain (arm-none-eabi-gcc, objdump, objcopy)
// and our bin2poke script under python3, run without a shell.
#include "machinecode/b2psamples.h"
#include "machinecode/bin2pokerun.h"
#include "machinecode/latteasm.h"
#include "machinecode/linkfailure.h"
#include "machinecode/pokeprogram.h"
#include "bin2pokefixture.h"
#include "buildpaths.h"
#include "testmain.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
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

class TestBin2Poke : public QObject {
    Q_OBJECT
private slots:
    void cSampleConvertsThroughTheToolchain();
    void workFilesStayOutOfTheScriptFolder();
    void latteAndLetTargets();
    void callsAndLibraryHelpersAreLinked();
    void compilerErrorsAreShown();
    void undefinedFunctionsAreShown();
    void aMissingCLibraryIsNamed();
    void fixedAddressesAreRefused();
    void missingToolsNameTheirPackage_data();
    void missingToolsNameTheirPackage();
    void missingScriptFolder();
    void optionsReachTheScriptAsNumbers();
    void negativeAddressRunsNothing();
    void hangingToolIsStopped();
    void foldersWithBlanks();
    void scriptWritesTheLinesOfTheAssemblyRoad_data();
    void scriptWritesTheLinesOfTheAssemblyRoad();
    void scriptRefusesBadOptions();
    void codeMustFitTheBoardsMemory_data();
    void codeMustFitTheBoardsMemory();
    void linesTheBoardCannotTakeAreReported();
};

void TestBin2Poke::cSampleConvertsThroughTheToolchain()
{
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0));
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    const QStringList commands = Commands(outcome.result.report);
    QCOMPARE(commands.size(), 6);
    QVERIFY(commands[0].contains(QStringLiteral("arm-none-eabi-gcc -c -mthumb -mcpu=cortex-m0")));
    QVERIFY(commands[1].contains(QStringLiteral("arm-none-eabi-objdump -t")));
    QVERIFY(commands[3].contains(QStringLiteral("arm-none-eabi-objdump -r -t")));
    QVERIFY(commands[4].contains(QStringLiteral("arm-none-eabi-objcopy -O binary")));
    QVERIFY(commands[5].contains(QStringLiteral("bin2poke.py -a 0x700 -s 10 -d 10 -o hex -c 16")));
    QVERIFY(!outcome.result.report.contains(QStringLiteral("Error")));
    const QString basic = outcome.result.basic;
    QVERIFY2(basic.startsWith(QStringLiteral("10 POKE#700,")), qPrintable(basic));
    // The function returns with BX LR, the halfword 4770.
    QVERIFY2(basic.endsWith(QStringLiteral(",#70,#47")), qPrintable(basic));
    QVERIFY(outcome.result.base16.startsWith(QStringLiteral("1 A=\"")));
    QVERIFY(outcome.result.base16.contains(QStringLiteral("FORI=#700TO#")));
}

void TestBin2Poke::workFilesStayOutOfTheScriptFolder()
{
    const QStringList before = QDir(BuildPaths::Bin2Poke()).entryList(QDir::Files);
    QCOMPARE(Convert(B2PSamples::Sample(0)).status, Bin2PokeRun::Status::Converted);
    QCOMPARE(QDir(BuildPaths::Bin2Poke()).entryList(QDir::Files), before);
}

void TestBin2Poke::latteAndLetTargets()
{
    OptionTexts texts = Initial();
    texts.perLine = QStringLiteral("2");
    const Bin2PokeRun::Outcome latte = Convert(B2PSamples::Sample(0), texts, Shipped(), B2PModule::kIchigoLatte);
    QVERIFY2(latte.status == Bin2PokeRun::Status::Converted, qPrintable(latte.result.report));
    QVERIFY(Commands(latte.result.report)[5].contains(QStringLiteral("-a 0x700 -s 1 -d 1 -o dec -c 16")));
    QVERIFY(latte.result.basic.startsWith(QStringLiteral("function asm(){\n  var a=mem(\" \");\n  mem(a,")));
    QVERIFY(latte.result.base16.isEmpty());

    texts.address = QStringLiteral("0");
    const Bin2PokeRun::Outcome let = Convert(B2PSamples::Sample(0), texts);
    QVERIFY2(let.status == Bin2PokeRun::Status::Converted, qPrintable(let.result.report));
    QVERIFY2(let.result.basic.startsWith(QStringLiteral("10 LET[0],#")), qPrintable(let.result.basic));
    QVERIFY(let.result.base16.contains(QStringLiteral("FORI=#800TO#")));
}

void TestBin2Poke::callsAndLibraryHelpersAreLinked()
{
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral(
        "#include <stdint.h>\n"
        "int16_t twice(int16_t v);\n"
        "int16_t usr_divide(int16_t val, void *mem) { return twice(val) / 3; }\n"
        "int16_t twice(int16_t v) { return v * 2; }\n"));
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    QVERIFY(outcome.result.basic.contains(QStringLiteral("POKE#710,")));
}

void TestBin2Poke::compilerErrorsAreShown()
{
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral("#include <stdint.h>\nint f( {\n"));
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QCOMPARE(Commands(outcome.result.report).size(), 1);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("\nError...1:")), qPrintable(outcome.result.report));
    QVERIFY(outcome.result.report.contains(QStringLiteral("error")));
    QVERIFY(outcome.result.basic.isEmpty());
}

void TestBin2Poke::undefinedFunctionsAreShown()
{
    const Bin2PokeRun::Outcome outcome =
        Convert(QStringLiteral("#include <stdint.h>\nint missing(int);\nint f(int v) { return missing(v); }\n"));
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QCOMPARE(Commands(outcome.result.report).size(), 3);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("undefined reference")), qPrintable(outcome.result.report));
}

void TestBin2Poke::aMissingCLibraryIsNamed()
{
    // What the linker says when libnewlib-arm-none-eabi is not installed.
    const QString said = LinkFailure::Explain(
        QStringLiteral("/usr/lib/gcc/arm-none-eabi/12.2.1/../../../arm-none-eabi/bin/ld: cannot find -lc: No such "
                       "file or directory\ncollect2: error: ld returned 1 exit status\n"),
        {}, {});
    QCOMPARE(said, QStringLiteral("The C library for the board (libc) is not installed: install the Debian package "
                                  "libnewlib-arm-none-eabi."));
}

void TestBin2Poke::fixedAddressesAreRefused()
{
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral(
        "#include <stdint.h>\nstatic const uint8_t table[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};\n"
        "int f(int i) { return table[i & 7]; }\n"));
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QCOMPARE(Commands(outcome.result.report).size(), 4);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("f uses the address of a string, static data or a jump within the code")),
             qPrintable(outcome.result.report));
    QVERIFY(outcome.result.basic.isEmpty());
}

void TestBin2Poke::missingToolsNameTheirPackage_data()
{
    QTest::addColumn<bool>("armMissing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("compiler") << true << "arm-none-eabi-gcc is not found in";
    QTest::newRow("python") << false << "python3 is not found in";
}

void TestBin2Poke::missingToolsNameTheirPackage()
{
    QFETCH(bool, armMissing);
    QFETCH(QString, expected);
    QTemporaryDir empty;
    Bin2PokeRun::Tools tools = Shipped();
    (armMissing ? tools.armNoneFolder : tools.pythonFolder) = empty.path();
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), Initial(), tools);
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QVERIFY2(outcome.result.report.contains(expected), qPrintable(outcome.result.report));
    QVERIFY(outcome.result.report.contains(armMissing ? QStringLiteral("Debian package gcc-arm-none-eabi")
                                                      : QStringLiteral("Debian package python3")));
    QVERIFY(Commands(outcome.result.report).isEmpty());
}

void TestBin2Poke::missingScriptFolder()
{
    QTemporaryDir empty;
    Bin2PokeRun::Tools tools = Shipped();
    tools.bin2pokeFolder = empty.path();
    QCOMPARE(Convert(B2PSamples::Sample(0), Initial(), tools).status, Bin2PokeRun::Status::NoBin2Poke);
    tools.bin2pokeFolder.clear();
    QCOMPARE(Convert(B2PSamples::Sample(0), Initial(), tools).status, Bin2PokeRun::Status::NoBin2Poke);
    QVERIFY(!Bin2PokeRun::HasBin2Poke(empty.path()));
    QVERIFY(Bin2PokeRun::HasBin2Poke(BuildPaths::Bin2Poke()));
}

void TestBin2Poke::optionsReachTheScriptAsNumbers()
{
    const OptionTexts typed{QStringLiteral("5; rm -rf ~"), QStringLiteral("0"), QStringLiteral("#800 x"),
                            B2PModule::kBin, QStringLiteral("--help")};
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), typed);
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    QVERIFY2(Commands(outcome.result.report)[5].contains(QStringLiteral("-a 0x800 -s 5 -d 1 -o bin -c 1 ")),
             qPrintable(outcome.result.report));
    QVERIFY(outcome.result.basic.startsWith(QStringLiteral("5 POKE#800,`")));
}

void TestBin2Poke::negativeAddressRunsNothing()
{
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("-1");
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), texts);
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QVERIFY(Commands(outcome.result.report).isEmpty());
    QVERIFY(outcome.result.report.contains(QStringLiteral("below 0")));
}

void TestBin2Poke::hangingToolIsStopped()
{
    QTemporaryDir folder;
    QVERIFY(WriteScript(folder.path(), QStringLiteral("python3"), "sleep 30\n"));
    Bin2PokeRun::Tools tools = Shipped();
    tools.pythonFolder = folder.path();
    tools.timeoutMs = 1000;
    QElapsedTimer timer;
    timer.start();
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), Initial(), tools);
    QVERIFY(timer.elapsed() < 20000);
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("did not finish within 1 s and was stopped")),
             qPrintable(outcome.result.report));
}

void TestBin2Poke::foldersWithBlanks()
{
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("my tools; $(touch hacked)"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QDir(BuildPaths::Bin2Poke()).filePath(QStringLiteral("bin2poke.py")),
                        QDir(folder).filePath(QStringLiteral("bin2poke.py"))));
    Bin2PokeRun::Tools tools;
    tools.bin2pokeFolder = folder;
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), Initial(), tools);
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("hacked"))));
    QVERIFY(Commands(outcome.result.report)[5].contains(QLatin1Char('"') + folder));
}

void TestBin2Poke::scriptWritesTheLinesOfTheAssemblyRoad_data()
{
    QTest::addColumn<qint64>("address");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("perLine");
    QTest::newRow("POKE hex") << qint64(0x700) << int(B2PModule::kHex) << 3;
    QTest::newRow("POKE bin") << qint64(0x800) << int(B2PModule::kBin) << 16;
    QTest::newRow("LET dec") << qint64(0) << int(B2PModule::kDec) << 2;
    QTest::newRow("LET bin one per line") << qint64(0) << int(B2PModule::kBin) << 1;
}

void TestBin2Poke::scriptWritesTheLinesOfTheAssemblyRoad()
{
    QFETCH(qint64, address);
    QFETCH(int, form);
    QFETCH(int, perLine);
    QTemporaryDir dir;
    const QByteArray bytes("\x01\x20\x70\x47\xFF\x00\x10", 7);
    QFile input(dir.filePath(QStringLiteral("in.bin")));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write(bytes);
    input.close();
    const char* forms[] = {"bin", "dec", "hex"};
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QDir(BuildPaths::Bin2Poke()).filePath(QStringLiteral("bin2poke.py")),
                  QStringLiteral("-a"), QString::number(address), QStringLiteral("-s"), QStringLiteral("100"),
                  QStringLiteral("-d"), QStringLiteral("5"), QStringLiteral("-o"), QLatin1String(forms[form]),
                  QStringLiteral("-c"), QString::number(perLine), input.fileName(),
                  dir.filePath(QStringLiteral("out.bas"))});
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    QFile output(dir.filePath(QStringLiteral("out.bas")));
    QVERIFY(output.open(QIODevice::ReadOnly));
    B2PModule::Options options;
    options.lineNumber = 100;
    options.step = 5;
    options.address = address;
    options.form = form;
    options.perLine = perLine;
    const QString expected = address > 0 ? PokeProgram::Poke(bytes, options)
                                         : PokeProgram::Let(PokeProgram::Words(bytes), {}, options).text;
    QCOMPARE(QString::fromLatin1(output.readAll()), expected);
}

void TestBin2Poke::scriptRefusesBadOptions()
{
    QTemporaryDir dir;
    QFile input(dir.filePath(QStringLiteral("in.bin")));
    QVERIFY(input.open(QIODevice::WriteOnly));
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
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() != 0, qPrintable(options.join(QLatin1Char(' '))));
        QVERIFY(!QFileInfo::exists(out));
    }
}

void TestBin2Poke::codeMustFitTheBoardsMemory_data()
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

void TestBin2Poke::codeMustFitTheBoardsMemory()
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

void TestBin2Poke::linesTheBoardCannotTakeAreReported()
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

HALVICK_TEST_GUILESS_MAIN(TestBin2Poke)
#include "tst_bin2poke.moc"
