// One line of hand assembly: its tokens, its form and code, its cycle counts
// and size digits, and the messages it collects.
#include "machinecode/hacodeclass.h"
#include "machinecode/handassemblemodule.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Fills the tables on each call, so every test can run alone or in any order.
// tablesAreFilledOnceAndAgain checks that repeating this changes nothing.
HACodeClass Line(const QString& code)
{
    HandAssembleModule::InitHA();
    return HACodeClass(code, code, 1, QString());
}

// Turns binary digits into four hex digits. An empty string also yields "0000", the code of NOP,
// so callers must check for a missing code themselves.
QString Hex(const QString& bits)
{
    return QString::number(bits.toUInt(nullptr, 2), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

class TestHACodeLine : public QObject {
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void workedCodes_data();
    void workedCodes();
    void messages_data();
    void messages();
    void sizeDigits();
    void fillZero();
    void setErrIndentsLaterMessages();
    void positionsBeyondTheTokensAreNoMatch();
    void typeNumRange_data();
    void typeNumRange();
    void dataBytes_data();
    void dataBytes();
    void registerListsCountTheirRegisters();
    void tablesAreFilledOnceAndAgain();
};

// The expected text is the token list joined by spaces. Letters are raised to capitals, and commas
// and braces only separate tokens and vanish, while brackets and parentheses stay as tokens.
void TestHACodeLine::tokens_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("spaces and case") << "r0 = r1 + r2" << "R0 = R1 + R2";
    // The size letter after a bracket becomes the size in bytes: W gives 2 here and L gives 4 in
    // the next row. After DATA the letter W stays as it is.
    QTest::newRow("halfword load") << "R0=[R1+4]W" << "R0 = [ R1 + 4 ] 2";
    QTest::newRow("word store") << "[R1]L=R0" << "[ R1 ] 4 = R0";
    // A compound operator is split into two tokens, with the operator before the equals sign.
    QTest::newRow("compound") << "R0+=5" << "R0 + = 5";
    QTest::newRow("bit clear") << "R0=R0&~R1" << "R0 = R0 & ~ R1";
    QTest::newRow("rev16") << "R0=REV16(R1)" << "R0 = rev16 ( R1 )";
    QTest::newRow("asr") << "R0=ASR(R1,5)" << "R0 = ASR ( R1 5 )";
    QTest::newRow("push") << "PUSH {R4,LR}" << "PUSH R4 LR";
    QTest::newRow("gosub") << "GOSUB R3" << "CALL R3";
    // The condition and GOTO are run together into one word, while the distance keeps its sign.
    QTest::newRow("conditional jump") << "IF !0 GOTO -2" << "IF!0GOTO -2";
    QTest::newRow("data") << "DATA W #12,3" << "DATA W #12 3";
    QTest::newRow("wfi stays whole") << "wfi" << "WFI";
}

void TestHACodeLine::tokens()
{
    QFETCH(QString, code);
    QFETCH(QString, tokens);
    QCOMPARE(Line(code).param.join(QLatin1Char(' ')), tokens);
}

// The form number is typeA * 100 + typeB. cycleA and cycleB are the lower and upper cycle counts;
// they differ where the cost depends on the case, as with a conditional jump that takes 1 or 3.
void TestHACodeLine::workedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("cycleA");
    QTest::addColumn<int>("cycleB");
    QTest::newRow("R0=5") << "R0=5" << 100 << "2005" << 1 << 1;
    QTest::newRow("R1=R0") << "R1=R0" << 101 << "4601" << 1 << 1;
    QTest::newRow("R8=R0") << "R8=R0" << 102 << "4680" << 1 << 3;
    QTest::newRow("R0=R1+R2") << "R0=R1+R2" << 304 << "1888" << 1 << 1;
    // Adding 5 to the same register uses the form with a 3-bit constant: 1D40 is 0001110 101 000
    // 000, with 5 in the field before the two registers.
    QTest::newRow("R0=R0+5") << "R0=R0+5" << 306 << "1D40" << 1 << 1;
    QTest::newRow("R0=[R1+4]L") << "R0=[R1+4]L" << 207 << "6848" << 2 << 2;
    // The offset is written in bytes but stored in halfwords: 6 / 2 = 3 goes into the 5-bit field
    // of 80CA.
    QTest::newRow("[R1+6]W=R2") << "[R1+6]W=R2" << 208 << "80CA" << 2 << 2;
    QTest::newRow("R0=ASR(R1,5)") << "R0=ASR(R1,5)" << 401 << "1148" << 1 << 1;
    QTest::newRow("R0=ASR(R0,R1)") << "R0=ASR(R0,R1)" << 402 << "4108" << 1 << 1;
    // The stored distance is the written one less 2, because the processor counts from two
    // halfwords past the jump: -2 becomes -4, which is FC in eight bits. GOTO 0 likewise stores
    // -2, giving E7FE.
    QTest::newRow("IF !0 GOTO -2") << "IF !0 GOTO -2" << 511 << "D1FC" << 1 << 3;
    QTest::newRow("IF 0 GOTO 1") << "IF 0 GOTO 1" << 510 << "D0FF" << 1 << 3;
    QTest::newRow("GOTO 0") << "GOTO 0" << 512 << "E7FE" << 3 << 3;
    QTest::newRow("RET") << "RET" << 513 << "4770" << 3 << 3;
    QTest::newRow("GOSUB R3") << "GOSUB R3" << 515 << "4798" << 3 << 3;
    // Each listed register sets one bit: 10 is bit 4 for R4, and bit 8 stands for LR, which turns
    // B4 into B5.
    QTest::newRow("PUSH {R4,LR}") << "PUSH {R4,LR}" << 600 << "B510" << 2 << 2;
    QTest::newRow("POP {R4,PC}") << "POP {R4,PC}" << 601 << "BD10" << 2 << 2;
    QTest::newRow("WFI") << "WFI" << 702 << "BF30" << 2 << 2;
    QTest::newRow("NOP is all zero") << "NOP" << 703 << "0000" << 1 << 1;
    QTest::newRow("GOTO R2 is BX") << "GOTO R2" << 514 << "4710" << 3 << 3;
    QTest::newRow("R0=R0+100 is the 8-bit form") << "R0=R0+100" << 300 << "3064" << 1 << 1;
    QTest::newRow("an offset of 2 bytes is halfword 1") << "R0=[R1+2]W" << 206 << "8848" << 2 << 2;
}

