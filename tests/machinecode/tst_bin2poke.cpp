// C source through the real toolchain (arm-none-eabi-gcc, objdump, objcopy)
// and our bin2poke script under python3, run without a shell.
#include "machinecode/b2psamples.h"
#include "machinecode/bin2pokerun.h"
#include "machinecode/latteasm.h"
#include "machinecode/linkfailure.h"
#include "bin2pokefixture.h"
#include "buildpaths.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using B2PModule::OptionTexts;
using namespace Bin2PokeFixture;

} // namespace

// Each test passes C source through Convert() and judges the Outcome it gets back: the status, the
// report and the BASIC text. Commands() takes the command lines out of the report, so their number
// tells how far a run came. A full conversion has six, ending with objdump -r -t, objcopy and the
// script at indexes 3, 4 and 5. A run that fails in a tool stops there and leaves fewer. The tests
// share no members, and those that need other tools change their own copy of the Tools value.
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
};

void TestBin2Poke::cSampleConvertsThroughTheToolchain()
{
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0));
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    const QStringList commands = Commands(outcome.result.report);
    // QCOMPARE leaves the test function when it fails, so the indexes up to 5 below are reached
    // only when six commands are there.
    QCOMPARE(commands.size(), 6);
    QVERIFY(commands[0].contains(QStringLiteral("arm-none-eabi-gcc -c -mthumb -mcpu=cortex-m0")));
    QVERIFY(commands[1].contains(QStringLiteral("arm-none-eabi-objdump -h -t -d")));
    QVERIFY(commands[3].contains(QStringLiteral("arm-none-eabi-objdump -r -t")));
    QVERIFY(commands[4].contains(QStringLiteral("arm-none-eabi-objcopy -O binary")));
    // The BASIC below must agree with these options: -a 0x700 becomes the address in POKE#700, -s
    // 10 the first line number and -o hex the # before each byte.
    QVERIFY(commands[5].contains(QStringLiteral("bin2poke.py -a 0x700 -s 10 -d 10 -o hex -c 16")));
    QVERIFY(!outcome.result.report.contains(QStringLiteral("Error")));
    const QString basic = outcome.result.basic;
    // The low byte is stored first, so a halfword such as 4770 ends the listing as #70,#47.
    QVERIFY2(basic.startsWith(QStringLiteral("10 POKE#700,")), qPrintable(basic));
    // The function returns with BX LR, the halfword 4770.
    QVERIFY2(basic.endsWith(QStringLiteral(",#70,#47")), qPrintable(basic));
    QVERIFY(outcome.result.base16.startsWith(QStringLiteral("1 A=\"")));
    QVERIFY(outcome.result.base16.contains(QStringLiteral("FORI=#700TO#")));
}

void TestBin2Poke::workFilesStayOutOfTheScriptFolder()
{
    // The names of the files directly in the script's folder are taken before the run and compared
    // afterwards, so a source, object or binary file left there by the conversion makes the lists
    // differ.
    const QStringList before = QDir(BuildPaths::Bin2Poke()).entryList(QDir::Files);
    QCOMPARE(Convert(B2PSamples::Sample(0)).status, Bin2PokeRun::Status::Converted);
    QCOMPARE(QDir(BuildPaths::Bin2Poke()).entryList(QDir::Files), before);
}

void TestBin2Poke::latteAndLetTargets()
{
    OptionTexts texts = Initial();
    // None of the numbers in the LATTE command below is 2: the script still gets -c 16, so this
    // text has no effect for that target.
    texts.perLine = QStringLiteral("2");
    const Bin2PokeRun::Outcome latte = Convert(B2PSamples::Sample(0), texts, Shipped(), B2PModule::kIchigoLatte);
    QVERIFY2(latte.status == Bin2PokeRun::Status::Converted, qPrintable(latte.result.report));
    QVERIFY(Commands(latte.result.report)[5].contains(QStringLiteral("-a 0x700 -s 1 -d 1 -o dec -c 16")));
    QVERIFY(latte.result.basic.startsWith(QStringLiteral("function asm(){\n  var a=mem(\" \");\n  mem(a,")));
    // The LATTE target fills only the basic text and leaves base16 empty, while the default target
    // fills both.
    QVERIFY(latte.result.base16.isEmpty());

    // Address 0 selects the LET form, which counts from array element 0. The base16 loader needs a
    // real memory address instead, and its loop starts at #800, where the array lies.
    texts.address = QStringLiteral("0");
    const Bin2PokeRun::Outcome let = Convert(B2PSamples::Sample(0), texts);
    QVERIFY2(let.status == Bin2PokeRun::Status::Converted, qPrintable(let.result.report));
    QVERIFY2(let.result.basic.startsWith(QStringLiteral("10 LET[0],#")), qPrintable(let.result.basic));
    QVERIFY(let.result.base16.contains(QStringLiteral("FORI=#800TO#")));
}

