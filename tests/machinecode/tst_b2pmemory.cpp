// C source through the real toolchain for a place in the board's memory:
// code that runs over the array, past the end of the memory or over the
// program's own lines, addresses outside the memory or that the code cannot
// run from (with the starts a refusal offers, and hand-written loads
// relative to the program counter and copies of it), code that runs from
// every even start though the link lays it out for a word boundary, and
// POKE lines longer than the board takes; the converted code runs on the
// tests' Cortex-M0. Each source is compiled once for all the starts its rows
// put it at, and the rows convert side by side.
#include "machinecode/b2psamples.h"
#include "machinecode/bin2pokerun.h"
#include "bin2pokefixture.h"
#include "startsources.h"
#include "testmain.h"
#include "thumbprocessor.h"

#include <QtTest>

namespace {

using B2PModule::OptionTexts;
using namespace Bin2PokeFixture;

// C whose usr loads 12345 relative to the program counter by hand, as naked
// assembly: the assembler lays the section out for a halfword boundary and
// warns. 14 bytes with the trailing halfwords.
const QString kNakedLoad = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"ldr r0, [pc, #4]\\n bx lr\\n nop\\n nop\\n .word 12345\\n nop\\n\");\n}\n");
// The same load in inline assembly inside a function.
const QString kInlineLoad = QStringLiteral(
    "#include <stdint.h>\nint usr(void)\n{\n    int r;\n"
    "    __asm__ volatile(\"ldr %0, [pc, #0]\\n b 1f\\n .word 12345\\n1:\" : \"=l\"(r));\n    return r;\n}\n");
// A naked load in a function after a usr of one halfword: laid out from 0 as
// the sections ask, it would start 2 bytes past a word boundary.
const QString kLoadAfterAJump = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void) { __asm__ volatile(\"b helper\"); }\n"
    "__attribute__((naked)) int helper(void)\n{\n"
    "    __asm__ volatile(\"ldr r0, [pc, #0]\\n bx lr\\n .word 12345\\n\");\n}\n");
// C whose usr copies the program counter into a register by hand and
// loads 12345 through it, as naked assembly: the word lies on a boundary
// only where the code starts on one. 12 bytes.
const QString kNakedCopy = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"mov r1, pc\\n ldr r0, [r1, #4]\\n bx lr\\n nop\\n .word 12345\\n\");\n}\n");
// The same with the program counter added to a register.
const QString kNakedAdd = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"movs r1, #2\\n add r1, pc\\n ldr r0, [r1, #0]\\n bx lr\\n .word 12345\\n\");\n}\n");
// The same with BL of the next instruction, which leaves the address after
// it in LR, and the load through a copy of LR.
const QString kCallOfTheNext = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"push {lr}\\n bl 1f\\n1: mov r1, lr\\n sub r1, #3\\n ldr r0, [r1, #12]\\n pop {pc}\\n"
    " nop\\n .word 12345\\n\");\n}\n");
// The same with a call of a helper of the code, which copies LR, the
// address after the call, adds 1 and returns: the load after the call reads
// through that copy.
const QString kCopyAfterACall = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"push {lr}\\n bl 2f\\n ldr r0, [r1, #8]\\n pop {pc}\\n2: mov r1, lr\\n add r1, #1\\n"
    " bx lr\\n .word 12345\\n\");\n}\n");
// A helper of the code that pushes LR, the address after the call, and
// takes it back from the stack into a register, adds 1 and returns: the load
// after the call reads through that register. First by POP, then by a load
// of the word LR was pushed to, then of the word beside a pushed register.
const QString kPopOfThePushedLink = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"push {lr}\\n bl 2f\\n ldr r0, [r1, #12]\\n pop {pc}\\n2: push {lr}\\n pop {r1}\\n"
    " add r1, #1\\n bx lr\\n nop\\n .word 12345\\n\");\n}\n");
const QString kLoadOfThePushedLink = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"push {lr}\\n bl 2f\\n ldr r0, [r1, #12]\\n pop {pc}\\n2: push {lr}\\n ldr r1, [sp]\\n"
    " add r1, #1\\n pop {pc}\\n nop\\n .word 12345\\n\");\n}\n");