void TestHACodeLine::workedCodes()
{
    QFETCH(QString, code);
    QFETCH(int, form);
    QFETCH(QString, hex);
    QFETCH(int, cycleA);
    QFETCH(int, cycleB);
    const HACodeClass line = Line(code);
    QCOMPARE(line.type, form);
    QCOMPARE(line.typeA, form / 100);
    QCOMPARE(line.typeB, form % 100);
    // Checked apart from the value, since Hex pads its result and would hide a code with missing
    // leading zeros.
    QCOMPARE(line.machineCode.size(), 16);
    QCOMPARE(Hex(line.machineCode), hex);
    QCOMPARE(line.cycleA, cycleA);
    QCOMPARE(line.cycleB, cycleB);
    QVERIFY2(line.ErrStr.isEmpty(), qPrintable(line.ErrStr));
}

// The hex column is the code still formed beside the message. It is empty where the line matches
// no form at all, and otherwise keeps all 16 bits, with a bad field cut to its low bits or filled
// with zeros.
void TestHACodeLine::messages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("message");
    // 100 is 1100100 in binary; its low three bits, 100, go into the constant field and give 1D08.
    QTest::newRow("3-bit constant out of range keeps its low bits")
        << "R0=R1+100" << "1D08" << HACodeClass::kOutOfRange();
    // The instruction has only one field for both the target and the first operand, so R2 cannot
    // be encoded. The code is that of R0=R0&R1.
    QTest::newRow("first operand not Rd") << "R0=R2&R1" << "4008" << HACodeClass::kNotCorrectRegister();
    QTest::newRow("GOSUB LOOP falls apart") << "GOSUB LOOP" << "" << HACodeClass::kSyntaxError();
    QTest::newRow("IF C is no condition") << "IF C GOTO 5" << "" << HACodeClass::kSyntaxError();
    QTest::newRow("braces alone") << "{}" << "" << HACodeClass::kSyntaxError();
    QTest::newRow("a jump needs its operand") << "GOTO" << "" << HACodeClass::kSyntaxError();
    QTest::newRow("register list beyond R7") << "PUSH {R8}" << "B400" << HACodeClass::kRegisterOutOfRange();
    // Only the misplaced register is dropped; R4 still sets its bit.
    QTest::newRow("PC in a PUSH") << "PUSH {R4,PC}" << "B410" << "PC" + HACodeClass::kWrongParameter();
    QTest::newRow("LR in a POP") << "POP {R4,LR}" << "BC10" << "LR" + HACodeClass::kWrongParameter();
    // A label or number where a register belongs is an error, never the
    // code of a register.
    QTest::newRow("GOSUB to a label") << "GOSUB @SUB1" << "4780" << HACodeClass::kRegisterExpected();
    QTest::newRow("GOSUB to a number") << "GOSUB 5" << "4780" << HACodeClass::kRegisterExpected();
    QTest::newRow("number in a register field keeps 16 bits")
        << "R0=R0&5" << "4000" << HACodeClass::kRegisterExpected();
    QTest::newRow("register where a number belongs") << "R0+=R1" << "3000" << HACodeClass::kNumberExpected();
    QTest::newRow("text where a number belongs") << "R0=FIVE" << "2000" << HACodeClass::kNumberExpected();
    // The low three bits of 8 are zero, so the field reads as R0.
    QTest::newRow("3-bit register field beyond R7") << "R0=R8+1" << "1C40" << HACodeClass::kOutOfRange();
    // Offsets are in bytes: a halfword or word offset that is not a multiple
    // of its size is reported.
    QTest::newRow("misaligned halfword offset") << "R0=[R1+3]W" << "8848" << HACodeClass::kNotMultipleOf(2);
    QTest::newRow("misaligned word offset") << "[R1+1]L=R0" << "6008" << HACodeClass::kNotMultipleOf(4);
    // 128 / 4 = 32 needs six bits, and the low five are all zero. The largest word offset is 124.
    QTest::newRow("word offset too far") << "R0=[R1+128]L" << "6808" << HACodeClass::kOutOfRange();
    // Jump distances out of range are reported, not turned into a jump the
    // other way.
    QTest::newRow("conditional forward beyond 129") << "IF 0 GOTO 130" << "D080" << HACodeClass::kOutOfRange();
    QTest::newRow("conditional back beyond -126") << "IF 0 GOTO -127" << "D07F" << HACodeClass::kOutOfRange();
    // -200 - 2 = -202, whose low eight bits are 36 in hex, a forward distance.
    QTest::newRow("conditional back far") << "IF !0 GOTO -200" << "D136" << HACodeClass::kOutOfRange();
    // 1026 - 2 = 1024 sets the sign bit of the 11-bit field and gives E400. In the next row, -1023
    // - 2 = -1025 leaves 3FF, a forward jump.
    QTest::newRow("jump forward beyond 1025") << "GOTO 1026" << "E400" << HACodeClass::kOutOfRange();
    QTest::newRow("jump back beyond -1022") << "GOTO -1023" << "E3FF" << HACodeClass::kOutOfRange();
}

