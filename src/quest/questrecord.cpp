/*
 * Turns command records from hex text into bytes and back, and answers questions about single
 * fields. Reading rests on HexPairValue, which RecordAt calls once for each byte of a record;
 * writing rests on HEX2, which RecordText, Int16toHex and MargeQCode share. Bad input raises no
 * error: missing or unreadable digits count as 0, and a value too large for its field loses its
 * high bits. The functions keep no state.
 */
#include "quest/questrecord.h"

#include "syntax/asciicase.h"

namespace QuestModule {

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

struct CommandWord {
    const char* word;
    int code;
};

// RANDOM and RND share one code. The codes kLET to kMOD have no word here, so CmdToNum gives 0 for
// "LET".
constexpr CommandWord kCommandWords[] = {
    {"LED", kLED},       {"OUT", kOUT},     {"PWM", kPWM},       {"WAIT", kWAIT},     {"GOTO", kGOTO},
    {"IN", kIN},         {"ANA", kANA},     {"BTN", kBTN},       {"RANDOM", kRND},    {"RND", kRND},
    {"GOIF", kGOIF},     {"END", kEND},     {"CLS", kCLS},       {"PRINT", kPRINT},   {"LC", kLC},
    {"SCR", kSCR},       {"LRUN", kLRUN},   {"BEEP", kBEEP},     {"CLT", kCLT},       {"TICK", kTICK},
    {"OUTP", kOUTP},     {"ACCEL", kACCEL}, {"MAGNET", kMAGNET}, {"TEMP", kTEMP},     {"RADIOT", kRADIOT},
    {"RADIOR", kRADIOR}, {"CH", kCH},       {"DRAW", kDRAW},
};

} // namespace

QString HEX2(qint64 value)
{
    return QStringLiteral("%1").arg(quint8(value), 2, 16, QLatin1Char('0')).toUpper();
}

QString Int16toHex(qint64 value)
{
    const auto word = quint16(value);
    return HEX2(word & 0xFF) + HEX2(word >> 8);
}

// The texts are cut by position: the result is a full record only when first has at least 8
// digits, second 12 and third 16, unless they are empty where that is allowed. Flags 01 in first
// and 04 in second give 05.
QString MargeQCode(const QString& first, const QString& second, const QString& third)
{
    const QString zero = QString::fromUtf16(kZeroRecord);
    const QString& two = second.isEmpty() ? zero : second;
    const QString& three = third.isEmpty() ? zero : third;
    const int flags = HexPairValue(first, 2) | HexPairValue(two, 2) | HexPairValue(three, 2);
    return first.left(2) + HEX2(flags) + first.mid(4, 4) + two.mid(8, 4) + three.mid(12);
}

int CmdToNum(const QString& word)
{
    for (const CommandWord& command : kCommandWords)
        if (RegModule::EqualIgnoringAsciiCase(word, QString::fromLatin1(command.word)))
            return command.code;
    return 0;
}

// Reading stops at the first character that is no hex digit, so "G1" gives 0. A lone "F" at the
// end of the text gives 15, not 240. The index must not be negative.
quint8 HexPairValue(QStringView text, qsizetype index)
{
    int value = 0;
    for (qsizetype i = index; i < index + 2 && i < text.size(); ++i) {
        const int digit = HexDigit(text.at(i));
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return quint8(value);
}

QuestMem RecordAt(QStringView hex, qsizetype index)
{
    QuestMem mem{};
    for (int i = 0; i < kRecordBytes; ++i)
        mem[size_t(i)] = HexPairValue(hex, index + 2 * i);
    return mem;
}

QString RecordText(const QuestMem& mem)
{
    QString text;
    for (quint8 byte : mem)
        text += HEX2(byte);
    return text;
}

int Word(const QuestMem& mem, int index)
{
    return mem[size_t(index)] | (mem[size_t(index + 1)] << 8);
}

// Arguments 1, 2 and 3 shift by 0, 2 and 4 bits, so flag byte 05 marks arguments 1 and 2.
bool IsBox(const QuestMem& mem, int argument)
{
    return (mem[1] >> (2 * (argument - 1))) & 1;
}

bool IsByteArgument(int code, int argument)
{
    switch (code) {
    case kLED: case kPWM: case kIN: case kANA: case kBTN: case kLET: case kADD: case kSUB:
    case kMUL: case kDIV: case kMOD: case kPRINT: case kLRUN: case kACCEL: case kMAGNET:
        return argument == 1;
    case kLC: case kSCR: case kOUTP:
        return argument == 1 || argument == 2;
    case kGOIF: // its comparison
        return argument == 2;
    default:
        return false;
    }
}

} // namespace QuestModule
