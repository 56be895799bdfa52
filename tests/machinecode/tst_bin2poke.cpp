// C source through the real toolchain (arm-none-eabi-gcc, objdump, objcopy)
// and our bin2poke script under python3, run without a shell.
#include "machinecode/b2psamples.h"
#include "machinecode/bin2pokerun.h"
#include "machinecode/latteasm.h"
#include "machinecode/linkfailure.h"
#include "machinecode/pokeprogram.h"
#include "buildpaths.h"
#include "testmain.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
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

// The real arm-none-eabi tools behind scripts of their names, the objcopy one
// keeping a copy of the linked file it is given, so that a test can read the
// linked file's symbol table with the real nm.
class ToolsKeepingTheLinkedFile {
public:
    ToolsKeepingTheLinkedFile()
    {
        for (const char* name : {"arm-none-eabi-gcc", "arm-none-eabi-objdump", "arm-none-eabi-objcopy"}) {
            const QString real = QStandardPaths::findExecutable(QLatin1String(name));
            QByteArray body;
            if (QByteArray(name) == "arm-none-eabi-objcopy")  // objcopy -O binary linked.elf image.bin
                body = "cp \"$3\" '" + linkedFile().toUtf8() + "'\n";
            body += "exec '" + real.toUtf8() + "' \"$@\"\n";
            mReady = mReady && !real.isEmpty() && WriteScript(mFolder.path(), QLatin1String(name), body);
        }
    }
    bool ready() const { return mReady && mFolder.isValid(); }
    Bin2PokeRun::Tools tools() const
    {
        Bin2PokeRun::Tools tools = Shipped();
        tools.armNoneFolder = mFolder.path();
        return tools;
    }
    QString linkedFile() const { return mFolder.filePath(QStringLiteral("linked.elf")); }
    // The linked file's functions and data by name, with their addresses, as
    // the real nm lists them ("00000000 T usr").
    QMap<QString, qint64> symbols() const
    {
        QProcess nm;
        nm.start(QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-nm")), {linkedFile()});
        nm.waitForFinished(30000);
        QMap<QString, qint64> found;
        for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() == 3 && QByteArray("TtWDdBbRr").contains(fields[1]))
                found.insert(QString::fromLatin1(fields[2]), fields[0].toLongLong(nullptr, 16));
        }
        return found;
    }

private:
    QTemporaryDir mFolder;
    bool mReady = true;
};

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
    void theFunctionUsrRunsComesFirst_data();
    void theFunctionUsrRunsComesFirst();
    void anUnclearFunctionForUsrIsRefused_data();
    void anUnclearFunctionForUsrIsRefused();
    void theImageHoldsWhatTheCodeNeeds_data();
    void theImageHoldsWhatTheCodeNeeds();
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