void TestHACodeLine::messages()
{
    QFETCH(QString, code);
    QFETCH(QString, hex);
    QFETCH(QString, message);
    const HACodeClass line = Line(code);
    QCOMPARE(line.ErrStr, message);
    // An empty code is kept apart from Hex, which would show it as "0000", just like a real NOP.
    QCOMPARE(line.machineCode.isEmpty() ? QString() : Hex(line.machineCode), hex);
}

// DigiDec follows the decimal length of the code: 2005 hex is 8197 with four digits, and 4770 hex
// is 18288 with five. DigiHex is 5 for both.
void TestHACodeLine::sizeDigits()
{
    const HACodeClass movs = Line(QStringLiteral("R0=5"));
    QCOMPARE(movs.DigiDec, 4);
    QCOMPARE(movs.DigiHex, 5);
    const HACodeClass ret = Line(QStringLiteral("RET"));
    QCOMPARE(ret.DigiDec, 5);
    QCOMPARE(ret.DigiHex, 5);
    // Two registers without an operator match no form, so the type stays 0 and nothing is added to
    // the totals.
    const HACodeClass bad = Line(QStringLiteral("R0 R1"));
    QCOMPARE(bad.type, 0);
    QVERIFY(bad.machineCode.isEmpty());
    QCOMPARE(bad.cycleA + bad.cycleB + bad.DigiDec + bad.DigiHex, 0);
}

