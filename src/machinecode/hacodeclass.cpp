#include "machinecode/hacodeclass.h"

#include "machinecode/handassemblemodule.h"
#include "machinecode/hatokeniser.h"

#include <QRegularExpression>

using namespace HandAssembleModule;

namespace {

// The low width bits of value (two's complement for a negative one).
QString LowBits(qint64 value, int width)
{
    // Shifting a 64-bit value by 64 is undefined in C++, so the full width has its own mask. For
    // width 8, -2 gives 11111110.
    const quint64 mask = width >= 64 ? ~quint64(0) : (quint64(1) << width) - 1;
    return QString::number(quint64(value) & mask, 2).rightJustified(width, QLatin1Char('0'));
}

bool IsFourBitRegisterForm(int type)
{
    return type == 102 || type == 317 || type == 514 || type == 515;
}

bool IsJumpForm(int type)
{
    return type == 510 || type == 511 || type == 512;
}

// Width in bits of the number field of a form; 0 where no number belongs.
int NumberWidth(int type)
{
    // The types here are the same as those for which NumberPosition gives a place. A new form with
    // a number needs an entry in both: without a width its field would be empty, and the later
    // bits would move.
    switch (type) {
    case 100: case 300: case 301: case 410: case 411: case 500: case 510: case 511:
        return 8;
    case 200: case 201: case 302: case 303: case 401: case 206: case 207: case 208: case 209:
        return 5;
    case 306: case 307:
        return 3;
    case 512:
        return 11;
    default:
        return 0;
    }
}

} // namespace

QString HACodeClass::kSyntaxError() { return QStringLiteral("Syntax error..."); }
QString HACodeClass::kNotCorrectRegister() { return QStringLiteral("Is not correct register number..."); }
QString HACodeClass::kOutOfRange() { return QStringLiteral("Number is out of range..."); }
QString HACodeClass::kRegisterOutOfRange() { return QStringLiteral("Register number is out of range..."); }
QString HACodeClass::kWrongParameter() { return QStringLiteral("is wrong parameter..."); }
QString HACodeClass::kRegisterExpected() { return QStringLiteral("Register is expected..."); }
QString HACodeClass::kNumberExpected() { return QStringLiteral("Number is expected..."); }
QString HACodeClass::kNotMultipleOf(int divisor)
{
    return QStringLiteral("Number is not a multiple of %1...").arg(divisor);
}

HACodeClass::HACodeClass(const QString& code, const QString& orgdata, qint64 linenum, const QString& label)
    : orgdata(orgdata), linenum(linenum), label(label)
{
    param = HATokeniser::Tokenise(code);
    CheckType();
    // Type 0 stops here, before the table lookups: no row is built and Finish does not run.
    if (type == 0)
        return;
    const int row = typeA;
    const int column = typeB;
    const QString& fixed = gHAType[row][column];
    int registerCount = 0;
    switch (type) {
    case 102:
    case 317:
        // The first operand's four register bits are split around the second operand: R10 (1010)
        // gives 1 before it and 010 after it.
        machineCode = fixed + ChangeBin16(gHAPara1[row][column], 1) + ChangeBin(gHAPara2[row][column], 1)
                      + ChangeBin16(gHAPara1[row][column], 2);
        break;
    case 206:
    case 208:
    case 207:
    case 209: {
        // The offset is written in bytes but stored in units of 2 or 4, so the five bits reach 62
        // or 124. Offset 12 with divisor 4 is stored as 3.
        const int divisor = type == 206 || type == 208 ? 2 : 4;
        machineCode = fixed + ChangeBin(gHAPara1[row][column], divisor) + ChangeBin(gHAPara2[row][column], 1)
                      + ChangeBin(gHAPara3[row][column], 1);
        break;
    }
    case 600:
    case 601:
        MakeRegisterList();
        // The count skips the first list digit, which stands for LR or PC: a list of R0, R4 and LR
        // counts 2. It needs the code that MakeRegisterList has just built.
        registerCount = int(machineCode.mid(fixed.size() + 1).count(QLatin1Char('1')));
        break;
    case 602:
    case 603:
    case 604:
        MakeData();
        break;
    case 302:
    case 303:
    case 401:
        MakeShift();
        break;
    default:
        MakeMachineCode();
        break;
    }
    // Must come last, since it measures the finished rows.
    Finish(registerCount);
}