const QString kLoadBesideAPushedRegister = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"push {lr}\\n bl 2f\\n ldr r0, [r1, #12]\\n pop {pc}\\n2: push {r4, lr}\\n"
    " ldr r1, [sp, #4]\\n add r1, #1\\n pop {r4, pc}\\n nop\\n .word 12345\\n\");\n}\n");
// The same with the word LR was pushed to loaded through a copy of SP.
const QString kLoadThroughACopyOfSp = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"push {lr}\\n bl 2f\\n ldr r0, [r1, #12]\\n pop {pc}\\n2: push {lr}\\n mov r2, sp\\n"
    " ldr r1, [r2, #0]\\n add r1, #1\\n pop {pc}\\n .word 12345\\n\");\n}\n");
// The same with the helper called by BLX at the address the USR argument
// gives (8 bytes past the start, with the Thumb bit): nothing in the code
// leads to it.
const QString kPopInAHelperCalledByAddress = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
    "    __asm__ volatile(\"push {lr}\\n blx r0\\n ldr r0, [r1, #8]\\n pop {pc}\\n push {lr}\\n pop {r1}\\n"
    " add r1, #3\\n bx lr\\n .word 12345\\n\");\n}\n");
// The copy in a function after a usr of one halfword: laid out from 0 as
// the sections ask, it would start 2 bytes past a word boundary.
const QString kCopyAfterAJump = QStringLiteral(
    "#include <stdint.h>\n__attribute__((naked)) int usr(void) { __asm__ volatile(\"b helper\"); }\n"
    "__attribute__((naked)) int helper(void)\n{\n"
    "    __asm__ volatile(\"mov r1, pc\\n ldr r0, [r1, #4]\\n bx lr\\n nop\\n .word 12345\\n\");\n}\n");
const QString kAssemblerWarning =
    QStringLiteral("Warning: section does not have enough alignment to ensure safe PC-relative loads");

// C whose one function takes about 600 bytes of code.
QString LargeFunction()
{
    QString source = QStringLiteral("#include <stdint.h>\nint usr(int v, void *mem)\n{\n");
    for (int i = 0; i < 60; ++i)
        source += QStringLiteral("    v = v * %1 + %2; v ^= v >> 3;\n").arg(i + 3).arg(i);
    return source + QStringLiteral("    return v;\n}\n");
}

// C whose one function takes about 1,000 bytes of code, with constants loaded
// relative to the program counter.
QString LargeFunctionWithConstants()
{
    QString source = QStringLiteral("#include <stdint.h>\nint usr(int v, void *mem)\n{\n");
    for (int i = 0; i < 80; ++i)
        source += QStringLiteral("    v = v * %1 + %2; v ^= v >> 3;\n").arg(100003 + 7919 * i).arg(200003 + 104729 * i);
    return source + QStringLiteral("    return v;\n}\n");
}

// The window's first options with the start address typed over.
OptionTexts At(const QString& address)
{
    OptionTexts texts = Initial();
    texts.address = address;
    return texts;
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

// A conversion refused at address, since the link laid the code out for a
// word boundary: the report says so and offers the starts offered, and no
// BASIC is made.
void VerifyRefusedAt(const Bin2PokeRun::Outcome& outcome, const QString& address, const QString& offered)
{
    const QString& report = outcome.result.report;
    QVERIFY2(report.contains(QStringLiteral("Error... The code cannot run from %1: the link laid it out for a "
                                            "start on a multiple of 4 bytes")
                                 .arg(address)),
             qPrintable(report));
    QVERIFY2(report.contains(offered), qPrintable(report));
    QVERIFY(outcome.result.basic.isEmpty());
}

// A conversion that put the code at address, where it returns what it
// means for the argument.
void VerifyRunsAt(const Bin2PokeRun::Outcome& outcome, const QString& address, quint32 argument, quint32 returned)
{
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    const QMap<qint64, quint8> memory = Poked(outcome.result.basic);
    QCOMPARE(memory.firstKey(), B2PModule::ConvIJStr(address));
    QCOMPARE(ThumbProcessor::Run(memory, argument), std::optional<quint32>(returned));
}

} // namespace

