// Which function of the C source comes first in the image, where USR jumps:
// usr whatever its linkage, or the one function there is; and the sources
// where that cannot be told or done, refused by name. Checked on the real
// cross compiler's symbol table; the rows' conversions run side by side.
#include "bin2pokefixture.h"
#include "testmain.h"

#include <QtTest>

using namespace Bin2PokeFixture;

// Each data function builds the table for the test of the same name and, while adding a row,
// starts that row's conversion in mConversions. Qt Test runs the data function before the first
// row, so the conversions are under way together when the test takes their results one by one. The
// source text is what ties a take to its start, so both must build the same string. One table
// expects a chosen function at offset 0 of the linked code, the other a refusal with its message.
class TestB2PEntry : public QObject {
    Q_OBJECT
private slots:
    void theFunctionUsrRunsComesFirst_data();
    void theFunctionUsrRunsComesFirst();
    void anUnclearFunctionForUsrIsRefused_data();
    void anUnclearFunctionForUsrIsRefused();

private:
    SideBySide mConversions;
};

namespace {
// Every source begins with it.
const QString kIntTypes = QStringLiteral("#include <stdint.h>\n");
}

void TestB2PEntry::theFunctionUsrRunsComesFirst_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("entry");  // the function placed at the code's first byte
    // Puts in the source column and hands the row back, so that the expected name streamed after
    // it fills the second column. The linked file is kept because the test looks the name up in
    // its symbols.
    const auto newRow = [this](const char* name, const QString& source) -> QTestData& {
        mConversions.start(kIntTypes + source, SideBySide::Tools::KeepingTheLinkedFile);
        return QTest::newRow(name) << source;
    };
    // Its body adds to the argument, so it cannot begin with the MOVS R0,#99 that the test looks
    // for: a helper placed first shows in the BASIC line.
    const QString helper = QStringLiteral("int helper(int v) { return v + 17; }\n");
    newRow("helper defined before usr", helper + "int usr(int v, void *mem) { return 99; }\n") << "usr";
    newRow("two helpers before usr_main",
           "int a(void) { return 17; }\nint b(void) { return 18; }\nint usr_main(int v, void *mem) { return 99; }\n")
        << "usr_main";
    newRow("USR in capitals after a static helper",
           "static int h(int v) { return v + 17; }\nint seventeen(int v) { return h(v); }\n"
           "int USR(int v, void *mem) { return 99; }\n") << "USR";
    newRow("an extern usr after a global helper", helper + "extern int usr(int v, void *mem) { return 99; }\n")
        << "usr";
    // Nothing calls this usr and it is static, so an optimising compiler may drop it; the row
    // expects it kept and placed before a helper that is global.
    newRow("a static usr after a global helper", helper + "static int usr(int v, void *mem) { return 99; }\n") << "usr";
    newRow("a static usr before a global helper", "static int usr(int v, void *mem) { return 99; }\n" + helper)
        << "usr";
    newRow("a static inline usr after a global helper",
           helper + "static inline int usr(int v, void *mem) { return 99; }\n") << "usr";
    // With two helpers beside it, falling back on the one function there is could not give an
    // answer either: usr itself must survive.
    newRow("a static inline usr after two global helpers",
           helper + "int other(int v) { return v + 18; }\nstatic inline int usr(int v, void *mem) { return 99; }\n")
        << "usr";
    newRow("a static inline usr alone", "static inline int usr(int v, void *mem) { return 99; }\n") << "usr";
    // The call may be inlined, and run would then return 99 + 17 = 116, or MOVS R0,#116 (2074).
    // The first byte #63 rather than #74 tells usr from run.
    newRow("a static inline usr that a global helper calls",
           "static inline int usr(int v, void *mem) { return 99; }\nint run(int v) { return usr(v, 0) + 17; }\n")
        << "usr";
    // In C from C99 on, extern inline makes a definition other files can call, so code exists for
    // usr; plain inline does not, and the other table has it refused.
    newRow("an extern inline usr after a global helper",
           helper + "extern inline int usr(int v, void *mem) { return 99; }\n") << "usr";
    newRow("a noinline usr after a global helper",
           helper + "__attribute__((noinline)) int usr(int v, void *mem) { return 99; }\n") << "usr";
    // A naked function gets no prologue or epilogue, so the assembly has to supply the return
    // itself and gives exactly the two halfwords the test compares.
    newRow("a naked usr after a global helper",
           helper + "__attribute__((naked)) int usr(int v, void *mem) { __asm__ volatile(\"movs r0, #99\\n\\tbx lr\"); }\n")
        << "usr";
    newRow("a static usr kept as used after a global helper",
           helper + "static int __attribute__((used)) usr(int v, void *mem) { return 99; }\n") << "usr";
    newRow("a weak usr after a global helper",
           helper + "__attribute__((weak)) int usr(int v, void *mem) { return 99; }\n") << "usr";
    newRow("a prototype, a helper that calls usr, then usr",
           "int usr(int v, void *mem);\nint helper(int v) { return usr(v, 0) + 1; }\n"
           "int usr(int v, void *mem) { return 99; }\n") << "usr";
    newRow("a static usr that a global helper calls",
           "static int usr(int v, void *mem) { return 99; }\nint run(int v) { return usr(v, 0) + 17; }\n") << "usr";
    // The parameter declarations stand between the parenthesis and the body, so a semicolon comes
    // before the opening brace, much as in a prototype.
    newRow("an old-style usr after a global helper", helper + "int usr(v, mem) int v; void *mem; { return 99; }\n")
        << "usr";
    // The preprocessor leaves run_it as the function's name, so no usr reaches the symbol table.
    // It goes first as the one function there is, and the entry column holds the linked name.
    newRow("a usr that a macro renames", "#define usr run_it\nint usr(int v, void *mem) { return 99; }\n") << "run_it";
    // A section other than the usual code section must still land at offset 0. Here usr has .boot
    // to itself; sharing it with a helper is refused in the other table.
    newRow("a usr in a section of its own after a global helper",
           helper + "__attribute__((section(\".boot\"))) int usr(int v, void *mem) { return 99; }\n") << "usr";
    // The used attribute keeps the static helper in the code, so two functions are present and
    // linkage decides. Were the helper first, the line would begin with #11,#20, for MOVS R0,#17.
    newRow("the only function that is not static",
           "static int __attribute__((noinline, used)) helper(void) { return 17; }\n"
           "int run(int v, void *mem) { return 99; }\n") << "run";
    // Names beginning with usr count elsewhere in these tables, but a variable and a function
    // without a body give no code to jump to, so neither may displace run.
    newRow("the only function, beside data and a declaration whose names begin with usr",
           "int usr_count;\nint usr_helper(int v);\nint run(int v, void *mem) { return 99; }\n") << "run";
}

