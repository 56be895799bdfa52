// Every form of the hand-assembly notation, with registers and numbers at
// their limits, assembled by us and disassembled by arm-none-eabi-objdump,
// gives the instruction the notation names.
#include "machinecode/hacodeclass.h"
#include "machinecode/handassemblemodule.h"
#include "testmain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the assembler against objdump through one table of notation and expected instruction.
// initTestCase() assembles every line once, joins the halfwords into a single image, has it
// disassembled as Thumb code and keeps the texts by address. The data-driven test then only looks
// up its row. Everything hangs on the position in the table: case i is the halfword at byte 2 * i
// and its message is entry i, so each line must assemble to exactly one halfword.
struct Case {
    const char* line;
    const char* instruction;  // %1: the jump target's address
    int jump = 0;             // the distance of a jump, in halfwords
};

// Jumps are tried at both ends of their range. Thumb counts from two halfwords past the
// instruction, so the signed 8-bit offset of a conditional branch, -128..127, reaches -126..129,
// and the 11-bit offset of GOTO reaches -1022..1025. objdump writes R12, R14 and R15 as ip, lr and
// pc.
const Case kCases[] = {
    {"R0=0", "movs r0, #0"},
    {"R7=255", "movs r7, #255"},
    {"R0=R7", "mov r0, r7"},
    {"R7=R0", "mov r7, r0"},
    {"R8=R15", "mov r8, pc"},
    {"R15=R14", "mov pc, lr"},
    {"R12=R9", "mov ip, r9"},
    {"R7=[R0+31]", "ldrb r7, [r0, #31]"},
    {"R0=[R7+0]", "ldrb r0, [r7, #0]"},
    {"[R0+31]=R7", "strb r7, [r0, #31]"},
    {"R0=[R7+R6]", "ldrb r0, [r7, r6]"},
    {"[R1+R2]=R3", "strb r3, [r1, r2]"},
    {"R7=[R0]", "ldrb r7, [r0, #0]"},
    {"[R7]=R0", "strb r0, [r7, #0]"},
    {"R1=[R2+62]W", "ldrh r1, [r2, #62]"},
    {"R1=[R2+124]L", "ldr r1, [r2, #124]"},
    {"[R2+62]W=R1", "strh r1, [r2, #62]"},
    {"[R7+124]L=R0", "str r0, [r7, #124]"},
    {"R0=[R1+R7]W", "ldrh r0, [r1, r7]"},
    {"R0=[R1+R7]L", "ldr r0, [r1, r7]"},
    {"[R1+R2]W=R7", "strh r7, [r1, r2]"},
    {"[R1+R2]L=R7", "str r7, [r1, r2]"},
    {"R3=[R4]W", "ldrh r3, [r4, #0]"},
    {"R3=[R4]L", "ldr r3, [r4, #0]"},
    {"[R4]W=R3", "strh r3, [r4, #0]"},
    {"[R4]L=R3", "str r3, [r4, #0]"},
    {"R7=R7+255", "adds r7, #255"},
    {"R0=R0-8", "subs r0, #8"},
    {"R0=R7<<31", "lsls r0, r7, #31"},
    {"R0=R0<<1", "lsls r0, r0, #1"},
    {"R0=R7>>31", "lsrs r0, r7, #31"},
    {"R0=R0>>1", "lsrs r0, r0, #1"},
    {"R0=R1+R7", "adds r0, r1, r7"},
    {"R7=R0-R1", "subs r7, r0, r1"},
    {"R0=R1+7", "adds r0, r1, #7"},
    {"R0=R1-0", "subs r0, r1, #0"},
    {"R7=R7-7", "subs r7, r7, #7"},
    {"R3=R3&R4", "ands r3, r4"},
    {"R3=R3^R4", "eors r3, r4"},
    {"R3=R3<<R4", "lsls r3, r4"},
    {"R3=R3>>R4", "lsrs r3, r4"},
    {"R3=-R4", "negs r3, r4"},
    {"R3=R3|R4", "orrs r3, r4"},
    {"R3=R3*R4", "muls r3, r4"},
    {"R3=R3&~R4", "bics r3, r4"},
    {"R3=~R4", "mvns r3, r4"},
    {"R9=R9+R0", "add r9, r0"},
    {"R12=R12+R15", "add ip, pc"},
    {"R0=R0+R8", "add r0, r8"},
    {"R1=BIC(R1,R2)", "bics r1, r2"},
    {"R0=ASR(R7,31)", "asrs r0, r7, #31"},
    {"R7=ASR(R0,1)", "asrs r7, r0, #1"},
    {"R0=ASR(R0,R7)", "asrs r0, r7"},
    {"R0=ROR(R0,R7)", "rors r0, r7"},
    {"R0=REV(R7)", "rev r0, r7"},
    {"R0=REV16(R7)", "rev16 r0, r7"},
    {"R0=REVSH(R7)", "revsh r0, r7"},
    {"R0=ADC(R0,R7)", "adcs r0, r7"},
    {"R0=SBC(R0,R7)", "sbcs r0, r7"},
    {"R7+=255", "adds r7, #255"},
    {"R7-=0", "subs r7, #0"},
    {"R0&=R7", "ands r0, r7"},
    {"R0^=R7", "eors r0, r7"},
    {"R0<<=R7", "lsls r0, r7"},
    {"R0>>=R7", "lsrs r0, r7"},
    {"R0|=R7", "orrs r0, r7"},
    {"R0*=R7", "muls r0, r7"},
    {"R0&=~R7", "bics r0, r7"},
    {"R7-255", "cmp r7, #255"},
    {"R0-0", "cmp r0, #0"},
    {"R0-R7", "cmp r0, r7"},
    {"R0&R7", "tst r0, r7"},
    {"IF 0 GOTO 129", "beq.n %1", 129},
    {"IF 0 GOTO -126", "beq.n %1", -126},
    {"IF !0 GOTO 0", "bne.n %1", 0},
    {"IF !0 GOTO -2", "bne.n %1", -2},
    {"GOTO 1025", "b.n %1", 1025},
    {"GOTO -1022", "b.n %1", -1022},
    {"GOTO 2", "b.n %1", 2},
    {"RET", "bx lr"},
    {"GOTO R0", "bx r0"},
    {"GOTO R14", "bx lr"},
    {"GOSUB R0", "blx r0"},
    {"GOSUB R12", "blx ip"},
    {"PUSH {R0,R7,LR}", "push {r0, r7, lr}"},
    {"PUSH {R3}", "push {r3}"},
    {"POP {R0,R1,R2,R3,R4,R5,R6,R7,PC}", "pop {r0, r1, r2, r3, r4, r5, r6, r7, pc}"},
    {"POP {R4}", "pop {r4}"},
    {"CPSID", "cpsid i"},
    {"CPSIE", "cpsie i"},
    {"WFI", "wfi"},
    {"NOP", "movs r0, r0"},
};