// FillZero takes binary digits, a width and the allowed range. It records its error in the object,
// so the check for no error has to come before the failing call.
void TestHACodeLine::fillZero()
{
    HACodeClass line = Line(QStringLiteral("NOP"));
    QCOMPARE(line.FillZero(QStringLiteral("101"), 8, 0, 255), QStringLiteral("00000101"));
    QVERIFY(line.ErrStr.isEmpty());
    // 1000 is 8, above the maximum of 7; the result keeps the low three bits and the message is
    // set.
    QCOMPARE(line.FillZero(QStringLiteral("1000"), 3, 0, 7), QStringLiteral("000"));
    QCOMPARE(line.ErrStr, HACodeClass::kOutOfRange());
    QCOMPARE(line.FillZero8(0), QStringLiteral("00000000"));
    QCOMPARE(line.FillZero8(255), QStringLiteral("11111111"));
}

// Messages are appended, not replaced: the first stands alone, and a later one follows on a new
// line after two spaces.
void TestHACodeLine::setErrIndentsLaterMessages()
{
    HACodeClass line = Line(QStringLiteral("NOP"));
    line.SetErr(QStringLiteral("first"));
    line.SetErr(QStringLiteral("second"));
    QCOMPARE(line.ErrStr, QStringLiteral("first\r\n  second"));
}

// The line has the tokens R0, = and R1 at positions 0 to 2, so 3 is just past the end. Even a
// comparison with an empty string fails there, so a missing token does not pass for an empty one.
void TestHACodeLine::positionsBeyondTheTokensAreNoMatch()
{
    const HACodeClass line = Line(QStringLiteral("R0=R1"));
    QVERIFY(line.IsReg(0));
    QVERIFY(!line.IsReg(3));
    QVERIFY(!line.IsReg(-1));
    QVERIFY(line.paramIs(1, QStringLiteral("=")));
    QVERIFY(!line.paramIs(3, QString()));
}

// The form depends on the value as well as on the registers. Up to 7 the 3-bit form is taken; from
// 8 on, the 8-bit form is used if target and source are the same register.
void TestHACodeLine::typeNumRange_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("form");
    QTest::newRow("small constant") << "R0=R0+5" << 306;
    QTest::newRow("8 and up") << "R0=R0+8" << 300;
    // # marks a hex number, so this is 16 and too big for the 3-bit form.
    QTest::newRow("hex subtraction") << "R0=R0-#10" << 301;
    // The 8-bit form has room for only one register, so two different ones stay with the 3-bit
    // form even though 100 does not fit it.
    QTest::newRow("other register") << "R0=R1+100" << 306;
    // The backtick marks binary: 1000 is 8, the first value that takes the 8-bit form.
    QTest::newRow("binary") << "R1=R1+`1000" << 300;
}

void TestHACodeLine::typeNumRange()
{
    QFETCH(QString, code);
    QFETCH(int, form);
    QCOMPARE(Line(code).type, form);
}