class TestB2PMemory : public QObject {
    Q_OBJECT
private slots:
    void codeMustFitTheBoardsMemory_data();
    void codeMustFitTheBoardsMemory();
    void codeStartsWhereItCanRun_data();
    void codeStartsWhereItCanRun();
    void handWrittenLoadsRunFromAWordBoundary_data();
    void handWrittenLoadsRunFromAWordBoundary();
    void handWrittenCopiesOfTheProgramCounterRunFromAWordBoundary_data();
    void handWrittenCopiesOfTheProgramCounterRunFromAWordBoundary();
    void codeThatKeepsLrOnTheStackRunsFromEveryEvenStart_data();
    void codeThatKeepsLrOnTheStackRunsFromEveryEvenStart();
    void codeThatReadsNothingOfWhereItLiesRunsFromEveryEvenStart_data();
    void codeThatReadsNothingOfWhereItLiesRunsFromEveryEvenStart();
    void copiesOfLrThroughTheStackRunOnlyFromAWordBoundary_data();
    void copiesOfLrThroughTheStackRunOnlyFromAWordBoundary();
    void aLoadOfTheStackTheCheckCannotPlaceIsNamed_data();
    void aLoadOfTheStackTheCheckCannotPlaceIsNamed();
    void offeredStartsAreWhereTheCodeConverts_data();
    void offeredStartsAreWhereTheCodeConverts();
    void linesTheBoardCannotTakeAreReported();

private:
    // A row of a table whose first columns are the source and the start
    // address, its conversion asked for.
    QTestData& newRow(const char* name, const QString& source, const QString& address);

    SharedCode mConversions;
};

QTestData& TestB2PMemory::newRow(const char* name, const QString& source, const QString& address)
{
    mConversions.start(source, At(address));
    return QTest::newRow(name) << source << address;
}

void TestB2PMemory::codeMustFitTheBoardsMemory_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QStringList>("message");  // its pieces, around the code's size
    newRow("small code at #700", B2PSamples::Sample(0), "0x700") << true << QStringList();
    newRow("large code at #700 runs over the array", LargeFunction(), "0x700") << true
        << QStringList{"bytes from #700 run to #",
                       ", over the array [0] to [101] at #800: from #700 there is room for 256 bytes."};
    newRow("large code at #F00 runs past the end", LargeFunction(), "#F00") << false
        << QStringList{"bytes from #F00 run past the end of the board's memory at #FFF: from #F00 it holds 256 bytes."};
    newRow("small code at #C10 over the program's own lines", B2PSamples::Sample(0), "#C10") << true
        << QStringList{"The code at #C10 to #", " would overwrite the BASIC program's own lines at #C00 to #",
                       " in the program: choose another address."};
    newRow("address beyond any number", B2PSamples::Sample(0), "#7FFFFFFFFFFFFFFF") << false
        << QStringList{"The start address #7FFFFFFFFFFFFFFF is outside the board's memory (#700 to #FFF)."};
    newRow("address of the built-in characters", B2PSamples::Sample(0), "#600") << false
        << QStringList{"The start address #600 is outside the board's memory (#700 to #FFF)."};
}