void TestBin2Poke::theFunctionUsrRunsComesFirst_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("entry");  // the function placed at the code's first byte
    const QString helper = QStringLiteral("int helper(int v) { return v + 17; }\n");
    QTest::newRow("helper defined before usr") << helper + "int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("two helpers before usr_main")
        << "int a(void) { return 17; }\nint b(void) { return 18; }\nint usr_main(int v, void *mem) { return 99; }\n"
        << "usr_main";
    QTest::newRow("USR in capitals after a static helper")
        << "static int h(int v) { return v + 17; }\nint seventeen(int v) { return h(v); }\n"
           "int USR(int v, void *mem) { return 99; }\n"
        << "USR";
    QTest::newRow("an extern usr after a global helper")
        << helper + "extern int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a static usr after a global helper")
        << helper + "static int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a static usr before a global helper")
        << "static int usr(int v, void *mem) { return 99; }\n" + helper << "usr";
    QTest::newRow("a static inline usr after a global helper")
        << helper + "static inline int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a static inline usr after two global helpers")
        << helper + "int other(int v) { return v + 18; }\nstatic inline int usr(int v, void *mem) { return 99; }\n"
        << "usr";
    QTest::newRow("a static inline usr alone") << "static inline int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a static inline usr that a global helper calls")
        << "static inline int usr(int v, void *mem) { return 99; }\nint run(int v) { return usr(v, 0) + 17; }\n"
        << "usr";
    QTest::newRow("an extern inline usr after a global helper")
        << helper + "extern inline int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a noinline usr after a global helper")
        << helper + "__attribute__((noinline)) int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a naked usr after a global helper")
        << helper + "__attribute__((naked)) int usr(int v, void *mem) { __asm__ volatile(\"movs r0, #99\\n\\tbx lr\"); }\n"
        << "usr";
    QTest::newRow("a static usr kept as used after a global helper")
        << helper + "static int __attribute__((used)) usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a weak usr after a global helper")
        << helper + "__attribute__((weak)) int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("a prototype, a helper that calls usr, then usr")
        << "int usr(int v, void *mem);\nint helper(int v) { return usr(v, 0) + 1; }\n"
           "int usr(int v, void *mem) { return 99; }\n"
        << "usr";
    QTest::newRow("a static usr that a global helper calls")
        << "static int usr(int v, void *mem) { return 99; }\nint run(int v) { return usr(v, 0) + 17; }\n" << "usr";
    QTest::newRow("an old-style usr after a global helper")
        << helper + "int usr(v, mem) int v; void *mem; { return 99; }\n" << "usr";
    QTest::newRow("a usr that a macro renames")
        << "#define usr run_it\nint usr(int v, void *mem) { return 99; }\n" << "run_it";
    QTest::newRow("a usr in a section of its own after a global helper")
        << helper + "__attribute__((section(\".boot\"))) int usr(int v, void *mem) { return 99; }\n" << "usr";
    QTest::newRow("the only function that is not static")
        << "static int __attribute__((noinline, used)) helper(void) { return 17; }\n"
           "int run(int v, void *mem) { return 99; }\n"
        << "run";
    QTest::newRow("the only function, beside data and a declaration whose names begin with usr")
        << "int usr_count;\nint usr_helper(int v);\nint run(int v, void *mem) { return 99; }\n" << "run";
}

void TestBin2Poke::theFunctionUsrRunsComesFirst()
{
    QFETCH(QString, source);
    QFETCH(QString, entry);
    const ToolsKeepingTheLinkedFile keeping;
    QVERIFY(keeping.ready());
    const Bin2PokeRun::Outcome outcome =
        Convert(QStringLiteral("#include <stdint.h>\n") + source, Initial(), keeping.tools());
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    // The function USR is to run returns 99: MOVS R0,#99 (2063), BX LR (4770).
    QVERIFY2(outcome.result.basic.startsWith(QStringLiteral("10 POKE#700,#63,#20,#70,#47")),
             qPrintable(outcome.result.basic));
    const QMap<QString, qint64> linked = keeping.symbols();
    QVERIFY2(linked.contains(entry), qPrintable(QStringList(linked.keys()).join(QLatin1Char(' '))));
    QCOMPARE(linked.value(entry), qint64(0));
}