bool HACodeClass::IsReg(int index) const
{
    // Looks at the first letter only, so a label such as READY passes too. Whether the token is a
    // register is settled in RegisterField.
    return index >= 0 && index < param.size() && param[index].startsWith(QLatin1Char('R'), Qt::CaseInsensitive);
}

bool HACodeClass::paramIs(int index, const QString& text) const
{
    return index >= 0 && index < param.size() && param[index].compare(text, Qt::CaseInsensitive) == 0;
}

int HACodeClass::TypeNumRange(const QString& value, int kind) const
{
    // Tokens 0 and 2 differ in a form such as R0 = R1 + 5, which has only a 3-bit number field.
    // When they are the same, a number from 8 up takes the 8-bit form: with kind 0, R0 = R0 + 5
    // gives 306 and R0 = R0 + 200 gives 300. A token that is no number counts as 0 here, and
    // NumberField reports it later.
    if (!paramIs(0, param.value(2)))
        return 306 + kind;
    if (value.startsWith(QLatin1Char('R'), Qt::CaseInsensitive))
        return 0;
    const qint64 number = HATokeniser::NumberValue(value).value_or(0);
    return number < 8 ? 306 + kind : 300 + kind;
}

void HACodeClass::SetErr(const QString& message)
{
    // Messages add up, one to a line, so a statement with several mistakes shows them together.
    if (ErrStr.isEmpty())
        ErrStr = message;
    else
        ErrStr += QStringLiteral("\r\n  ") + message;
}

QString HACodeClass::FillZero(const QString& bits, int width, qint64 min, qint64 max)
{
    bool ok = false;
    const quint64 raw = bits.toULongLong(&ok, 2);
    const bool negative = bits.size() >= 64 && bits.startsWith(QLatin1Char('1'));
    const qint64 value = qint64(raw);
    // Text that is empty or not binary fails too. An overflowing value still returns its last
    // width digits, so the result keeps its length: 300 in 8 bits reports the error and gives
    // 00101100.
    if (!ok || negative || value < min || value > max) {
        SetErr(kOutOfRange());
        return bits.right(width).rightJustified(width, QLatin1Char('0'));
    }
    return bits.rightJustified(width, QLatin1Char('0'));
}

QString HACodeClass::FillZero8(qint64 value)
{
    return FillZero(QString::number(quint64(value), 2), 8, 0, 255);
}

bool HACodeClass::WaitsForLabel() const
{
    // ArrangeJump leaves the operand empty and the name set for a bare label. Once SetJumpDistance
    // has filled the operand, this turns false.
    return param.size() >= 2 && param[1].isEmpty() && !JumpToName.isEmpty();
}

void HACodeClass::SetJumpDistance(qint64 halfwords)
{
    // Needs a second token, so it is for statements where WaitsForLabel holds. The distance counts
    // halfwords from this instruction; JumpField takes off the 2.
    param[1] = QString::number(halfwords);
    MakeMachineCode();
}

QStringList HACodeClass::Rows() const
{
    if (type >= 602 && type <= 604) {
        QStringList rows;
        // MakeData stores the low byte first, so the second byte of each pair goes in front: 34
        // and 12 in hexadecimal make the row 1234.
        for (qsizetype i = 0; i + 1 < datacode.size(); i += 2)
            rows.append(datacode[i + 1] + datacode[i]);
        return rows;
    }
    return machineCode.isEmpty() ? QStringList() : QStringList{machineCode};
}

int HACodeClass::RegisterWidth() const
{
    return IsFourBitRegisterForm(type) ? 4 : 3;
}

// The token position of the form's number field; -1 when it has none.
int HACodeClass::NumberPosition() const
{
    switch (type) {
    case 510: case 511: case 512: return 1;
    case 100: case 500: return 2;
    case 201: case 208: case 209: case 410: case 411: return 3;
    case 300: case 301: case 302: case 303: case 306: case 307: return 4;
    case 200: case 206: case 207: case 401: return 5;
    default: return -1;
    }
}

QString HACodeClass::Bits(qint64 value, int width, qint64 min, qint64 max)
{
    // The error is noted, but the low bits are still returned so that the fields after this one
    // stay in place.
    if (value < min || value > max)
        SetErr(kOutOfRange());
    return LowBits(value, width);
}

QString HACodeClass::ChangeBin(int index, int divisor)
{
    // A position outside the tokens adds no bits, which lets MakeMachineCode join three fields for
    // forms with fewer operands.
    if (index < 0 || index >= param.size())
        return QString();
    const QString& token = param[index];
    if (index != NumberPosition())
        return RegisterField(token, RegisterWidth());
    if (IsJumpForm(type))
        return JumpField(token);
    return NumberField(token, divisor);
}