void TestB2PMemory::codeMustFitTheBoardsMemory()
{
    QFETCH(QString, address);
    QFETCH(QString, source);
    QFETCH(bool, converted);
    QFETCH(QStringList, message);
    const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(address));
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
    // A call that only returns through LR: no copy of it reads the code.
    const QString call = QStringLiteral("#include <stdint.h>\nstatic __attribute__((noinline)) int twice(int v) "
                                        "{ return v + v; }\nint usr(int v) { return twice(v) + 1; }\n");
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
    newRow("a constant at #700", constant, "#700") << QStringList() << qint64(12345);
    newRow("a constant at #704", constant, "0x704") << QStringList() << qint64(12345);
    newRow("a constant at #702", constant, "#702") << unaligned("#702", "#700 or #704") << qint64(-1);
    newRow("a constant at #C02", constant, "#C02") << unaligned("#C02", "#C00 or #C04") << qint64(-1);
    newRow("a product at #700", product, "#700") << QStringList() << qint64(40000);
    newRow("a product at #706", product, "#706") << unaligned("#706", "#704 or #708") << qint64(-1);
    newRow("halfwords at #702", halfwords, "#702") << QStringList() << qint64(-1);
    newRow("a call at #702", call, "#702") << QStringList() << qint64(-1);
    newRow("a constant at #701", constant, "#701")
        << QStringList{"Error... The code cannot run from #701: the board's processor runs code only from an even "
                       "address, and the link laid this code out for a start on a multiple of 4 bytes",
                       "Choose #700 or #704."}
        << qint64(-1);
    newRow("halfwords at #F01", halfwords, "#F01") << odd("#F01", "#F00 or #F02") << qint64(-1);
    newRow("halfwords at the last byte", halfwords, "#FFF")
        << QStringList{"bytes from #FFF run past the end of the board's memory at #FFF: from #FFF it holds 1 bytes."}
        << qint64(-1);
}

void TestB2PMemory::codeStartsWhereItCanRun()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QStringList, refusal);
    QFETCH(qint64, constant);
    const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(address));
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

// A load relative to the program counter written by hand reads the word the
// assembler meant only when its section starts on a word boundary: the
// assembler warns, the warning shows in the report, the link puts the
// section on a word boundary and the code runs only from a multiple of 4.
void TestB2PMemory::handWrittenLoadsRunFromAWordBoundary_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("offered");   // what a refusal offers; empty when the code converts
    QTest::addColumn<qint64>("constant");  // what its first constant load reads
    newRow("naked at #700", kNakedLoad, "#700") << QString() << qint64(12345);
    newRow("naked at #704", kNakedLoad, "#704") << QString() << qint64(12345);
    newRow("naked at #702", kNakedLoad, "#702") << "Choose #700 or #704." << qint64(-1);
    newRow("naked at #C0A", kNakedLoad, "#C0A") << "Choose #C08 or #C0C." << qint64(-1);
    newRow("inline at #700", kInlineLoad, "#700") << QString() << qint64(12345);
    newRow("inline at #706", kInlineLoad, "#706") << "Choose #704 or #708." << qint64(-1);
    newRow("after a jump at #700", kLoadAfterAJump, "#700") << QString() << qint64(12345);
    newRow("after a jump at #704", kLoadAfterAJump, "#704") << QString() << qint64(12345);
    newRow("after a jump at #702", kLoadAfterAJump, "#702") << "Choose #700 or #704." << qint64(-1);
}

void TestB2PMemory::handWrittenLoadsRunFromAWordBoundary()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QString, offered);
    QFETCH(qint64, constant);
    const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(address));
    const QString& report = outcome.result.report;
    QCOMPARE(outcome.status, offered.isEmpty() ? Bin2PokeRun::Status::Converted : Bin2PokeRun::Status::Failed);
    if (offered.isEmpty()) {
        const QMap<qint64, quint8> memory = Poked(outcome.result.basic);
        QCOMPARE(memory.firstKey(), B2PModule::ConvIJStr(address));
        QCOMPARE(FirstConstant(memory), constant);
    } else {
        VerifyRefusedAt(outcome, address, offered);
    }
    QVERIFY2(report.contains(kAssemblerWarning), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("loads relative to the program counter (ldr r0, [pc, #")),
             qPrintable(report));
}