void TestBin2Poke::anUnclearFunctionForUsrIsRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("commands");  // run before the refusal
    const QString helper = QStringLiteral("int helper(int v) { return v + 17; }\n");
    const QString noCode = QStringLiteral("USR would run usr, but the compiler made no code of its own for it");
    QTest::newRow("two functions, neither named usr")
        << "int first(int v) { return v + 1; }\nint second(int v) { return v + 2; }\n"
        << "it is not clear which of the functions first, second goes there" << 2;
    QTest::newRow("two functions named usr")
        << "int usr_a(int v) { return v + 1; }\nint usr_b(int v) { return v + 2; }\n"
        << "several functions could go there (usr_a, usr_b)" << 2;
    QTest::newRow("no function") << "int16_t value;\n" << "no function for USR to run" << 2;
    QTest::newRow("an inline usr beside a global helper")
        << helper + "inline int usr(int v, void *mem) { return 99; }\n" << noCode << 2;
    QTest::newRow("an inline usr beside two global helpers")
        << helper + "int other(int v) { return v + 18; }\ninline int usr(int v, void *mem) { return 99; }\n"
        << noCode << 2;
    QTest::newRow("an inline usr alone") << "inline int usr(int v, void *mem) { return 99; }\n" << noCode << 2;
    QTest::newRow("an inline usr that a global helper calls")
        << "inline int usr(int v, void *mem) { return 99; }\nint run(int v) { return usr(v, 0) + 17; }\n"
        << noCode << 2;
    QTest::newRow("an always inlined static inline usr beside a global helper")
        << helper + "static inline __attribute__((always_inline)) int usr(int v, void *mem) { return 99; }\n"
        << noCode << 2;
    QTest::newRow("an inline usr beside a static usr_helper")
        << "static int usr_helper(int v) { return v + 17; }\ninline int usr(int v, void *mem) { return 99; }\n"
        << "several functions could go there (usr_helper, usr)" << 2;
    QTest::newRow("an inline usr that returns a function pointer, beside a global helper")
        << helper + "inline int (*usr(int v, void *mem))(int) { return 0; }\n" << noCode << 2;
    QTest::newRow("usr as a variable beside a global helper")
        << helper + "int usr = 99;\n" << "usr is data, not a function" << 2;
    QTest::newRow("usr as a table of code beside a global helper")
        << helper + "const uint16_t usr[] = {0x2063, 0x4770};\n" << "usr is data, not a function" << 2;
    QTest::newRow("usr declared but not defined beside a global helper")
        << "int usr(int v, void *mem);\n" + helper << "The function usr is declared but not defined" << 2;
    QTest::newRow("usr after a helper in the same section")
        << "__attribute__((section(\".boot\"))) int helper(int v) { return v + 17; }\n"
           "__attribute__((section(\".boot\"))) int usr(int v, void *mem) { return helper(v); }\n"
        << "but usr could not be placed there: other code shares its section .boot" << 4;
}

void TestBin2Poke::anUnclearFunctionForUsrIsRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, message);
    QFETCH(int, commands);
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral("#include <stdint.h>\n") + source);
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QVERIFY2(outcome.result.report.contains(message), qPrintable(outcome.result.report));
    QCOMPARE(Commands(outcome.result.report).size(), commands);
    QVERIFY(outcome.result.basic.isEmpty());
}