QString HACodeClass::RegisterField(const QString& token, int width)
{
    const std::optional<int> number = HATokeniser::RegisterNumber(token);
    if (!number) {
        SetErr(kRegisterExpected());
        return QString(width, QLatin1Char('0'));
    }
    // With width 3 only R0 to R7 pass; R9 is out of range there, but gives 1001 with width 4.
    return Bits(*number, width, 0, (1 << width) - 1);
}

QString HACodeClass::NumberField(const QString& token, int divisor)
{
    const int width = NumberWidth(type);
    const std::optional<qint64> value = HATokeniser::NumberValue(token);
    // A register in the number's place is refused even if NumberValue can read it.
    if (!value || HATokeniser::RegisterNumber(token)) {
        SetErr(kNumberExpected());
        return QString(width, QLatin1Char('0'));
    }
    if (*value % divisor != 0)
        SetErr(kNotMultipleOf(divisor));
    // The range applies after the division: with divisor 4 and five bits, 124 gives 31 and passes,
    // while 128 gives 32 and is out of range.
    return Bits(*value / divisor, width, 0, (qint64(1) << width) - 1);
}

// The processor reads the program counter two halfwords ahead; the field
// holds the signed distance from there.
QString HACodeClass::JumpField(const QString& token)
{
    const int width = NumberWidth(type);
    // An empty token is a label not yet resolved and counts as distance 0, which gives 11111110 in
    // eight bits. An 8-bit field takes distances from -126 to 129, and the 11-bit one from -1022
    // to 1025.
    const qint64 value = token.isEmpty() ? 0 : HATokeniser::NumberValue(token).value_or(0);
    const qint64 half = qint64(1) << (width - 1);
    return Bits(value - 2, width, -half, half - 1);
}

QString HACodeClass::ChangeBin16(int index, int part)
{
    if (index < 0 || index >= param.size() || (part != 1 && part != 2))
        return QString();
    const QString field = RegisterField(param[index], 4);
    return part == 1 ? field.left(1) : field.right(3);
}

void HACodeClass::ArrangeJump(int index)
{
    if (index >= param.size())
        return;
    // Joins whatever the tokeniser split, so that a sign and its digits, or a name and its
    // brackets, are read as one operand.
    while (param.size() > index + 1)
        param[index] += param.takeAt(index + 1);
    QString& operand = param[index];
    const QString digits = operand.startsWith(QLatin1Char('-')) || operand.startsWith(QLatin1Char('+'))
                               ? operand.mid(1)
                               : operand;
    bool decimal = !digits.isEmpty();
    for (const QChar c : digits)
        decimal = decimal && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Only plain decimal digits with an optional sign are a distance; anything else is taken as a
    // label. A plus sign is dropped, a minus sign stays.
    if (decimal) {
        if (operand.startsWith(QLatin1Char('+')))
            operand = digits;
        return;
    }
    const qsizetype open = operand.indexOf(QLatin1Char('('));
    // LOOP(12) sets the name LOOP and leaves 12 as the operand, so nothing waits. LOOP alone
    // empties the operand, which WaitsForLabel looks for.
    JumpToName = open < 0 ? operand : operand.left(open);
    if (open < 0) {
        operand.clear();
        return;
    }
    QString inner = operand.mid(open + 1);
    // Without a closing bracket the rest of the operand is taken.
    const qsizetype end = inner.indexOf(QRegularExpression(QStringLiteral("[()]")));
    operand = end < 0 ? inner : inner.left(end);
}

void HACodeClass::MakeMachineCode()
{
    // SetJumpDistance also comes this way, and type 0 has no table entry to build from.
    if (type == 0)
        return;
    machineCode = gHAType[typeA][typeB] + ChangeBin(gHAPara1[typeA][typeB], 1) + ChangeBin(gHAPara2[typeA][typeB], 1)
                  + ChangeBin(gHAPara3[typeA][typeB], 1);
    if (machineCode.size() < 16)
        machineCode = machineCode.leftJustified(16, QLatin1Char('0'));
}