// A word that code written by hand reads through a copy of the program
// counter lies on a word boundary only when the code starts as it was laid
// out: the report names the copy, the link puts the section on a word
// boundary and the code runs only from a multiple of 4. Elsewhere the load
// would fault on the board.
void TestB2PMemory::handWrittenCopiesOfTheProgramCounterRunFromAWordBoundary_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("offered");  // what a refusal offers; empty when the code converts
    QTest::addColumn<QString>("copy");     // the copy the report names
    const QString mov = QStringLiteral("mov r1, pc");
    const QString add = QStringLiteral("add r1, pc");
    const QString call = QStringLiteral("bl 6 <usr+0x6>; mov r1, lr");
    const QString linkCopy = QStringLiteral("mov r1, lr");
    newRow("a copy at #700", kNakedCopy, "#700") << QString() << mov;
    newRow("a copy at #704", kNakedCopy, "#704") << QString() << mov;
    newRow("a copy at #702", kNakedCopy, "#702") << "Choose #700 or #704." << mov;
    newRow("a copy at #706", kNakedCopy, "#706") << "Choose #704 or #708." << mov;
    newRow("a copy at #C02", kNakedCopy, "#C02") << "Choose #C00 or #C04." << mov;
    newRow("a copy at #FF2", kNakedCopy, "#FF2") << "Choose #FF0 or #FF4." << mov;
    newRow("an addition at #700", kNakedAdd, "#700") << QString() << add;
    newRow("an addition at #702", kNakedAdd, "#702") << "Choose #700 or #704." << add;
    newRow("a call of the next at #700", kCallOfTheNext, "#700") << QString() << call;
    newRow("a call of the next at #702", kCallOfTheNext, "#702") << "Choose #700 or #704." << call;
    newRow("a copy of LR after a call at #700", kCopyAfterACall, "#700") << QString() << linkCopy;
    newRow("a copy of LR after a call at #702", kCopyAfterACall, "#702") << "Choose #700 or #704." << linkCopy;
    newRow("a copy of LR after a call at #706", kCopyAfterACall, "#706") << "Choose #704 or #708." << linkCopy;
    newRow("a copy of LR after a call at #C02", kCopyAfterACall, "#C02") << "Choose #C00 or #C04." << linkCopy;
    const QString pop = QStringLiteral("pop {r1}");
    newRow("a pop of the pushed LR at #700", kPopOfThePushedLink, "#700") << QString() << pop;
    newRow("a pop of the pushed LR at #702", kPopOfThePushedLink, "#702") << "Choose #700 or #704." << pop;
    newRow("a pop of the pushed LR at #706", kPopOfThePushedLink, "#706") << "Choose #704 or #708." << pop;
    newRow("a pop of the pushed LR at #C02", kPopOfThePushedLink, "#C02") << "Choose #C00 or #C04." << pop;
    const QString load = QStringLiteral("ldr r1, [sp, #0]");
    newRow("a load of the pushed LR at #704", kLoadOfThePushedLink, "#704") << QString() << load;
    newRow("a load of the pushed LR at #702", kLoadOfThePushedLink, "#702") << "Choose #700 or #704." << load;
    const QString beside = QStringLiteral("ldr r1, [sp, #4]");
    newRow("a load beside a pushed register at #700", kLoadBesideAPushedRegister, "#700") << QString() << beside;
    newRow("a load beside a pushed register at #C02", kLoadBesideAPushedRegister, "#C02")
        << "Choose #C00 or #C04." << beside;
    const QString throughSp = QStringLiteral("ldr r1, [r2, #0]");
    newRow("a load through a copy of SP at #700", kLoadThroughACopyOfSp, "#700") << QString() << throughSp;
    newRow("a load through a copy of SP at #702", kLoadThroughACopyOfSp, "#702") << "Choose #700 or #704." << throughSp;
    newRow("a pop in a helper called by address at #700", kPopInAHelperCalledByAddress, "#700")
        << QString() << pop;
    newRow("a pop in a helper called by address at #702", kPopInAHelperCalledByAddress, "#702")
        << "Choose #700 or #704." << pop;
    newRow("after a jump at #700", kCopyAfterAJump, "#700") << QString() << mov;
    newRow("after a jump at #702", kCopyAfterAJump, "#702") << "Choose #700 or #704." << mov;
}