void TestBin2Poke::theImageHoldsWhatTheCodeNeeds_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("linked");  // names the linked file holds
    QTest::addColumn<QStringList>("absent");  // names it does not
    QTest::addColumn<QStringList>("refusal"); // its pieces; none when the code converts
    const QString usr = QStringLiteral("int usr(int v, uint8_t *mem)\n");
    const QString greet = QStringLiteral("const char *greet(void) { return \"hello\"; }\n");
    const QString pointers = QStringLiteral("void a(void) {}\nvoid b(void) {}\n");
    QTest::newRow("a global helper that usr calls")
        << "int __attribute__((noinline)) helper(int v) { return v * 7; }\n" + usr + "{ return helper(v); }\n"
        << QStringList{"usr", "helper"} << QStringList() << QStringList();
    QTest::newRow("a static helper that usr calls")
        << "static int __attribute__((noinline)) helper(int v) { return v * 7; }\n" + usr + "{ return helper(v); }\n"
        << QStringList{"usr", "helper"} << QStringList() << QStringList();
    QTest::newRow("an unused static helper with a string")
        << "static " + greet + usr + "{ return v; }\n" << QStringList{"usr"} << QStringList{"greet"}
        << QStringList();
    QTest::newRow("an unused global helper with a string")
        << greet + usr + "{ return v; }\n" << QStringList{"usr"} << QStringList{"greet"} << QStringList();
    QTest::newRow("an unused table of function pointers")
        << pointers + "void (*table[])(void) = {a, b};\n" + usr + "{ return v; }\n" << QStringList{"usr"}
        << QStringList{"table", "a", "b"} << QStringList();
    QTest::newRow("an unused constant table of function pointers")
        << pointers + "void (*const table[])(void) = {a, b};\n" + usr + "{ return v; }\n" << QStringList{"usr"}
        << QStringList{"table", "a", "b"} << QStringList();
    QTest::newRow("unused zero-initialised data")
        << "int counter;\n" + usr + "{ return v; }\n" << QStringList{"usr"} << QStringList{"counter"}
        << QStringList();
    QTest::newRow("a byte-fill loop")
        << usr + "{ for (int i = 0; i < v; ++i) mem[i] = 0; return v; }\n" << QStringList{"usr"}
        << QStringList{"memset"} << QStringList();
    QTest::newRow("a copy loop")
        << usr + "{ for (int i = 0; i < v; ++i) mem[i] = mem[i + 64]; return v; }\n" << QStringList{"usr"}
        << QStringList{"memcpy", "memmove"} << QStringList();
    QTest::newRow("a copy loop over its own bytes")
        << usr + "{ for (int i = v; i > 0; --i) mem[i] = mem[i - 1]; return v; }\n" << QStringList{"usr"}
        << QStringList{"memcpy", "memmove"} << QStringList();
    QTest::newRow("a zero-initialised local array")
        << usr + "{ uint8_t b[40] = {0}; b[v & 31] = 1; return b[mem[0] & 31]; }\n"
        << QStringList{"usr", "memset"} << QStringList() << QStringList();
    QTest::newRow("a structure copy")
        << "struct S { int a[20]; };\nint usr(int v, struct S *mem) { mem[1] = mem[0]; return v; }\n"
        << QStringList{"usr", "memcpy"} << QStringList() << QStringList();
    QTest::newRow("memset, memcpy, memmove, memcmp and strlen called")
        << "#include <string.h>\n" + usr
               + "{ memset(mem, 0, v); memcpy(mem, mem + 8, 8); memmove(mem, mem + 1, 8);\n"
                 "  return memcmp(mem, mem + 8, 8) + strlen((char *)mem); }\n"
        << QStringList{"usr", "memset", "memcpy", "memmove", "memcmp", "strlen"} << QStringList() << QStringList();
    QTest::newRow("division and remainder")
        << "int usr(int v, int s) { return v / s + v % s + (unsigned)v / (unsigned)s + (unsigned)v % s; }\n"
        << QStringList{"usr", "__aeabi_idivmod", "__aeabi_uidivmod"} << QStringList() << QStringList();
    QTest::newRow("64-bit shifts")
        << "long long usr(long long v, int s) { return (v << s) + (v >> s) + ((unsigned long long)v >> s); }\n"
        << QStringList{"usr", "__aeabi_llsl", "__aeabi_llsr", "__aeabi_lasr"} << QStringList() << QStringList();
    QTest::newRow("64-bit multiplication and division")
        << "long long usr(long long v, long long s) { return v / s + v * s + (unsigned long long)v % s; }\n"
        << QStringList{"usr", "__aeabi_lmul", "__aeabi_ldivmod", "__aeabi_uldivmod"} << QStringList()
        << QStringList();
    QTest::newRow("bit counting")
        << "int usr(int v, int s) { return __builtin_popcount(v) + __builtin_clz(s) + __builtin_ctz(v); }\n"
        << QStringList{"usr", "__popcountsi2", "__clzsi2", "__ctzsi2"} << QStringList() << QStringList();
    QTest::newRow("a switch that picks values")
        << "int usr(int v, int s) { switch (v) { case 0: return 3; case 1: return 5; case 2: return 8;\n"
           "  case 3: return 13; case 4: return 22; case 5: return 44; case 6: return 1; } return 0; }\n"
        << QStringList{"usr"} << QStringList() << QStringList();
    QTest::newRow("a string that usr uses")
        << "static " + greet + usr + "{ const char *s = greet(); return s[v]; }\n" << QStringList() << QStringList()
        << QStringList{"The code uses fixed addresses", "usr uses the address of a string, static data or a jump within the code"};
    QTest::newRow("constant data that usr reads")
        << "static const uint8_t table[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};\n" + usr + "{ return table[v & 7]; }\n"
        << QStringList() << QStringList()
        << QStringList{"The code uses fixed addresses", "usr uses the address of a string, static data or a jump within the code"};
    QTest::newRow("a zero-initialised counter that usr counts")
        << "static int counter;\n" + usr + "{ return ++counter; }\n" << QStringList() << QStringList()
        << QStringList{"usr uses the address of a string, static data or a jump within the code"};
    QTest::newRow("a global that usr reads")
        << "int g = 5;\n" + usr + "{ return g + v; }\n" << QStringList() << QStringList()
        << QStringList{"usr uses the address of g"};
    QTest::newRow("a table of function pointers that usr calls through")
        << pointers + "void (*table[])(void) = {a, b};\n" + usr + "{ table[v & 1](); return v; }\n"
        << QStringList() << QStringList() << QStringList{"usr uses the address of table", "table uses the address of a, b"};
    // libgcc's floating point jumps through tables of fixed addresses.
    QTest::newRow("floating point")
        << "float usr(float v, float s) { return v / s + v * s + v; }\n" << QStringList() << QStringList()
        << QStringList{"The code uses fixed addresses", "__aeabi_fdiv uses the address of"};
    QTest::newRow("a function nothing defines")
        << "int missing(int);\n" + usr + "{ return missing(v); }\n" << QStringList() << QStringList()
        << QStringList{"The code calls missing, which neither the code nor the C library for the board defines."};
    QTest::newRow("an inline helper that is not inlined")
        << "inline __attribute__((noinline)) int helper(int v) { return v * 7; }\n" + usr + "{ return helper(v); }\n"
        << QStringList() << QStringList() << QStringList{"The code calls helper, which it defines only inline"};
    QTest::newRow("a C library function that needs an operating system")
        << "#include <stdlib.h>\n" + usr + "{ return (int)malloc(v); }\n" << QStringList() << QStringList()
        << QStringList{"C library functions that the code calls need an operating system"};
}