// A shift by a constant. The count field holds 1 to 31, and 0 stands for 32
// in the right shifts; a shift by 0 is the register copy (MOVS Rd, Rm), as
// GNU as writes it.
void HACodeClass::MakeShift()
{
    const int count = NumberPosition();
    const std::optional<qint64> value = HATokeniser::NumberValue(param.value(count));
    const bool isNumber = value && !HATokeniser::RegisterNumber(param.value(count));
    // A left shift by 32 is not let through: it goes to MakeMachineCode, where the five-bit field
    // reports it as out of range.
    const bool rightBy32 = isNumber && *value == kLongestRightShift && type != kLeftShiftForm;
    if (!isNumber || (*value != 0 && !rightBy32)) {
        MakeMachineCode();
        return;
    }
    const int row = typeA;
    const int column = typeB;
    // A right shift by 32 keeps its own fixed bits, while a shift by 0 in either direction takes
    // those of the left shift. The count field is zero in both cases, so the fixed bits alone tell
    // them apart.
    const QString& fixed = rightBy32 ? gHAType[row][column] : gHAType[kLeftShiftForm / 100][kLeftShiftForm % 100];
    machineCode = fixed + QString(NumberWidth(type), QLatin1Char('0')) + ChangeBin(gHAPara2[row][column], 1)
                  + ChangeBin(gHAPara3[row][column], 1);
}

void HACodeClass::MakeRegisterList()
{
    const bool push = type == 600;
    QString list(9, QLatin1Char('0'));  // bit 8 (LR or PC), then R7 down to R0
    for (qsizetype i = 1; i < param.size(); ++i) {
        const QString& token = param[i];
        if (const std::optional<int> number = HATokeniser::RegisterNumber(token)) {
            // R0 sets the last digit and R7 the second. A register named twice sets the same
            // digit, so it is counted once.
            if (*number <= 7)
                list[8 - *number] = QLatin1Char('1');
            else
                SetErr(kRegisterOutOfRange());
        } else if (paramIs(int(i), push ? QStringLiteral("LR") : QStringLiteral("PC"))) {
            list[0] = QLatin1Char('1');
        } else {
            SetErr(token + kWrongParameter());
        }
    }
    machineCode = gHAType[typeA][typeB] + list;
}

void HACodeClass::MakeData()
{
    const int bytesPerValue = type == 602 ? 1 : type == 603 ? 2 : 4;
    const int width = 8 * bytesPerValue;
    // The values begin at token 1 for type 602 and at token 2 for the other two.
    QStringList values = param.mid(type == 602 ? 1 : 2);
    // A minus sign stands apart after tokenising: join it to its number.
    for (qsizetype i = 0; i + 1 < values.size(); ++i) {
        if (values[i] == QLatin1String("-"))
            values[i] = QLatin1Char('-') + values.takeAt(i + 1);
    }
    if (values.isEmpty())
        SetErr(kSyntaxError());
    for (const QString& text : std::as_const(values)) {
        const std::optional<qint64> value = HATokeniser::NumberValue(text);
        if (!value)
            SetErr(kNumberExpected());
        // A value that cannot be read is stored as 0, so the bytes after it keep their places.
        const qint64 number = value.value_or(0);
        const qint64 top = (qint64(1) << width) - 1;
        // Signed and unsigned readings are both accepted: a byte takes -128 to 255, and -56 and
        // 200 both give 11001000.
        if (number < -(qint64(1) << (width - 1)) || number > top)
            SetErr(kOutOfRange());
        for (int b = 0; b < bytesPerValue; ++b)
            datacode.append(LowBits(number >> (8 * b), 8));
    }
    // Rows takes bytes in pairs and would leave out a single last one: three bytes become four,
    // thus two rows.
    if (datacode.size() % 2 != 0)
        datacode.append(FillZero8(0));
}

void HACodeClass::Finish(int registerCount)
{
    // Data is left out because its bits are in datacode, and padding an empty machineCode would
    // make a row of zeros that belongs to nothing.
    if (!(type >= 602 && type <= 604) && machineCode.size() < 16)
        machineCode = machineCode.leftJustified(16, QLatin1Char('0'));
    cycleA = gHACycleA[typeA][typeB] + registerCount;
    cycleB = gHACycleB[typeA][typeB] + registerCount;
    for (const QString& row : Rows()) {
        // Lengths are those of the numbers without leading zeros, plus one per row in hexadecimal.
        // A row of hexadecimal 2005, which is 8197, adds 4 to DigiDec and 5 to DigiHex.
        const quint64 value = row.toULongLong(nullptr, 2);
        DigiDec += QString::number(value).size();
        DigiHex += 1 + QString::number(value, 16).size();
    }
}