void TestB2PMemory::handWrittenCopiesOfTheProgramCounterRunFromAWordBoundary()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QString, offered);
    QFETCH(QString, copy);
    const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(address));
    const QString& report = outcome.result.report;
    QVERIFY2(report.contains(QStringLiteral("copies the program counter into a register (%1)").arg(copy)),
             qPrintable(report));
    QCOMPARE(outcome.status, offered.isEmpty() ? Bin2PokeRun::Status::Converted : Bin2PokeRun::Status::Failed);
    if (offered.isEmpty()) {
        const QMap<qint64, quint8> memory = Poked(outcome.result.basic);
        QCOMPARE(memory.firstKey(), B2PModule::ConvIJStr(address));
        // The one source that calls the address its argument gives keeps its
        // helper 8 bytes past its start; the others do not read it.
        const quint32 helper = quint32(memory.firstKey() + 8) | 1;
        QCOMPARE(ThumbProcessor::Run(memory, helper), std::optional<quint32>(12345));
    } else {
        VerifyRefusedAt(outcome, address, offered);
    }
}

// Code that pushes LR and reads other words of the stack, or LR's word once
// written over, needs no word boundary: compiled C whose functions call one
// another (a prologue that pushes LR and an epilogue that pops it into PC,
// locals and a fifth argument on the stack, recursion, an array of variable
// length) and hand-written code
// convert at any even start and return there what they return from a word
// boundary.
void TestB2PMemory::codeThatKeepsLrOnTheStackRunsFromEveryEvenStart_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<quint32>("argument");
    QTest::addColumn<quint32>("returned");
    const QString call = QStringLiteral("#include <stdint.h>\nstatic __attribute__((noinline)) int twice(int v) "
                                        "{ return v + v; }\nint usr(int v) { return twice(v) + 1; }\n");
    const QString frames = QStringLiteral(
        "#include <stdint.h>\nstatic __attribute__((noinline)) int sum5(int a, int b, int c, int d, int e)\n"
        "{ return a + b * 2 + c * 3 + d * 4 + e * 5; }\n"
        "static __attribute__((noinline)) void fill(int *p, int n, int v) { for (int i = 0; i < n; i++) p[i] = v + i; }\n"
        "int usr(int v)\n{\n    int buffer[4];\n    fill(buffer, 4, v);\n"
        "    return sum5(buffer[0], buffer[1], buffer[2], buffer[3], v);\n}\n");
    const QString recursion = QStringLiteral(
        "#include <stdint.h>\nstatic int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }\n"
        "int usr(int v) { return fib(v); }\n");
    const QString variableLength = QStringLiteral(
        "#include <stdint.h>\nstatic __attribute__((noinline)) int triple(int v) { return v * 3; }\n"
        "int usr(int n)\n{\n    int a[n];\n    for (int i = 0; i < n; i++) a[i] = triple(i);\n"
        "    int s = 0;\n    for (int i = 0; i < n; i++) s += a[i];\n    return s;\n}\n");
    // usr loads and pops the word it pushed beside LR's; the helper pops a
    // word written over LR's with its own 0.
    const QString beside = QStringLiteral(
        "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
        "    __asm__ volatile(\"push {lr}\\n mov r0, #5\\n push {r0}\\n bl 2f\\n ldr r0, [sp, #0]\\n pop {r1}\\n"
        " pop {pc}\\n2: push {lr}\\n mov r1, #0\\n str r1, [sp, #0]\\n pop {r1}\\n bx lr\\n\");\n}\n");
    for (const char* address : {"#700", "#702", "#C02"}) {
        const auto row = [&](const char* name, const QString& source, quint32 argument, quint32 returned) {
            newRow(QByteArray(name).append(" at ").append(address).constData(), source, QLatin1String(address))
                << argument << returned;
        };
        row("a call", call, 3, 7);
        row("locals and a fifth argument", frames, 3, 65);
        row("recursion", recursion, 10, 55);
        row("an array of variable length", variableLength, 5, 30);
        row("words beside LR's", beside, 0, 5);
    }
}

void TestB2PMemory::codeThatKeepsLrOnTheStackRunsFromEveryEvenStart()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(quint32, argument);
    QFETCH(quint32, returned);
    VerifyRunsAt(mConversions.take(source, At(address)), address, argument, returned);
}