// Bytes are listed in memory order, low byte first, and a zero byte fills an odd count up to whole
// halfwords.
void TestHACodeLine::dataBytes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("odd count padded")
        << "DATA 1,2,3" << QStringList{"00000001", "00000010", "00000011", "00000000"} << QString();
    QTest::newRow("halfword low byte first") << "DATA W #1234" << QStringList{"00110100", "00010010"} << QString();
    QTest::newRow("word") << "DATA L 1" << QStringList{"00000001", "00000000", "00000000", "00000000"} << QString();
    QTest::newRow("minus one is FF") << "DATA -1" << QStringList{"11111111", "00000000"} << QString();
    QTest::newRow("minus one halfword") << "DATA W -1" << QStringList{"11111111", "11111111"} << QString();
    QTest::newRow("byte too big") << "DATA 256" << QStringList{"00000000", "00000000"} << HACodeClass::kOutOfRange();
    QTest::newRow("halfword too big")
        << "DATA W 65536" << QStringList{"00000000", "00000000"} << HACodeClass::kOutOfRange();
    // The allowed range covers signed and unsigned bytes, -128 to 255. -129 leaves 7F in its low
    // eight bits.
    QTest::newRow("byte too small") << "DATA -129" << QStringList{"01111111", "00000000"} << HACodeClass::kOutOfRange();
    QTest::newRow("not a number") << "DATA X" << QStringList{"00000000", "00000000"} << HACodeClass::kNumberExpected();
}

void TestHACodeLine::dataBytes()
{
    QFETCH(QString, code);
    QFETCH(QStringList, bytes);
    QFETCH(QString, message);
    const HACodeClass line = Line(code);
    QCOMPARE(line.datacode, bytes);
    QCOMPARE(line.ErrStr, message);
    QCOMPARE(line.Rows().size(), bytes.size() / 2);
    // A row is written high byte first although memory holds the low byte first: the bytes 34 12
    // give the row 1234. The padding ensures that bytes[1] exists.
    QCOMPARE(line.Rows().first(), bytes[1] + bytes[0]);
}

// The order in the list does not matter: LR sets bit 8 and R4 to R7 set F0, together B5F0. The
// count of five registers is also the cycle count.
void TestHACodeLine::registerListsCountTheirRegisters()
{
    const HACodeClass push = Line(QStringLiteral("PUSH {LR,R4,R5,R6,R7}"));
    QCOMPARE(Hex(push.machineCode), QStringLiteral("B5F0"));
    QCOMPARE(push.cycleA, 5);
    QCOMPARE(push.cycleB, 5);
}

// Compares copies taken after one call with the tables after another, so a fill that appended or
// shifted entries would show.
void TestHACodeLine::tablesAreFilledOnceAndAgain()
{
    using namespace HandAssembleModule;
    InitHA();
    const Table<QString> types = gHAType;
    const Table<int> para1 = gHAPara1;
    const Table<int> cycleB = gHACycleB;
    InitHA();
    QCOMPARE(gHAType, types);
    QCOMPARE(gHAPara1, para1);
    QCOMPARE(gHACycleB, cycleB);
    // Cells no form uses: form 409 and row 0.
    QVERIFY(gHAType[4][9].isEmpty());
    // -1 marks an operand position that is not used, since 0 is itself a valid token position.
    QCOMPARE(gHAPara1[4][9], -1);
    QCOMPARE(gHAPara3[0][0], -1);
    QCOMPARE(gHACycleA[2][20], 2);
    QCOMPARE(gHACycleB[5][20], 3);
    QCOMPARE(gHACycleA[0][3], 1);
    // The first index is the form's hundreds and the second its remainder, so [5][10] is form 510,
    // whose 1 and 3 cycles agree with the row IF 0 GOTO 1 in workedCodes_data.
    QCOMPARE(gHACycleA[5][10], 1);
    QCOMPARE(gHACycleB[5][10], 3);
    QCOMPARE(gHACycleA[7][2], 2);
}

HALVICK_TEST_GUILESS_MAIN(TestHACodeLine)
#include "tst_hacodeline.moc"