void TestBin2Poke::theImageHoldsWhatTheCodeNeeds()
{
    QFETCH(QString, source);
    QFETCH(QStringList, linked);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, refusal);
    const ToolsKeepingTheLinkedFile keeping;
    QVERIFY(keeping.ready());
    const Bin2PokeRun::Outcome outcome =
        Convert(QStringLiteral("#include <stdint.h>\n") + source, Initial(), keeping.tools());
    const QString& report = outcome.result.report;
    QCOMPARE(outcome.status, refusal.isEmpty() ? Bin2PokeRun::Status::Converted : Bin2PokeRun::Status::Failed);
    for (const QString& piece : std::as_const(refusal))
        QVERIFY2(report.contains(piece), qPrintable(report));
    if (!refusal.isEmpty())
        return;
    QVERIFY2(!report.contains(QStringLiteral("Error")), qPrintable(report));
    const QMap<QString, qint64> symbols = keeping.symbols();
    const QString held = QStringList(symbols.keys()).join(QLatin1Char(' '));
    QCOMPARE(symbols.value(QStringLiteral("usr"), -1), qint64(0));
    for (const QString& name : std::as_const(linked))
        QVERIFY2(symbols.contains(name), qPrintable(name + QStringLiteral(" is not in: ") + held));
    for (const QString& name : std::as_const(absent))
        QVERIFY2(!symbols.contains(name), qPrintable(name + QStringLiteral(" is in: ") + held));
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