// C that reads nothing of where it lies converts at every even start and
// returns there what it means, though the link lays parts of it out for a
// word boundary or it returns through LR's word popped into a register. A
// load the check cannot place (the variadic function's walk through its
// arguments) is no news in compiled C.
void TestB2PMemory::codeThatReadsNothingOfWhereItLiesRunsFromEveryEvenStart_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<quint32>("argument");
    QTest::addColumn<quint32>("returned");
    for (const StartSources::Source& source : StartSources::ReadingNothingOfWhereItLies()) {
        for (const char* address : {"#700", "#702", "#706", "#C02", "#E0A"}) {
            newRow(QByteArray(source.name).append(" at ").append(address).constData(), source.text,
                   QLatin1String(address))
                << source.argument << source.returned;
        }
    }
}

void TestB2PMemory::codeThatReadsNothingOfWhereItLiesRunsFromEveryEvenStart()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(quint32, argument);
    QFETCH(quint32, returned);
    const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(address));
    QVERIFY2(!outcome.result.report.contains(QStringLiteral("program counter")), qPrintable(outcome.result.report));
    QVERIFY2(!outcome.result.report.contains(QStringLiteral("is not checked")), qPrintable(outcome.result.report));
    VerifyRunsAt(outcome, address, argument, returned);
}

// A copy of LR that code takes from the stack, by whatever road the check
// follows, and reads a word through (or clears low bits of) runs as it
// means only from a multiple of 4: elsewhere the conversion is refused,
// naming the copy and offering the starts around, and the code of a start
// offered, moved to the start refused, faults or returns another value.
void TestB2PMemory::copiesOfLrThroughTheStackRunOnlyFromAWordBoundary_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<quint32>("returned");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("copy");     // the copy the report names
    QTest::addColumn<QString>("offered");  // what a refusal offers; empty when the code converts
    const QList<std::pair<const char*, const char*>> starts{
        {"#700", ""}, {"#704", ""}, {"#702", "#700 or #704"}, {"#706", "#704 or #708"}, {"#C02", "#C00 or #C04"},
        {"#E0A", "#E08 or #E0C"}};
    for (const StartSources::Source& source : StartSources::CopyingLrThroughTheStack()) {
        for (const auto& [address, offered] : starts) {
            newRow(QByteArray(source.name).append(" at ").append(address).constData(), source.text,
                   QLatin1String(address))
                << source.returned << source.function << source.named
                << (*offered ? QStringLiteral("Choose %1.").arg(QLatin1String(offered)) : QString());
        }
    }
}

void TestB2PMemory::copiesOfLrThroughTheStackRunOnlyFromAWordBoundary()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(quint32, returned);
    QFETCH(QString, function);
    QFETCH(QString, copy);
    QFETCH(QString, offered);
    const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(address));
    QCOMPARE(outcome.status, offered.isEmpty() ? Bin2PokeRun::Status::Converted : Bin2PokeRun::Status::Failed);
    if (offered.isEmpty()) {
        const QMap<qint64, quint8> memory = Poked(outcome.result.basic);
        QCOMPARE(memory.firstKey(), B2PModule::ConvIJStr(address));
        QCOMPARE(ThumbProcessor::Run(memory), std::optional<quint32>(returned));
        return;
    }
    VerifyRefusedAt(outcome, address, offered);
    QVERIFY2(outcome.result.report.contains(
                 QStringLiteral("would read the wrong words or fault: %1 copies the program counter into a "
                                "register (%2)")
                     .arg(function, copy)),
             qPrintable(outcome.result.report));
    const QString start = Offered(outcome.result.report).first();
    const QMap<qint64, quint8> there = Poked(mConversions.take(source, At(start)).result.basic);
    QCOMPARE(ThumbProcessor::Run(there), std::optional<quint32>(returned));
    QVERIFY(ThumbProcessor::Run(Moved(there, B2PModule::ConvIJStr(address))) != std::optional<quint32>(returned));
}

