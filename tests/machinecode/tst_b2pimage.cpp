// What the linked image of C source holds: the helpers and library code it
// calls, none of what nothing calls, and a refusal for code that needs fixed
// addresses, an undefined function or an operating system. Checked on the
// real cross compiler's symbol table; the rows' conversions run side by side.
#include "bin2pokefixture.h"
#include "testmain.h"

#include <QtTest>

using namespace Bin2PokeFixture;

// Every row pairs a small C source with either names to find and not to find in the linked file's
// symbols, or pieces of a refusal. The data function starts each conversion as it adds the row,
// and the test later takes the result from mConversions by the same source text, so the two must
// build it alike. An empty refusal list is what marks a row as one that converts. A refused row
// ends once its report is checked, so its lists of names play no part.
class TestB2PImage : public QObject {
    Q_OBJECT
private slots:
    void theImageHoldsWhatTheCodeNeeds_data();
    void theImageHoldsWhatTheCodeNeeds();

private:
    SideBySide mConversions;
};

namespace {
// Every source begins with it.
const QString kIntTypes = QStringLiteral("#include <stdint.h>\n");
}

void TestB2PImage::theImageHoldsWhatTheCodeNeeds_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("linked");  // names the linked file holds
    QTest::addColumn<QStringList>("absent");  // names it does not
    QTest::addColumn<QStringList>("refusal"); // its pieces; none when the code converts
    // The three lists streamed after the call must follow the order of the columns: linked,
    // absent, refusal.
    const auto newRow = [this](const char* name, const QString& source) -> QTestData& {
        mConversions.start(kIntTypes + source, SideBySide::Tools::KeepingTheLinkedFile);
        return QTest::newRow(name) << source;
    };
    // Ends before the body, so each row appends its own braces. Rows that need other parameter
    // types write the whole function out.
    const QString usr = QStringLiteral("int usr(int v, uint8_t *mem)\n");
    const QString greet = QStringLiteral("const char *greet(void) { return \"hello\"; }\n");
    const QString pointers = QStringLiteral("void a(void) {}\nvoid b(void) {}\n");
    // Without noinline the multiplication could be merged into usr, and the name helper need not
    // appear among the symbols.
    newRow("a global helper that usr calls",
           "int __attribute__((noinline)) helper(int v) { return v * 7; }\n" + usr + "{ return helper(v); }\n")
        << QStringList{"usr", "helper"} << QStringList() << QStringList();
    newRow("a static helper that usr calls",
           "static int __attribute__((noinline)) helper(int v) { return v * 7; }\n" + usr + "{ return helper(v); }\n")
        << QStringList{"usr", "helper"} << QStringList() << QStringList();
    newRow("an unused static helper with a string", "static " + greet + usr + "{ return v; }\n")
        << QStringList{"usr"} << QStringList{"greet"} << QStringList();
    // A global function may be called from another file, so the compiler has to emit it, and
    // leaving it out falls to the link. Kept, it would bring in its string, whose address is the
    // kind of thing other rows see refused.
    newRow("an unused global helper with a string", greet + usr + "{ return v; }\n")
        << QStringList{"usr"} << QStringList{"greet"} << QStringList();
    // The table is the sole user of a and b, so all three must go together. If it stayed, its
    // entries would be fixed addresses, as in the row where usr calls through it.
    newRow("an unused table of function pointers",
           pointers + "void (*table[])(void) = {a, b};\n" + usr + "{ return v; }\n")
        << QStringList{"usr"} << QStringList{"table", "a", "b"} << QStringList();
    // Constant data goes to a different section from the writable table above, so its removal is
    // checked separately.
    newRow("an unused constant table of function pointers",
           pointers + "void (*const table[])(void) = {a, b};\n" + usr + "{ return v; }\n")
        << QStringList{"usr"} << QStringList{"table", "a", "b"} << QStringList();
    newRow("unused zero-initialised data", "int counter;\n" + usr + "{ return v; }\n")
        << QStringList{"usr"} << QStringList{"counter"} << QStringList();
    // Optimising compilers can recognise such a loop and replace it with a call of memset, which
    // would pull library code into a small image.
    newRow("a byte-fill loop", usr + "{ for (int i = 0; i < v; ++i) mem[i] = 0; return v; }\n")
        << QStringList{"usr"} << QStringList{"memset"} << QStringList();
    newRow("a copy loop", usr + "{ for (int i = 0; i < v; ++i) mem[i] = mem[i + 64]; return v; }\n")
        << QStringList{"usr"} << QStringList{"memcpy", "memmove"} << QStringList();
    // Going down reads each byte before it is overwritten: for v = 3 it copies 2 to 3, 1 to 2,
    // then 0 to 1. That is what memmove does with overlapping bytes, so the loop is another
    // candidate for replacement.
    newRow("a copy loop over its own bytes", usr + "{ for (int i = v; i > 0; --i) mem[i] = mem[i - 1]; return v; }\n")
        << QStringList{"usr"} << QStringList{"memcpy", "memmove"} << QStringList();
    // Here the source names no library function; clearing the 40 bytes makes the compiler call
    // memset on its own. Both indexes are masked to 0 to 31 and stay inside the array.
    newRow("a zero-initialised local array", usr + "{ uint8_t b[40] = {0}; b[v & 31] = 1; return b[mem[0] & 31]; }\n")
        << QStringList{"usr", "memset"} << QStringList() << QStringList();
    // Assigning the structure copies 20 ints, 80 bytes, which the compiler hands to memcpy though
    // the source never calls it.
    newRow("a structure copy",
           "struct S { int a[20]; };\nint usr(int v, struct S *mem) { mem[1] = mem[0]; return v; }\n")
        << QStringList{"usr", "memcpy"} << QStringList() << QStringList();
    newRow("memset, memcpy, memmove, memcmp and strlen called",
           "#include <string.h>\n" + usr
           + "{ memset(mem, 0, v); memcpy(mem, mem + 8, 8); memmove(mem, mem + 1, 8);\n"
           "  return memcmp(mem, mem + 8, 8) + strlen((char *)mem); }\n")
        << QStringList{"usr", "memset", "memcpy", "memmove", "memcmp", "strlen"} << QStringList() << QStringList();
    // A Cortex-M0 has no divide instruction. The signed and the unsigned helper each return
    // quotient and remainder together, so two names cover the four operations.
    newRow("division and remainder",
           "int usr(int v, int s) { return v / s + v % s + (unsigned)v / (unsigned)s + (unsigned)v % s; }\n")
        << QStringList{"usr", "__aeabi_idivmod", "__aeabi_uidivmod"} << QStringList() << QStringList();
    // Shifting right needs two helpers: the signed value keeps its sign (lasr), the unsigned one
    // is filled with zeros (llsr).
    newRow("64-bit shifts",
           "long long usr(long long v, int s) { return (v << s) + (v >> s) + ((unsigned long long)v >> s); }\n")
        << QStringList{"usr", "__aeabi_llsl", "__aeabi_llsr", "__aeabi_lasr"} << QStringList() << QStringList();
    newRow("64-bit multiplication and division",
           "long long usr(long long v, long long s) { return v / s + v * s + (unsigned long long)v % s; }\n")
        << QStringList{"usr", "__aeabi_lmul", "__aeabi_ldivmod", "__aeabi_uldivmod"} << QStringList() << QStringList();
    // ARMv6-M has no instruction for counting bits or leading zeros, so each builtin becomes a
    // libgcc call.
    newRow("bit counting",
           "int usr(int v, int s) { return __builtin_popcount(v) + __builtin_clz(s) + __builtin_ctz(v); }\n")
        << QStringList{"usr", "__popcountsi2", "__clzsi2", "__ctzsi2"} << QStringList() << QStringList();
    // The cases are dense and their values follow no simple formula, which invites a lookup table
    // in constant data. Reading one would need a fixed address and be refused, so converting shows
    // that usr manages without it.
    newRow("a switch that picks values",
           "int usr(int v, int s) { switch (v) { case 0: return 3; case 1: return 5; case 2: return 8;\n"
           "  case 3: return 13; case 4: return 22; case 5: return 44; case 6: return 1; } return 0; }\n")
        << QStringList{"usr"} << QStringList() << QStringList();
    // The report is expected to name usr, not greet, as the user of the address: the small static
    // function is merged into its caller.
    newRow("a string that usr uses", "static " + greet + usr + "{ const char *s = greet(); return s[v]; }\n")
        << QStringList() << QStringList()
        << QStringList{"The code uses fixed addresses", "usr uses the address of a string, static data or a jump within the code"};
    newRow("constant data that usr reads",
           "static const uint8_t table[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};\n" + usr + "{ return table[v & 7]; }\n")
        << QStringList() << QStringList()
        << QStringList{"The code uses fixed addresses", "usr uses the address of a string, static data or a jump within the code"};
    // Unlike the unused counter above, this one is needed at run time, and its place in memory
    // would be a fixed address even though it starts at zero.
    newRow("a zero-initialised counter that usr counts", "static int counter;\n" + usr + "{ return ++counter; }\n")
        << QStringList() << QStringList()
        << QStringList{"usr uses the address of a string, static data or a jump within the code"};
    // A global has a symbol the report can name, so g is expected by name where static data gets
    // the general wording.
    newRow("a global that usr reads", "int g = 5;\n" + usr + "{ return g + v; }\n")
        << QStringList() << QStringList() << QStringList{"usr uses the address of g"};
    // Two links of the chain are checked: the code holds the table's address, and the table in
    // turn those of the functions.
    newRow("a table of function pointers that usr calls through",
           pointers + "void (*table[])(void) = {a, b};\n" + usr + "{ table[v & 1](); return v; }\n")
        << QStringList() << QStringList()
        << QStringList{"usr uses the address of table", "table uses the address of a, b"};
    // libgcc's floating point jumps through tables of fixed addresses.
    newRow("floating point", "float usr(float v, float s) { return v / s + v * s + v; }\n")
        << QStringList() << QStringList()
        << QStringList{"The code uses fixed addresses", "__aeabi_fdiv uses the address of"};
    // The declaration satisfies the compiler, so the lack of a body comes out when the call has to
    // be resolved at link time.
    newRow("a function nothing defines", "int missing(int);\n" + usr + "{ return missing(v); }\n")
        << QStringList() << QStringList()
        << QStringList{"The code calls missing, which neither the code nor the C library for the board defines."};
    // Plain inline gives no definition for other files and noinline forces a real call, so the
    // call has no target. The message must differ from that for a function nobody defines.
    newRow("an inline helper that is not inlined",
           "inline __attribute__((noinline)) int helper(int v) { return v * 7; }\n" + usr + "{ return helper(v); }\n")
        << QStringList() << QStringList() << QStringList{"The code calls helper, which it defines only inline"};
    // The library does have malloc, so this is not the undefined function case: what is lacking is
    // the system it asks for memory.
    newRow("a C library function that needs an operating system",
           "#include <stdlib.h>\n" + usr + "{ return (int)malloc(v); }\n")
        << QStringList() << QStringList()
        << QStringList{"C library functions that the code calls need an operating system"};
}

