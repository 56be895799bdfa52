/*
 * Renders command records as compact BASIC text. ConvHextoJam walks the hex text record by record
 * and numbers the lines; QuestToJam picks the statement's form by the code and leaves single
 * arguments to the ConvQuestTo functions. Whether an argument is shown as a number or as a box
 * name depends on its flag bit, except where the command itself fixes the kind, such as the target
 * of an assignment. The functions change no shared state, but the name of box 0 is taken from
 * gQuestBoxZero at the time of the call.
 */
#include "quest/questtojam.h"

#include "quest/questboxnames.h"

namespace QuestModule {

namespace {

constexpr int kLastLetterBox = 26;
constexpr char16_t kGlyphOffset = 0x100;

// The parentheses belong to the suffix, so an axis other than 0 to 2 leaves just the bare word.
QString AxisSuffix(int axis)
{
    switch (axis) {
    case 0: return QStringLiteral("X()");
    case 1: return QStringLiteral("Y()");
    case 2: return QStringLiteral("Z()");
    default: return {};
    }
}

// Undoes the packing in ReadDrawing: the low five bits of an argument are the earlier row, the
// next five the later one. Argument 1 of 63 gives "1F01"; bits above the rows are masked away.
QString DrawPattern(const QuestMem& r)
{
    const int a1 = Word(r, 2);
    const int a2 = Word(r, 4);
    const int a3 = Word(r, 6);
    return HEX2(a1 & 31) + HEX2((a1 >> 5) & 31) + HEX2(a2 & 31) + HEX2((a2 >> 5) & 31) + HEX2(a3 & 31);
}

// The record names the target box once, but BASIC needs it on both sides: box 1 plus 5 becomes
// "A=A+5".
QString Arithmetic(const QuestMem& r, QChar sign)
{
    const QString box = ConvNumToHako(r[2]);
    return box + u'=' + box + sign + ConvQuestToNum(Word(r, 4), IsBox(r, 2));
}

} // namespace

// Only the low byte counts. Code 65 stays "A", 10 becomes U+010A and 128 becomes U+0180, so no
// control character gets into the text.
QChar DisplayChar(int code)
{
    const auto byte = quint8(code);
    return byte >= 32 && byte <= 127 ? QChar(byte) : QChar(char16_t(kGlyphOffset + byte));
}

QString ConvQuestToNum(qint64 value, bool isBox)
{
    return isBox ? ConvNumToHako(value) : QString::number(value);
}

QString ConvQuestToLine(qint64 value, bool isBox)
{
    return isBox ? ConvNumToHako(value) : QString::number(value + 1);
}

// Box 1 is "A", box 26 is "Z" and box 27 is "[27]". The brackets keep a box number apart from a
// plain number.
QString ConvNumToHako(qint64 box)
{
    if (box == 0)
        return gQuestBoxZero;
    if (box > 0 && box <= kLastLetterBox)
        return QChar(char16_t(u'A' + box - 1));
    return QStringLiteral("[%1]").arg(box);
}

QString ConvQuestToComp(qint64 comparison, bool)
{
    switch (comparison) {
    case 0: return QStringLiteral("=");
    case 1: return QStringLiteral(">");
    case 2: return QStringLiteral("<");
    case 3: return QStringLiteral("!=");
    default: return {};
    }
}

QString ConvQuestToStr(qint64 value, bool isBox)
{
    if (isBox)
        return ConvNumToHako(value);
    return u'"' + QString(DisplayChar(int(value))) + u'"';
}

QString ConvQuestToBtn(qint64 button)
{
    switch (button) {
    case 1: return QStringLiteral("UP");
    case 2: return QStringLiteral("DOWN");
    case 3: return QStringLiteral("LEFT");
    case 4: return QStringLiteral("RIGHT");
    case 5: return QStringLiteral("ENTER");
    default: return {};
    }
}

QString QuestToJam(const QuestMem& r)
{
    const QString z = gQuestBoxZero;
    // The byte index and the argument number must match: 2 with 1, 4 with 2, 6 with 3. Use n for
    // fields that the board reads by their low byte, as listed in IsByteArgument, and w for full
    // 16-bit values; n would cut 1000 down to 232.
    const auto n = [&r](int index, int argument) { return ConvQuestToNum(r[size_t(index)], IsBox(r, argument)); };
    const auto w = [&r](int index, int argument) { return ConvQuestToNum(Word(r, index), IsBox(r, argument)); };
    switch (r[0]) {
    case kLED: return QStringLiteral("LED") + n(2, 1);
    case kOUT: {
        // "OUTP" would read back as the port command: box P stands apart.
        const QString value = w(2, 1);
        return QStringLiteral("OUT") + (value == u"P" ? QStringLiteral(" P") : value);
    }
    case kPWM: return QStringLiteral("PWM") + n(2, 1) + u',' + w(4, 2);
    // Only unit 0 needs to be spelled out, since WAIT without a unit is read back as 60ths of a
    // second.
    case kWAIT: return QStringLiteral("WAIT") + w(2, 1) + (Word(r, 4) == 0 ? QStringLiteral(",1000") : QString());
    case kGOTO: return QStringLiteral("GOTO") + ConvQuestToLine(Word(r, 2), IsBox(r, 1));
    case kIN: return z + QStringLiteral("=IN(") + n(2, 1) + u')';
    case kANA: return z + QStringLiteral("=ANA(") + n(2, 1) + u')';
    case kBTN: return z + QStringLiteral("=BTN(") + ConvQuestToBtn(r[2]) + u')';
    case kLET: return ConvNumToHako(r[2]) + u'=' + w(4, 2);
    case kADD: return Arithmetic(r, u'+');
    case kSUB: return Arithmetic(r, u'-');
    case kMUL: return Arithmetic(r, u'*');
    case kDIV: return Arithmetic(r, u'/');
    case kMOD: return Arithmetic(r, u'%');
    case kRND: return z + QStringLiteral("=RND(") + w(2, 1) + u')';
    case kGOIF:
        // The fields do not stand in the order of the statement: comparison from argument 2,
        // number from argument 3, jump from argument 1. Arguments 2, 1 and 5 give "IF[0]>5GOTO3"
        // when box 0 is written "[0]".
        return QStringLiteral("IF") + z + ConvQuestToComp(r[4], false) + w(6, 3) + QStringLiteral("GOTO")
               + ConvQuestToLine(Word(r, 2), IsBox(r, 1));
    case kEND: return QStringLiteral("END");
    case kCLS: return QStringLiteral("CLS");
    case kPRINT: return u'?' + ConvQuestToStr(r[2], IsBox(r, 1));
    case kLC: return QStringLiteral("LC") + n(2, 1) + u',' + n(4, 2);
    case kSCR: return z + QStringLiteral("=SCR(") + n(2, 1) + u',' + n(4, 2) + u')';
    case kLRUN: return QStringLiteral("LRUN") + n(2, 1);
    case kBEEP: return QStringLiteral("BEEP");
    case kCLT: return QStringLiteral("CLT");
    case kTICK: return z + QStringLiteral("=TICK()");
    case kOUTP: return QStringLiteral("OUT") + n(2, 1) + u',' + n(4, 2);
    case kACCEL: return z + QStringLiteral("=Accel") + AxisSuffix(r[2]);
    case kMAGNET: return z + QStringLiteral("=Magnet") + AxisSuffix(r[2]);
    case kTEMP: return z + QStringLiteral("=TEMP()");
    case kRADIOT: return QStringLiteral("RadioT ") + w(2, 1);
    case kRADIOR: return z + QStringLiteral("=RadioR()");
    case kCH: return QStringLiteral("CHANNEL ") + w(2, 1);
    case kDRAW: return QStringLiteral("DRAW \"") + DrawPattern(r) + u'"';
    default: return {};
    }
}

QString ConvHextoJam(const QString& hex, const QuestProgress& progress)
{
    const qsizetype length = hex.size();
    // This first call reports only the length, before any record is read; a refusal here gives an
    // empty text.
    if (progress && !progress(length, 0))
        return {};
    QString text;
    int line = 0;
    for (qsizetype p = 0; p < length; p += kRecordDigits) {
        // A last record with fewer than 16 digits is filled with zeros and still gets its line.
        const QuestMem record = RecordAt(hex, p);
        // Tested before the line is counted, so the end record gets no line.
        if (record[0] == kEndCode)
            break;
        ++line;
        text += QString::number(line) + u' ' + QuestToJam(record) + u'\n';
        // Asked after the line was added: on a refusal the text keeps this record and those before
        // it.
        if (progress && !progress(length, p + 1))
            break;
    }
    return text;
}

} // namespace QuestModule
