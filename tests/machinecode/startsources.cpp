#include "startsources.h"

namespace StartSources {
namespace {

// usr calls a helper that pushes LR and calls a second, whose code stands in
// body: it leaves in r1 the address after the helper's call plus 1 and
// returns, and the helper then loads the word 12345 through r1.
QString CalledTwice(const char* helper, const char* body)
{
    return QStringLiteral("#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
                          "    __asm__ volatile(\"push {lr}\\n bl 1f\\n pop {pc}\\n1: %1\\n2: %2\\n\");\n}\n")
        .arg(QLatin1String(helper), QLatin1String(body));
}

// The same with the second, reader, a function of its own, called from
// another section: its read stands in load, and the word follows the
// helper.
QString WithReader(const char* helper, const char* load)
{
    return QStringLiteral("#include <stdint.h>\n__attribute__((naked)) static int reader(void)\n{\n"
                          "    __asm__ volatile(\"%2\\n add r1, #1\\n bx lr\\n\");\n}\n"
                          "__attribute__((naked)) int usr(void)\n{\n"
                          "    __asm__ volatile(\"push {lr}\\n bl 1f\\n pop {pc}\\n1: %1\\n .word 12345\\n\");\n}\n")
        .arg(QLatin1String(helper), QLatin1String(load));
}

} // namespace

QList<Source> ReadingNothingOfWhereItLies()
{
    const QString variadic = QStringLiteral(
        "#include <stdint.h>\n#include <stdarg.h>\n"
        "static __attribute__((noinline)) int weigh(int v) { return v * 3 + 1; }\n"
        "static __attribute__((noinline)) int total(int count, ...)\n{\n"
        "    va_list values;\n    va_start(values, count);\n    int sum = 0;\n"
        "    for (int i = 0; i < count; i++)\n        sum += weigh(va_arg(values, int));\n"
        "    va_end(values);\n    return sum;\n}\n"
        "int usr(int v) { return total(3, v, 2, 3); }\n");
    const QString byValue = QStringLiteral(
        "#include <stdint.h>\nstruct Sizes { int a, b, c, d, e, f; };\n"
        "static __attribute__((noinline)) int weigh(int v) { return v * 3 + 1; }\n"
        "static __attribute__((noinline)) int total(struct Sizes s) { return weigh(s.a) + s.b + s.c + s.d + s.e + s.f; }\n"
        "int usr(int v) { struct Sizes s = {v, 2, 3, 4, 5, 6}; return total(s); }\n");
    const QString choice = QStringLiteral(
        "#include <stdint.h>\nint usr(int n)\n{\n    switch (n) {\n    case 0: return 5;\n    case 1: return 9;\n"
        "    case 2: return 17;\n    case 3: return 3;\n    case 4: return 44;\n    case 5: return 12;\n"
        "    case 6: return 100;\n    default: return -1;\n    }\n}\n");
    return {
        {"a variadic function", variadic, 7, 39, {}},
        {"a struct passed by value", byValue, 7, 42, {}},
        {"a division", QStringLiteral("#include <stdint.h>\nint usr(int n) { return n / 3; }\n"), 100, 33, {}},
        {"a remainder", QStringLiteral("#include <stdint.h>\nint usr(int n) { return n % 7; }\n"), 100, 2, {}},
        {"a switch", choice, 4, 44, {}},
        {"code for speed", QStringLiteral("#pragma GCC optimize(\"O2\")\n#include <stdint.h>\n"
                                          "int usr(int n) { return n * 2 + 1; }\n"), 20, 41, {}},
        {"a loop for speed", QStringLiteral("#pragma GCC optimize(\"O3\")\n#include <stdint.h>\n"
                                            "int usr(int n) { int s = 0; for (int i = 0; i < n; i++) s += i * i; "
                                            "return s; }\n"), 6, 55, {}},
    };
}

QList<Source> CopyingLrThroughTheStack()
{
    // The helper's own LR, the address after usr's call, read back by the
    // helper through a register that holds SP plus a number, by a load at
    // an offset held in a register, by a function of its own from its
    // caller's word or through the stack address the helper hands it, and
    // by the helper, which hands the copy to that function.
    return {
        {"add Rd, sp", CalledTwice("push {lr}\\n movs r2, #0\\n add r2, sp\\n ldr r1, [r2]\\n add r1, #1\\n "
                                   "ldr r0, [r1, #16]\\n pop {pc}",
                                   "nop\\n .word 12345"),
         0, 12345, QStringLiteral("ldr r1, [r2, #0]")},
        {"an offset held in a register", CalledTwice("push {lr}\\n mov r2, sp\\n movs r3, #0\\n ldr r1, [r2, r3]\\n "
                                                     "add r1, #1\\n ldr r0, [r1, #16]\\n pop {pc}",
                                                     "nop\\n .word 12345"),
         0, 12345, QStringLiteral("ldr r1, [r2, r3]")},
        {"the caller's word", WithReader("push {lr}\\n bl reader\\n ldr r0, [r1, #12]\\n pop {pc}\\n nop",
                                         "ldr r1, [sp]"),
         0, 12345, QStringLiteral("ldr r1, [sp, #0]"), QStringLiteral("reader")},
        {"a stack address handed to a callee",
         WithReader("push {lr}\\n mov r0, sp\\n bl reader\\n ldr r0, [r1, #12]\\n pop {pc}", "ldr r1, [r0]"), 0,
         12345, QStringLiteral("ldr r1, [r0, #0]"), QStringLiteral("reader")},
        {"a copy handed to a callee",
         WithReader("push {lr}\\n ldr r0, [sp]\\n bl reader\\n ldr r0, [r1, #12]\\n pop {pc}", "mov r1, r0"), 0,
         12345, QStringLiteral("ldr r0, [sp, #0]")},
        // The helper's LR plus 2 with its low two bits cleared, and the
        // byte 16 past it: the first of the word 0x04030201 from a word
        // boundary, a byte of the code elsewhere. The copy is gone before
        // the return.
        {"low bits cleared from a copy of LR",
         QStringLiteral("#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
                        "    __asm__ volatile(\"push {lr}\\n bl 2f\\n pop {pc}\\n2: mov r1, lr\\n add r1, #2\\n"
                        " lsr r1, #2\\n lsl r1, #2\\n ldrb r0, [r1, #16]\\n mov r1, #0\\n bx lr\\n nop\\n"
                        " .word 0x04030201\\n\");\n}\n"),
         0, 1, QStringLiteral("mov r1, lr")},
    };
}

Source ReadingLrThroughAnAddressACallGaveBack()
{
    return {"an address a call gave back",
            CalledTwice("push {lr}\\n mov r0, sp\\n bl 2f\\n ldr r1, [r0]\\n add r1, #1\\n ldr r0, [r1, #20]\\n "
                        "pop {pc}",
                        "bx lr\\n nop\\n .word 12345"),
            0, 12345, QStringLiteral("ldr r1, [r0, #0]")};
}

} // namespace StartSources