void TestB2PEntry::theFunctionUsrRunsComesFirst()
{
    QFETCH(QString, source);
    QFETCH(QString, entry);
    const Conversion conversion = mConversions.take(kIntTypes + source);
    QVERIFY(conversion.toolsReady);
    const Bin2PokeRun::Outcome& outcome = conversion.outcome;
    QVERIFY2(outcome.status == Bin2PokeRun::Status::Converted, qPrintable(outcome.result.report));
    // The function USR is to run returns 99: MOVS R0,#99 (2063), BX LR (4770).
    QVERIFY2(outcome.result.basic.startsWith(QStringLiteral("10 POKE#700,#63,#20,#70,#47")),
             qPrintable(outcome.result.basic));
    const QMap<QString, qint64>& linked = conversion.symbols;
    // QMap::value gives 0 for a missing name, the very offset expected below, so the name's
    // presence has to be checked first.
    QVERIFY2(linked.contains(entry), qPrintable(QStringList(linked.keys()).join(QLatin1Char(' '))));
    QCOMPARE(linked.value(entry), qint64(0));
}

void TestB2PEntry::anUnclearFunctionForUsrIsRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("commands");  // run before the refusal
    // Starts the shipped form of the conversion, since a refusal is judged by its report alone and
    // no symbols are read.
    const auto newRow = [this](const char* name, const QString& source) -> QTestData& {
        mConversions.start(kIntTypes + source, SideBySide::Tools::Shipped);
        return QTest::newRow(name) << source;
    };
    const QString helper = QStringLiteral("int helper(int v) { return v + 17; }\n");
    const QString noCode = QStringLiteral("USR would run usr, but the compiler made no code of its own for it");
    newRow("two functions, neither named usr",
           "int first(int v) { return v + 1; }\nint second(int v) { return v + 2; }\n")
        << "it is not clear which of the functions first, second goes there" << 2;
    newRow("two functions named usr", "int usr_a(int v) { return v + 1; }\nint usr_b(int v) { return v + 2; }\n")
        << "several functions could go there (usr_a, usr_b)" << 2;
    newRow("no function", "int16_t value;\n") << "no function for USR to run" << 2;
    // Plain inline in C from C99 on provides no definition for other files, so helper is the one
    // function with code. The refusal must name usr instead of quietly running helper.
    newRow("an inline usr beside a global helper", helper + "inline int usr(int v, void *mem) { return 99; }\n")
        << noCode << 2;
    newRow("an inline usr beside two global helpers",
           helper + "int other(int v) { return v + 18; }\ninline int usr(int v, void *mem) { return 99; }\n")
        << noCode << 2;
    // The source does define a function, so the message differs from the one for a source with
    // none.
    newRow("an inline usr alone", "inline int usr(int v, void *mem) { return 99; }\n") << noCode << 2;
    newRow("an inline usr that a global helper calls",
           "inline int usr(int v, void *mem) { return 99; }\nint run(int v) { return usr(v, 0) + 17; }\n")
        << noCode << 2;
    // Differs from the static inline rows that convert: always_inline asks for the body to be
    // merged into callers, and no separate code for usr is left to jump to.
    newRow("an always inlined static inline usr beside a global helper",
           helper + "static inline __attribute__((always_inline)) int usr(int v, void *mem) { return 99; }\n")
        << noCode << 2;
    // Both names begin with usr and the exact one gets no preference here, even though it is the
    // other that has code.
    newRow("an inline usr beside a static usr_helper",
           "static int usr_helper(int v) { return v + 17; }\ninline int usr(int v, void *mem) { return 99; }\n")
        << "several functions could go there (usr_helper, usr)" << 2;
    // The name sits inside the declarator, with its own parameter list before the closing
    // parenthesis and the returned function's list after it.
    newRow("an inline usr that returns a function pointer, beside a global helper",
           helper + "inline int (*usr(int v, void *mem))(int) { return 0; }\n") << noCode << 2;
    newRow("usr as a variable beside a global helper", helper + "int usr = 99;\n")
        << "usr is data, not a function" << 2;
    // These halfwords are the same MOVS R0,#99 and BX LR that the other table looks for, yet an
    // array of them is still refused as data.
    newRow("usr as a table of code beside a global helper", helper + "const uint16_t usr[] = {0x2063, 0x4770};\n")
        << "usr is data, not a function" << 2;
    // The declaration of usr itself blocks the fallback to helper, whereas a mere declaration of
    // usr_helper in the other table leaves run to be chosen.
    newRow("usr declared but not defined beside a global helper", "int usr(int v, void *mem);\n" + helper)
        << "The function usr is declared but not defined" << 2;
    // Both functions lie in one section of the object file, which a linker places whole, so usr
    // cannot be moved ahead of helper. This shows later than the other refusals, hence 4 commands
    // instead of 2.
    newRow("usr after a helper in the same section",
           "__attribute__((section(\".boot\"))) int helper(int v) { return v + 17; }\n"
           "__attribute__((section(\".boot\"))) int usr(int v, void *mem) { return helper(v); }\n")
        << "but usr could not be placed there: other code shares its section .boot" << 4;
}

void TestB2PEntry::anUnclearFunctionForUsrIsRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, message);
    QFETCH(int, commands);
    const Bin2PokeRun::Outcome outcome = mConversions.take(kIntTypes + source).outcome;
    QCOMPARE(outcome.status, Bin2PokeRun::Status::Failed);
    QVERIFY2(outcome.result.report.contains(message), qPrintable(outcome.result.report));
    // The count pins the stage of the refusal: the right message after more or fewer commands
    // still fails.
    QCOMPARE(Commands(outcome.result.report).size(), commands);
    QVERIFY(outcome.result.basic.isEmpty());
}

HALVICK_TEST_GUILESS_MAIN(TestB2PEntry)
#include "tst_b2pentry.moc"