void TestBin2Poke::callsAndLibraryHelpersAreLinked()
{
    // The source needs two kinds of linking: twice() is called before it is defined, and the
    // Cortex-M0 has no divide instruction, so the division by 3 is left to a helper from the
    // compiler's library.
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral(
        "#include <stdint.h>\n"
        "int16_t twice(int16_t v);\n"
        "int16_t usr_divide(int16_t val, void *mem) { return twice(val) / 3; }\n"
        "int16_t twice(int16_t v) { return v * 2; }\n"));
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    // With 16 bytes per line the second line starts at 0x700 + 16 = 0x710, so its presence shows
    // that the result is longer than 16 bytes.
    QVERIFY(outcome.result.basic.contains(QStringLiteral("POKE#710,")));
}

void TestBin2Poke::compilerErrorsAreShown()
{
    // The parameter list is never closed, so the compiler, the first command, fails and no later
    // command is run.
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral("#include <stdint.h>\nint f( {\n"));
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QCOMPARE(Commands(outcome.result.report).size(), 1);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("\nError...1:")), qPrintable(outcome.result.report));
    QVERIFY(outcome.result.report.contains(QStringLiteral("error")));
    // A failed run hands out no BASIC, not even a partial listing.
    QVERIFY(outcome.result.basic.isEmpty());
}

void TestBin2Poke::undefinedFunctionsAreShown()
{
    // missing() is declared but not defined, so the source compiles and the fault only comes out
    // at the third command, with the linker's own words in the report.
    const Bin2PokeRun::Outcome outcome =
        Convert(QStringLiteral("#include <stdint.h>\nint missing(int);\nint f(int v) { return missing(v); }\n"));
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QCOMPARE(Commands(outcome.result.report).size(), 3);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("undefined reference")), qPrintable(outcome.result.report));
}

// Explain() gets the linker's text directly, so this test needs neither the toolchain nor a
// machine without the library.
void TestBin2Poke::aMissingCLibraryIsNamed()
{
    // What the linker says when libnewlib-arm-none-eabi is not installed.
    const QString said = LinkFailure::Explain(
        QStringLiteral("/usr/lib/gcc/arm-none-eabi/12.2.1/../../../arm-none-eabi/bin/ld: cannot find -lc: No such "
                       "file or directory\ncollect2: error: ld returned 1 exit status\n"),
        {}, {});
    // The whole text is compared: the answer replaces the linker's lines and is not added to them.
    QCOMPARE(said, QStringLiteral("The C library for the board (libc) is not installed: install the Debian package "
                                  "libnewlib-arm-none-eabi."));
}

void TestBin2Poke::fixedAddressesAreRefused()
{
    // The index depends on i, so the compiler has to keep the table and refer to it by address.
    // The mask limits the index to 0..7, within the nine elements.
    const Bin2PokeRun::Outcome outcome = Convert(QStringLiteral(
        "#include <stdint.h>\nstatic const uint8_t table[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};\n"
        "int f(int i) { return table[i & 7]; }\n"));
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    // The fourth command, objdump -r -t, is the last one. The refusal comes before objcopy and the
    // script, so no bytes are taken from code that would depend on where it is placed.
    QCOMPARE(Commands(outcome.result.report).size(), 4);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("f uses the address of a string, static data or a jump within the code")),
             qPrintable(outcome.result.report));
    QVERIFY(outcome.result.basic.isEmpty());
}

