// C source through the real toolchain (arm-none-eabi-gcc, objdump, objcopy)
// and our bin2poke script under python3, run without a shell.
#include "machinecode/b2psamples.h"
#include "machinecode/bin2pokerun.h"
#include "machinecode/latteasm.h"
#include "machinecode/pokeprogram.h"
#include "buildpaths.h"
#include "testmain.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using B2PModule::OptionTexts;

const QString kLineEnd = QStringLiteral("\n");

OptionTexts Initial()
{
    return {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0x700"), B2PModule::kHex, QStringLiteral("16")};
}

Bin2PokeRun::Tools Shipped()
{
    Bin2PokeRun::Tools tools;
    tools.bin2pokeFolder = BuildPaths::Bin2Poke();
    return tools;
}

Bin2PokeRun::Outcome Convert(const QString& source, const OptionTexts& texts = Initial(),
                             const Bin2PokeRun::Tools& tools = Shipped(), int target = B2PModule::kIchigoJam)
{
    return Bin2PokeRun::ConvertBin2Poke(source, texts, false, target, tools, kLineEnd);
}

QStringList Commands(const QString& report)
{
    QStringList commands;
    for (const QString& line : report.split(kLineEnd)) {
        if (line.startsWith(QLatin1Char('>')))
            commands.append(line.mid(1));
    }
    return commands;
}

// A folder holding an executable script of that name.
bool WriteScript(const QString& folder, const QString& name, const QByteArray& body)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body);
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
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
};

void TestBin2Poke::cSampleConvertsThroughTheToolchain()
{
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0));
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    const QStringList commands = Commands(outcome.result.report);
    QCOMPARE(commands.size(), 5);
    QVERIFY(commands[0].contains(QStringLiteral("arm-none-eabi-gcc -c -mthumb -mcpu=cortex-m0")));
    QVERIFY(commands[1].contains(QStringLiteral("arm-none-eabi-objdump -r")));
    QVERIFY(commands[3].contains(QStringLiteral("arm-none-eabi-objcopy -O binary")));
    QVERIFY(commands[4].contains(QStringLiteral("bin2poke.py -a 0x700 -s 10 -d 10 -o hex -c 16")));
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
    QVERIFY(Commands(latte.result.report)[4].contains(QStringLiteral("-a 0x700 -s 1 -d 1 -o dec -c 16")));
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

void TestBin2Poke::fixedAddressesAreRefused()
{
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral(
        "#include <stdint.h>\nstatic const uint8_t table[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};\n"
        "int f(int i) { return table[i & 7]; }\n"));
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QCOMPARE(Commands(outcome.result.report).size(), 2);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("R_ARM_ABS32")), qPrintable(outcome.result.report));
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
    QVERIFY2(Commands(outcome.result.report)[4].contains(QStringLiteral("-a 0x800 -s 5 -d 1 -o bin -c 1 ")),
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
    QVERIFY(Commands(outcome.result.report)[4].contains(QLatin1Char('"') + folder));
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

HALVICK_TEST_GUILESS_MAIN(TestBin2Poke)
#include "tst_bin2poke.moc"