void TestB2PImage::theImageHoldsWhatTheCodeNeeds()
{
    QFETCH(QString, source);
    QFETCH(QStringList, linked);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, refusal);
    const Conversion conversion = mConversions.take(kIntTypes + source);
    // Keeps a machine without the cross tools from being read as a wrong status or missing names.
    QVERIFY(conversion.toolsReady);
    const Bin2PokeRun::Outcome& outcome = conversion.outcome;
    const QString& report = outcome.result.report;
    QCOMPARE(outcome.status, refusal.isEmpty() ? Bin2PokeRun::Status::Converted : Bin2PokeRun::Status::Failed);
    for (const QString& piece : std::as_const(refusal))
        QVERIFY2(report.contains(piece), qPrintable(report));
    // No BASIC was made, so there is no image whose symbols could be compared.
    if (!refusal.isEmpty())
        return;
    QVERIFY2(!report.contains(QStringLiteral("Error")), qPrintable(report));
    const QMap<QString, qint64>& symbols = conversion.symbols;
    const QString held = QStringList(symbols.keys()).join(QLatin1Char(' '));
    // The default of -1 makes a missing usr fail; the map's own default of 0 would pass for the
    // first byte. Helpers and library code must therefore all lie after usr.
    QCOMPARE(symbols.value(QStringLiteral("usr"), -1), qint64(0));
    for (const QString& name : std::as_const(linked))
        QVERIFY2(symbols.contains(name), qPrintable(name + QStringLiteral(" is not in: ") + held));
    // A name found here means unused code was linked in or a loop became a library call; the list
    // of held symbols in the message shows what came with it.
    for (const QString& name : std::as_const(absent))
        QVERIFY2(!symbols.contains(name), qPrintable(name + QStringLiteral(" is in: ") + held));
}

HALVICK_TEST_GUILESS_MAIN(TestB2PImage)
#include "tst_b2pimage.moc"