void TestBin2Poke::missingToolsNameTheirPackage_data()
{
    // armMissing chooses the folder to be replaced. The expected texts stop at "in" because the
    // path after it is a temporary folder that differs from run to run.
    QTest::addColumn<bool>("armMissing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("compiler") << true << "arm-none-eabi-gcc is not found in";
    QTest::newRow("python") << false << "python3 is not found in";
}

void TestBin2Poke::missingToolsNameTheirPackage()
{
    QFETCH(bool, armMissing);
    QFETCH(QString, expected);
    // An existing but empty folder stands in for the missing tool, so the test works on a machine
    // that has both packages installed.
    QTemporaryDir empty;
    Bin2PokeRun::Tools tools = Shipped();
    (armMissing ? tools.armNoneFolder : tools.pythonFolder) = empty.path();
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), Initial(), tools);
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QVERIFY2(outcome.result.report.contains(expected), qPrintable(outcome.result.report));
    QVERIFY(outcome.result.report.contains(armMissing ? QStringLiteral("Debian package gcc-arm-none-eabi")
                                                      : QStringLiteral("Debian package python3")));
    // No command may have run in either row. Even python3, which is needed only for the last step,
    // is looked for before the compiler starts.
    QVERIFY(Commands(outcome.result.report).isEmpty());
}

void TestBin2Poke::missingScriptFolder()
{
    // Two ways to have no script are tried: a folder that exists without bin2poke.py in it, and an
    // empty path. Both give NoBin2Poke, a status of its own apart from Failed.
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
    // Only the leading number of a typed text is used: "5; rm -rf ~" gives 5 and "#800 x" gives
    // 0x800. The 0 and the "--help" both end up as 1.
    const OptionTexts typed{QStringLiteral("5; rm -rf ~"), QStringLiteral("0"), QStringLiteral("#800 x"),
                            B2PModule::kBin, QStringLiteral("--help")};
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), typed);
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    // The blank after "-c 1" is part of the check, since "-c 16" would match without it.
    QVERIFY2(Commands(outcome.result.report)[5].contains(QStringLiteral("-a 0x800 -s 5 -d 1 -o bin -c 1 ")),
             qPrintable(outcome.result.report));
    QVERIFY(outcome.result.basic.startsWith(QStringLiteral("5 POKE#800,`")));
}

void TestBin2Poke::negativeAddressRunsNothing()
{
    OptionTexts texts = Initial();
    // The text is a readable number but out of range, so the run is refused with a message before
    // the first tool starts.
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
    // The limit lies below the 30 s of sleep, so passing proves that the wait was cut short. It
    // also leaves time for the compiler steps that run first.
    QVERIFY(timer.elapsed() < 20000);
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QVERIFY2(outcome.result.report.contains(QStringLiteral("did not finish within 1 s and was stopped")),
             qPrintable(outcome.result.report));
}

void TestBin2Poke::foldersWithBlanks()
{
    QTemporaryDir base;
    // The folder name holds a blank, a semicolon and a $() expression, each of which a shell would
    // act on. Handed over as one argument it is just a name.
    const QString folder = base.filePath(QStringLiteral("my tools; $(touch hacked)"));
    QVERIFY(QDir().mkpath(folder));
    // The script is copied because the folder must hold bin2poke.py to be accepted.
    QVERIFY(QFile::copy(QDir(BuildPaths::Bin2Poke()).filePath(QStringLiteral("bin2poke.py")),
                        QDir(folder).filePath(QStringLiteral("bin2poke.py"))));
    Bin2PokeRun::Tools tools;
    tools.bin2pokeFolder = folder;
    const Bin2PokeRun::Outcome outcome = Convert(B2PSamples::Sample(0), Initial(), tools);
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("hacked"))));
    // In the report the path stands in double quotes, so a name with blanks still reads as one
    // argument.
    QVERIFY(Commands(outcome.result.report)[5].contains(QLatin1Char('"') + folder));
}

// The moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
HALVICK_TEST_GUILESS_MAIN(TestBin2Poke)
#include "tst_bin2poke.moc"