// The image starts here, so that every jump back lands on an address above 0.
constexpr int kBase = 0x1000;

// objdump's lines "   4:\t2005      \tmovs\tr0, #5" as "movs r0, #5" by address,
// without objdump's comments ("@ 0xff").
QMap<int, QString> Disassembled(const QString& output)
{
    QMap<int, QString> lines;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        // An instruction line has the address, the halfword, the mnemonic and mostly operands,
        // parted by tabs. Headings have fewer than three fields and are skipped.
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3 || !fields[0].trimmed().endsWith(QLatin1Char(':')))
            continue;
        // The colon is cut off and the rest read as hexadecimal. The key is the distance from
        // kBase, so 1004 is stored under 4.
        bool ok = false;
        const int address = fields[0].trimmed().chopped(1).toInt(&ok, 16);
        if (ok)
            lines.insert(address - kBase,
                         fields.mid(2).join(QLatin1Char(' ')).section(QLatin1Char('@'), 0, 0).simplified());
    }
    return lines;
}

} // namespace

class TestDisassembly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFormIsItsInstruction_data();
    void everyFormIsItsInstruction();

private:
    // Filled once by initTestCase() and only read afterwards. The key is the byte offset in the
    // image, not the address objdump prints.
    QMap<int, QString> mDisassembled;
    // One entry per case in table order, empty where the line was accepted.
    QStringList mMessages;
};

// QtTest calls this once before the other tests and runs none of them if it fails, so a missing
// objdump gives one clear failure instead of one for each case.
void TestDisassembly::initTestCase()
{
    const QString objdump = QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-objdump"));
    QVERIFY2(!objdump.isEmpty(), "arm-none-eabi-objdump is missing: install binutils-arm-none-eabi");
    HandAssembleModule::InitHA();
    QByteArray image;
    for (const Case& c : kCases) {
        const HACodeClass line(QLatin1String(c.line), QLatin1String(c.line), 1, QString());
        mMessages.append(line.ErrStr);
        // machineCode is text in binary digits. Text that can't be read gives 0, and two bytes are
        // still appended, so a refused line doesn't shift the addresses of the cases after it.
        const quint16 word = quint16(line.machineCode.toUInt(nullptr, 2));
        // Thumb code is little-endian: 0x2005 goes in as 05 20.
        image.append(char(word & 0xFF));
        image.append(char(word >> 8));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("forms.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    // Closing writes out what is still buffered, which objdump needs since it opens the file by
    // name.
    file.close();
    // A raw binary says nothing about its contents, so the options have to name the format, the
    // processor and Thumb mode, and -D disassembles it although no section is marked as code.
    QProcess process;
    // -z: the all-zero halfword is an instruction too, not a gap to skip.
    process.start(objdump, {QStringLiteral("-D"), QStringLiteral("-z"), QStringLiteral("-b"), QStringLiteral("binary"),
                            QStringLiteral("-m"), QStringLiteral("arm"), QStringLiteral("-M"),
                            QStringLiteral("force-thumb"),
                            QStringLiteral("--adjust-vma=0x%1").arg(kBase, 0, 16), file.fileName()});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    mDisassembled = Disassembled(QString::fromLocal8Bit(process.readAllStandardOutput()));
}

void TestDisassembly::everyFormIsItsInstruction_data()
{
    QTest::addColumn<int>("index");
    // The row carries just the index, because the address and the message are found by it too. The
    // notation serves as the row's name.
    for (int i = 0; i < int(std::size(kCases)); ++i)
        QTest::newRow(kCases[i].line) << i;
}

void TestDisassembly::everyFormIsItsInstruction()
{
    QFETCH(int, index);
    const Case& c = kCases[index];
    const int address = 2 * index;
    QString expected = QLatin1String(c.instruction);
    // Only jumps have the placeholder. "IF 0 GOTO 129" is case 72 at byte 144, so its target is
    // 0x1000 + 144 + 258 = 0x1192.
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(QStringLiteral("0x") + QString::number(kBase + address + 2 * c.jump, 16));
    // The message is compared first, so a refused line fails with the assembler's own reason and
    // not with a puzzling instruction.
    QCOMPARE(mMessages[index], QString());
    // value() gives an empty text for an address objdump did not list, which fails the comparison.
    QCOMPARE(mDisassembled.value(address), expected);
}

HALVICK_TEST_GUILESS_MAIN(TestDisassembly)
#include "tst_disassembly.moc"
