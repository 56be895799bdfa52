// Every form of the hand-assembly notation gives the halfword that
// arm-none-eabi-as makes of the instruction it names, and a line that GNU as
// refuses (a count or constant beyond its field) is refused by ours as well.
#include "machinecode/hacodeclass.h"
#include "machinecode/handassemblemodule.h"
#include "testfiles.h"
#include "testmain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The two strings must name the same instruction, and gnu must fill exactly one source line:
// initTestCase finds an entry again from the line number in an assembler message.
struct Case {
    const char* line;  // our notation
    const char* gnu;   // the same instruction for GNU as (unified syntax)
};

// A jump's distance d (in halfwords from the jump) is ".+2d" for GNU as.
const Case kCases[] = {
    {"R0=0", "movs r0, #0"},
    {"R7=255", "movs r7, #255"},
    {"R0=R7", "mov r0, r7"},
    {"R8=R15", "mov r8, pc"},
    {"R12=R9", "mov ip, r9"},
    {"R7=[R0+31]", "ldrb r7, [r0, #31]"},
    {"[R0+31]=R7", "strb r7, [r0, #31]"},
    {"R0=[R7+R6]", "ldrb r0, [r7, r6]"},
    {"[R1+R2]=R3", "strb r3, [r1, r2]"},
    {"R7=[R0]", "ldrb r7, [r0]"},
    {"[R7]=R0", "strb r0, [r7]"},
    {"R1=[R2+62]W", "ldrh r1, [r2, #62]"},
    {"R1=[R2+124]L", "ldr r1, [r2, #124]"},
    {"[R2+62]W=R1", "strh r1, [r2, #62]"},
    {"[R7+124]L=R0", "str r0, [r7, #124]"},
    {"R0=[R1+R7]W", "ldrh r0, [r1, r7]"},
    {"R0=[R1+R7]L", "ldr r0, [r1, r7]"},
    {"[R1+R2]W=R7", "strh r7, [r1, r2]"},
    {"[R1+R2]L=R7", "str r7, [r1, r2]"},
    {"R3=[R4]W", "ldrh r3, [r4]"},
    {"R3=[R4]L", "ldr r3, [r4]"},
    {"[R4]W=R3", "strh r3, [r4]"},
    {"[R4]L=R3", "str r3, [r4]"},
    {"R7=R7+255", "adds r7, #255"},
    {"R0=R0-8", "subs r0, #8"},
    {"R0=R7<<31", "lsls r0, r7, #31"},
    {"R0=R7<<1", "lsls r0, r7, #1"},
    {"R1=R2<<0", "lsls r1, r2, #0"},
    {"R1=R2<<32", "lsls r1, r2, #32"},
    {"R0=R7>>31", "lsrs r0, r7, #31"},
    {"R0=R7>>1", "lsrs r0, r7, #1"},
    {"R1=R2>>0", "lsrs r1, r2, #0"},
    {"R1=R2>>32", "lsrs r1, r2, #32"},
    {"R1=R1>>32", "lsrs r1, r1, #32"},
    {"R1=R2>>33", "lsrs r1, r2, #33"},
    {"R0=ASR(R7,31)", "asrs r0, r7, #31"},
    {"R7=ASR(R0,1)", "asrs r7, r0, #1"},
    {"R1=ASR(R2,0)", "asrs r1, r2, #0"},
    {"R1=ASR(R2,32)", "asrs r1, r2, #32"},
    {"R1=ASR(R2,33)", "asrs r1, r2, #33"},
    {"R0=R1+R7", "adds r0, r1, r7"},
    {"R7=R0-R1", "subs r7, r0, r1"},
    {"R0=R1+7", "adds r0, r1, #7"},
    {"R0=R1-0", "subs r0, r1, #0"},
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
    {"R0=R0+R8", "add r0, r8"},
    {"R1=BIC(R1,R2)", "bics r1, r2"},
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
    {"R0-R7", "cmp r0, r7"},
    {"R0&R7", "tst r0, r7"},
    {"IF 0 GOTO 129", "beq .+258"},
    {"IF 0 GOTO -126", "beq .-252"},
    {"IF !0 GOTO 0", "bne .+0"},
    {"IF !0 GOTO -2", "bne .-4"},
    {"GOTO 1025", "b .+2050"},
    {"GOTO -1022", "b .-2044"},
    {"RET", "bx lr"},
    {"GOTO R0", "bx r0"},
    {"GOSUB R12", "blx ip"},
    {"PUSH {R0,R7,LR}", "push {r0, r7, lr}"},
    {"POP {R0,R1,R2,R3,R4,R5,R6,R7,PC}", "pop {r0, r1, r2, r3, r4, r5, r6, r7, pc}"},
    {"CPSID", "cpsid i"},
    {"CPSIE", "cpsie i"},
    {"WFI", "wfi"},
    {"NOP", "movs r0, r0"},
};

constexpr int kHeaderLines = 3;
// The unified syntax is what the gnu strings are written in, and naming the CPU makes the
// assembler refuse instructions that a Cortex-M0 lacks.
const QByteArray kHeader = ".syntax unified\n.thumb\n.cpu cortex-m0\n";