// A load of the stack whose word the check cannot tell (here through an
// address a call handed back) is taken to read none of LR's value: where
// that matters, from a start off a word boundary, the report names it, and
// there the code, which does read LR's word through it, faults.
void TestB2PMemory::aLoadOfTheStackTheCheckCannotPlaceIsNamed_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("named");
    const StartSources::Source source = StartSources::ReadingLrThroughAnAddressACallGaveBack();
    const QList<std::pair<const char*, bool>> starts{
        {"#700", false}, {"#C00", false}, {"#702", true}, {"#706", true}, {"#E0A", true}};
    for (const auto& [address, named] : starts)
        newRow(address, source.text, QLatin1String(address)) << named;
}

void TestB2PMemory::aLoadOfTheStackTheCheckCannotPlaceIsNamed()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(bool, named);
    const StartSources::Source load = StartSources::ReadingLrThroughAnAddressACallGaveBack();
    const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(address));
    const QString& report = outcome.result.report;
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(report));
    QCOMPARE(report.contains(QStringLiteral("From %1 a return address copied from the stack into a register would "
                                            "give another address than from a multiple of 4 bytes. Which words of "
                                            "the stack these loads read is not checked, and they are taken to read "
                                            "none: usr (%2).")
                                 .arg(address, load.named)),
             named);
    QCOMPARE(report.contains(QStringLiteral("is not checked")), named);
    const std::optional<quint32> returned = ThumbProcessor::Run(Poked(outcome.result.basic));
    QCOMPARE(returned == std::optional<quint32>(load.returned), !named);
}

// A refusal offers only starts from which the same code converts: in the
// board's memory, with room for the whole code, on the alignment the link
// laid it out for.
void TestB2PMemory::offeredStartsAreWhereTheCodeConverts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("offered");
    // The starts a row expects to be offered convert side by side with the
    // rows; what the report offers is compared with them first.
    const auto row = [this](const char* name, const QString& source, const char* address, const QStringList& offered) {
        newRow(name, source, QLatin1String(address)) << offered;
        for (const QString& start : offered)
            mConversions.start(source, At(start));
    };
    const QString constant = QStringLiteral("#include <stdint.h>\nint usr(void) { return 12345; }\n");
    row("the C sample at #701", B2PSamples::Sample(0), "#701", {"#700", "#702"});
    row("a constant at #701", constant, "#701", {"#700", "#704"});
    row("a constant at #703", constant, "#703", {"#700", "#704"});
    row("14 bytes at #FF2 up to the last byte", kNakedLoad, "#FF2", {"#FF0"});
    row("the C sample at the last byte", B2PSamples::Sample(0), "#FFF", {});
    row("large code at #E02", LargeFunctionWithConstants(), "#E02", {});
    row("large code at #C02", LargeFunctionWithConstants(), "#C02", {});
}

void TestB2PMemory::offeredStartsAreWhereTheCodeConverts()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QStringList, offered);
    const Bin2PokeRun::Outcome refused = mConversions.take(source, At(address));
    QVERIFY2(refused.status == Bin2PokeRun::Status::Failed, qPrintable(refused.result.report));
    QVERIFY2(refused.result.report.contains(QStringLiteral("Error... ")), qPrintable(refused.result.report));
    QCOMPARE(Offered(refused.result.report), offered);
    for (const QString& start : std::as_const(offered)) {
        const Bin2PokeRun::Outcome outcome = mConversions.take(source, At(start));
        QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(start + ": " + outcome.result.report));
    }
}

void TestB2PMemory::linesTheBoardCannotTakeAreReported()
{
    OptionTexts texts = Initial();
    texts.address = QStringLiteral("#900");
    texts.form = B2PModule::kBin;
    texts.perLine = QStringLiteral("40");
    const Bin2PokeRun::Outcome outcome = mConversions.take(LargeFunction(), texts);
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    QVERIFY2(outcome.result.report.contains(QStringLiteral(
                 "The BASIC program: Lines longer than the 200 characters the board takes in a typed line: ")),
             qPrintable(outcome.result.report));
    QVERIFY(outcome.result.report.contains(QStringLiteral("the first, line 10, has 411 characters")));
    QVERIFY(outcome.result.report.contains(QStringLiteral("The BASE16 loader: The program takes ")));
}

HALVICK_TEST_GUILESS_MAIN(TestB2PMemory)
#include "tst_b2pmemory.moc"