// Searches the PATH and gives an empty string if the program is not found, which initTestCase
// turns into a failure with an install hint.
QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// Runs program with arguments; its exit code, its error output in *errors.
int Run(const QString& program, const QStringList& arguments, QString* errors = nullptr)
{
    // A return of -1 stands for a program that did not start or that crashed, so a caller
    // comparing with 0 catches these cases together with an ordinary failure.
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit. The call also returns false when the program could not be
    // started.
    if (!process.waitForFinished(-1))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

// Q_OBJECT in a source file needs the generated .moc included after the class, as the last line
// here does.
class TestGnuAssembly : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so the test function
    // can rely on both containers being filled.
    void initTestCase();
    void everyFormIsTheHalfwordOfGnuAs_data();
    void everyFormIsTheHalfwordOfGnuAs();

private:
    // Once initTestCase has passed, each index of kCases is either in this set or a key of
    // mGnuCode, not in both.
    QSet<int> mRefusedByGnu;     // indexes into kCases
    QMap<int, quint16> mGnuCode; // by index into kCases
    // Holds the sources, objects and image; the directory is removed with the test object.
    QTemporaryDir mDir;
};

// Assembles twice. The first pass takes all cases and serves only to learn which lines are
// refused; the second takes the rest, has to succeed, and supplies the halfwords to compare with.
void TestGnuAssembly::initTestCase()
{
    const QString as = Tool("arm-none-eabi-as");
    const QString objcopy = Tool("arm-none-eabi-objcopy");
    QVERIFY2(!as.isEmpty() && !objcopy.isEmpty(), "arm-none-eabi-as is missing: install binutils-arm-none-eabi");
    QVERIFY(mDir.isValid());
    HandAssembleModule::InitHA();

    // Every line at once: GNU as names each line it refuses.
    QByteArray all = kHeader;
    // One line per case in table order, because the line number is the only link from a message
    // back to its case.
    for (const Case& c : kCases)
        all += QByteArray(c.gnu) + '\n';
    const QString allSource = mDir.filePath(QStringLiteral("all.s"));
    QVERIFY(TestFiles::WriteAll(allSource, all));
    QString errors;
    // The exit code is ignored on purpose: refused lines are expected and make the assembler
    // report failure. Only the messages count here.
    Run(as, {allSource, QStringLiteral("-o"), mDir.filePath(QStringLiteral("all.o"))}, &errors);
    // Captures the line number from a message such as "all.s:32: Error: ...". Warnings do not
    // match, so a line that only draws a warning still counts as accepted.
    static const QRegularExpression errorLine(QStringLiteral(":(\\d+): Error:"));
    for (auto match = errorLine.globalMatch(errors); match.hasNext();)
        mRefusedByGnu.insert(match.next().captured(1).toInt() - kHeaderLines - 1);

    // The accepted lines, one halfword each.
    QByteArray accepted = kHeader;
    // order[k] is the index in kCases of the k-th halfword of the image. It is needed because the
    // refused lines leave gaps.
    QList<int> order;
    for (int i = 0; i < int(std::size(kCases)); ++i) {
        if (!mRefusedByGnu.contains(i)) {
            accepted += QByteArray(kCases[i].gnu) + '\n';
            order.append(i);
        }
    }
    const QString source = mDir.filePath(QStringLiteral("accepted.s"));
    QVERIFY(TestFiles::WriteAll(source, accepted));
    const QString object = mDir.filePath(QStringLiteral("accepted.o"));
    const QString image = mDir.filePath(QStringLiteral("accepted.bin"));
    // Any refusal the first pass failed to recognise makes this step fail instead of leaving a
    // case without a code.
    QCOMPARE(Run(as, {source, QStringLiteral("-o"), object}, &errors), 0);
    // Copies only the .text section as raw bytes, so the image starts with the first instruction
    // and has no headers.
    QCOMPARE(Run(objcopy, {QStringLiteral("-O"), QStringLiteral("binary"), QStringLiteral("-j"),
                           QStringLiteral(".text"), object, image}),
             0);
    const QByteArray bytes = TestFiles::ReadAll(image);
    // Guards the pairing below: an instruction of four bytes would shift the halfwords of all
    // cases after it.
    QCOMPARE(bytes.size(), 2 * order.size());
    // The low byte comes first: the bytes 00 20 of "movs r0, #0" give 0x2000. The quint8 casts
    // keep a byte of 0x80 or more from being sign-extended into the upper bits.
    for (qsizetype k = 0; k < order.size(); ++k)
        mGnuCode.insert(order[k], quint16(quint8(bytes[2 * k]) | quint8(bytes[2 * k + 1]) << 8));
}

// Rows carry the index rather than the strings because the results of initTestCase are stored by
// index. The notation serves as row name, so a failure shows the line concerned.
void TestGnuAssembly::everyFormIsTheHalfwordOfGnuAs_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCases)); ++i)
        QTest::newRow(kCases[i].line) << i;
}

void TestGnuAssembly::everyFormIsTheHalfwordOfGnuAs()
{
    QFETCH(int, index);
    const Case& c = kCases[index];
    const HACodeClass line(QLatin1String(c.line), QLatin1String(c.line), 1, QString());
    // A refused line has no halfword to compare with, so only the message is checked, and it must
    // be exactly the out-of-range one, with no second message after it.
    if (mRefusedByGnu.contains(index)) {
        QCOMPARE(line.ErrStr, HACodeClass::kOutOfRange());
        return;
    }
    QCOMPARE(line.ErrStr, QString());
    // machineCode is a string of binary digits. Both sides become four hex digits so that a
    // mismatch can be read as a halfword; the padding keeps NOP as "0000".
    QCOMPARE(QString::number(line.machineCode.toUInt(nullptr, 2), 16).rightJustified(4, QLatin1Char('0')),
             QString::number(mGnuCode.value(index), 16).rightJustified(4, QLatin1Char('0')));
}

HALVICK_TEST_GUILESS_MAIN(TestGnuAssembly)
#include "tst_gnuassembly.moc"
