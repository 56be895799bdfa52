/*
 * Describes command records in words, as a listing of two columns: a phrase saying what the
 * command does, and the menu steps that lead to it, joined by " > ". QuestToQuest builds one line,
 * sending the box arithmetic to Arithmetic and other codes to Command; ConvHextoQuest numbers the
 * lines and aligns the columns. A colon separates the two columns, so neither phrase nor steps may
 * contain another one. The language is shared state, read anew for each text, so a change of it
 * shows in the next call.
 */
#include "quest/questtoquest.h"

#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "quest/questtojam.h"

namespace QuestModule {

namespace {

using QuestLanguage::Word;
namespace L = QuestLanguage;

const QString kJoin = QStringLiteral(" > ");
constexpr char16_t kDigitGlyph = 0x180;
constexpr char16_t kDigitControl = 0x80;

struct RecordLine {
    QString phrase;
    QString steps;
};

// Any value of gQLn other than 0 selects the kana phrases.
bool English()
{
    return L::gQLn == 0;
}

// Both texts are already built when this chooses between them, so neither may depend on the
// language being the right one.
QString Phrase(const QString& english, const QString& kana)
{
    return English() ? english : kana;
}

// Takes the low 16 bits as a signed number: 65535 gives "-1".
QString Signed(int word)
{
    return QString::number(qint16(word));
}

// The phrase's character for a PRINT: its display form, and a colon as
// its glyph, so it does not split the line at the column separator.
QString PrintedChar(int code)
{
    const QChar shown = DisplayChar(code);
    return QString(shown == u':' ? QChar(char16_t(0x100 + ':')) : shown);
}

QString LineNumber(qint64 n, LineDigits digits)
{
    return digits == LineDigits::Plain ? QString::number(n) : QuestLineNumString(n);
}

// Axis 0, 1, 2 gives X, Y, Z by counting up from "X". The range is not tested here.
QString Axis(int a1)
{
    return QString(QChar(char16_t(u'X' + a1)));
}

// The arguments arrive signed, but the masks keep just five bits a row, so the sign does not
// matter: -1 gives 1F for its rows, as 65535 would.
QString Pattern(int a1, int a2, int a3)
{
    return HEX2(a1 & 31) + HEX2((a1 >> 5) & 31) + HEX2(a2 & 31) + HEX2((a2 >> 5) & 31) + HEX2(a3 & 31);
}

// The box flag is tested first, because a1 is then a box number and not a state: box 1 must not
// read as "on". Among plain numbers only 1 is on.
RecordLine Led(int k1, int a1)
{
    const QString led = Word(L::gQLED) + kJoin;
    if (k1 > 0)
        return {Phrase(QStringLiteral("Turn ") + BoxName(a1) + QStringLiteral(" LED"), QStringLiteral(u"LEDを ") + BoxName(a1)),
                led + Word(L::gQItem) + kJoin + BoxName(a1)};
    if (a1 == 1)
        return {Phrase(QStringLiteral("Turn on LED"), QStringLiteral(u"LEDを つける")), led + Word(L::gQOn)};
    return {Phrase(QStringLiteral("Turn off LED"), QStringLiteral(u"LEDを けす")), led + Word(L::gQOff)};
}

RecordLine Wait(int k1, int a1, int a2)
{
    const QString wait = Word(L::gQWait) + kJoin;
    // Argument 2 of 0 means thousandths of a second, so 500 is shown as 0.5 seconds. Any other
    // unit value falls through to the box and count forms below.
    if (a2 == 0) {
        QString t;
        if (a1 == 500)
            t = QStringLiteral("0.5 ") + Word(L::gQSec);
        else if (a1 == 1000)
            t = QStringLiteral("1 ") + Word(L::gQSec);
        else if (a1 == 2000)
            t = QStringLiteral("2 ") + Word(L::gQSec);
        return {Phrase(QStringLiteral("Wait ") + t, t + QStringLiteral(u" まつ")), wait + t};
    }
    if (k1 > 0)
        return {Phrase(QStringLiteral("Wait ") + BoxName(a1), BoxName(a1) + QStringLiteral(u" まつ")),
                wait + Word(L::gQItem) + kJoin + BoxName(a1)};
    return {Phrase(QStringLiteral("Wait ") + Signed(a1) + QStringLiteral(" times"), Signed(a1) + QStringLiteral(u"かい まつ")),
            wait + Word(L::gQNum) + kJoin + Signed(a1)};
}

RecordLine Button(int a1)
{
    struct Row {
        const char* english;
        const char16_t* kana;
        const QStringList* word;
    };
    // A row's place is its button code, 0 to 5, in the same order as in ConvQuestToBtn. The table
    // is built once, so it holds pointers to the word lists and leaves the choice of a word to the
    // call; a stored word would keep the language of the first use.
    static const Row rows[] = {
        {"BUTTON", u"ぼたん を しらべる", &L::gQButton}, {"UP", u"うえ を しらべる", &L::gQUp},
        {"DOWN", u"した を しらべる", &L::gQDown},       {"LEFT", u"ひだり を しらべる", &L::gQLeft},
        {"RIGHT", u"みぎ を しらべる", &L::gQRight},     {"ENTER", u"えんたー を しらべる", &L::gQEnter},
    };
    const QString btn = Word(L::gQBtn) + kJoin;
    if (a1 < 0 || a1 >= int(std::size(rows)))
        return {QStringLiteral("Check "), btn};
    const Row& row = rows[a1];
    return {Phrase(QStringLiteral("Check ") + QLatin1String(row.english), QString::fromUtf16(row.kana)),
            btn + Word(*row.word)};
}

RecordLine Goif(int a1, int a2, int a3, LineDigits digits)
{
    // Both tables are indexed by the comparison code and must keep the same order as
    // ConvQuestToComp: 0 to 3 for =, >, <, !=. An unknown code leaves the sign and its step out.
    static const QStringList signs{QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("!=")};
    static const QStringList* const words[] = {&L::gQEqual, &L::gQOver, &L::gQUnder, &L::gQUnequal};
    const bool known = a2 >= 0 && a2 < int(signs.size());
    const QString o = known ? signs.at(a2) : QString();
    const QString target = LineNumber(qint64(a1) + 1, digits);
    const QString d3 = Signed(a3);
    QString steps = Word(L::gQGoif) + kJoin + QString::number(qint64(a1) + 1) + kJoin;
    if (known)
        steps += Word(*words[a2]) + kJoin;
    steps += d3;
    return {Phrase(QStringLiteral("If #") + o + d3 + QStringLiteral(" go ") + target,
                   QStringLiteral(u"もし #") + o + d3 + u' ' + target + QStringLiteral(u" へ")),
            steps};
}

RecordLine Print(int k1, int a1)
{
    const QString print = Word(L::gQPrint) + kJoin;
    if (k1 > 0)
        return {Phrase(QStringLiteral("Print ") + BoxName(a1), BoxName(a1) + QStringLiteral(u" を かく")),
                print + Word(L::gQItem) + kJoin + BoxName(a1)};
    // The single quotes are part of both columns, so a printed blank can still be seen.
    const QString quoted = u'\'' + PrintedChar(a1) + u'\'';
    return {Phrase(QStringLiteral("Print ") + quoted, quoted + QStringLiteral(u" を かく")), print + quoted};
}

RecordLine Outp(int k2, int a1, int a2)
{
    const QString d1 = Signed(a1);
    QString u;
    QString step;
    // The blank at the end of u separates it from "OUT" in the English phrase and from the
    // particle in the kana one. For a plain number the test is on the signed value: 1 and above is
    // on, 0 and negative values are off.
    if (k2 > 0) {
        u = BoxName(a2) + u' ';
        step = Word(L::gQItem) + kJoin + BoxName(a2);
    } else if (a2 >= 1) {
        u = QStringLiteral("on ");
        step = Word(L::gQOn);
    } else {
        u = QStringLiteral("off ");
        step = Word(L::gQOff);
    }
    return {Phrase(QStringLiteral("Turn ") + u + QStringLiteral("OUT") + d1,
                   QStringLiteral("OUT") + d1 + QStringLiteral(u"を ") + u + QStringLiteral(u"にする")),
            Word(L::gQOutp) + kJoin + d1 + kJoin + step};
}

RecordLine Arithmetic(int code, int k2, int a1, int a2)
{
    static const char* const operators[] = {" = ", " + ", " - ", " * ", " / ", " % "};
    static const QStringList* const words[] = {&L::gQLet, &L::gQAdd, &L::gQSub, &L::gQMul, &L::gQDiv, &L::gQMod};
    // Both tables follow the order of the codes kLET to kMOD: kADD, 10, gives index 1 and so " +
    // ". The index is not checked, so only those six codes may come here; QuestToQuest sees to
    // that. The steps start from the item word, not from gQSpell, which is why these commands do
    // not go through Command.
    const int index = code - kLET;
    return {BoxName(a1) + QLatin1String(operators[index]) + argStr(k2, a2),
            Word(L::gQItem) + kJoin + BoxName(a1) + kJoin + Word(*words[index]) + kJoin + argStrSel(k2, a2, {})};
}

// The phrase and the steps after {gQSpell} " > " of a command record.
RecordLine Command(const QuestMem& r, LineDigits digits)
{
    // The record reader needs its full name here, since plain Word is the language's word lookup
    // in this namespace. The casts make the arguments signed, so FFFF is -1.
    const int a1 = qint16(QuestModule::Word(r, 2));
    const int a2 = qint16(QuestModule::Word(r, 4));
    const int a3 = qint16(QuestModule::Word(r, 6));
    // Takes both bits of an argument's flag pair, while IsBox looks at the lower one alone. A
    // result above 0 means a box.
    const int k1 = r[1] & 3;
    const int k2 = (r[1] & 12) >> 2;
    const QString v1 = argStr(k1, a1);
    const QString v2 = argStr(k2, a2);
    const QString d1 = Signed(a1);
    const QString l = LineNumber(qint64(a1) + 1, digits);
    // The null test tells a step without a second part from one whose part is merely empty: only
    // the former gets no separator.
    const auto step = [](const QStringList& list, const QString& rest = QString()) {
        return rest.isNull() ? Word(list) : Word(list) + kJoin + rest;
    };
    switch (r[0]) {
    case kLED: return Led(k1, a1);
    case kOUT:
        // Numbers in the preset list are shown as steps of their own; others go by way of the
        // number step, as argStrSel decides.
        return {Phrase(QStringLiteral("Set OUT ") + v1, QStringLiteral("OUT ") + v1 + QStringLiteral(u" にする")),
                step(L::gQOut, argStrSel(k1, a1, QStringLiteral("33,18,17,34,0")))};
    case kPWM:
        return {Phrase(QStringLiteral("Set PWM") + d1 + QStringLiteral(", ") + v2,
                       QStringLiteral("PWM") + d1 + QStringLiteral(u"を ") + v2 + QStringLiteral(u"にする")),
                step(L::gQPwm, d1 + kJoin + argStrSel(k2, a2, QStringLiteral("100,150,200")))};
    case kWAIT: return Wait(k1, a1, a2);
    case kGOTO:
        return {Phrase(QStringLiteral("Go To ") + l, l + QStringLiteral(u" へ いく")), step(L::gQGoto, l)};
    case kIN:
        return {Phrase(QStringLiteral("Check IN") + d1, QStringLiteral("IN") + d1 + QStringLiteral(u"を しらべる")),
                step(L::gQIn, d1)};
    case kANA:
        return {Phrase(QStringLiteral("Check ANA") + d1, QStringLiteral("ANA") + d1 + QStringLiteral(u"を しらべる")),
                step(L::gQAna, d1)};
    case kBTN: return Button(a1);
    case kRND:
        return {Phrase(QStringLiteral("Random ") + v1, QStringLiteral(u"らんだむ ") + v1),
                step(L::gQRnd, argStrSel(k1, a1, {}))};
    case kGOIF: return Goif(a1, a2, a3, digits);
    case kEND: return {QStringLiteral("END"), step(L::gQEnd)};
    case kCLS: return {Phrase(QStringLiteral("Clear screen"), QStringLiteral(u"がめんを くりあ する")), step(L::gQCls)};
    case kPRINT: return Print(k1, a1);
    case kLC:
    case kSCR: {
        const bool lc = r[0] == kLC;
        // The closing parenthesis is put on here, as both opening words below end with "(".
        const QString pair = v1 + QStringLiteral(", ") + v2 + u')';
        return {Phrase((lc ? QStringLiteral("Set(") : QStringLiteral("Get(")) + pair,
                       (lc ? QStringLiteral(u"せっと(") : QStringLiteral(u"みる(")) + pair),
                step(lc ? L::gQLc : L::gQScr, argStrSel(k1, a1, {}) + kJoin + argStrSel(k2, a2, {}))};
    }
    case kLRUN:
        return {Phrase(QStringLiteral("Go JOURNEY") + d1, QStringLiteral(u"ぼうけん") + d1 + QStringLiteral(u" へ いく")),
                step(L::gQLrun, Word(L::gQJourney) + d1)};
    case kBEEP: return {Phrase(QStringLiteral("Beep"), QStringLiteral(u"おとを ならす")), step(L::gQBeep)};
    case kCLT: return {Phrase(QStringLiteral("Reset clock"), QStringLiteral(u"とけいを りせっと する")), step(L::gQClt)};
    case kTICK: return {Phrase(QStringLiteral("Check clock"), QStringLiteral(u"とけいを しらべる")), step(L::gQTick)};
    case kOUTP: return Outp(k2, a1, a2);
    case kACCEL:
        return {Phrase(QStringLiteral("Check accel ") + Axis(a1), QStringLiteral(u"あくせる") + Axis(a1) + QStringLiteral(u" を しらべる")),
                step(L::gQAccel, Axis(a1))};
    case kMAGNET:
        return {Phrase(QStringLiteral("Check magnet ") + Axis(a1), QStringLiteral(u"じしゃく") + Axis(a1) + QStringLiteral(u" を しらべる")),
                step(L::gQMagnet, Axis(a1))};
    case kTEMP: return {Phrase(QStringLiteral("Check temp"), QStringLiteral(u"おんど を しらべる")), step(L::gQTemp)};
    case kRADIOT:
        return {Phrase(QStringLiteral("Send radio ") + v1, QStringLiteral(u"でんぱ") + v1 + QStringLiteral(u" を おくる")),
                step(L::gQRadioT, v1)};
    case kRADIOR:
        return {Phrase(QStringLiteral("Receive radio"), QStringLiteral(u"でんぱ を うけとる")), step(L::gQRadioR)};
    case kCH: return {Phrase(QStringLiteral("Set CH ") + v1, QStringLiteral(u"ちゃんねる ") + v1), step(L::gQCh, v1)};
    case kDRAW: {
        const QString p = Pattern(a1, a2, a3);
        return {Phrase(QStringLiteral("Draw '") + p + u'\'', u'\'' + p + QStringLiteral(u"' を おえかき する")),
                step(L::gQDraw, p)};
    }
    // Phrase and steps both stay empty, which is the sign by which QuestToQuest knows a code
    // without a description.
    default: return {};
    }
}

} // namespace

QString argStr(int kind, qint64 value)
{
    return kind > 0 ? BoxName(int(value)) : QString::number(value);
}

// The preset must match as a whole entry: with "100,150,200", 150 is shown as it is, while 15 is
// led by the number word. A box is never compared with the presets, even if its number is among
// them.
QString argStrSel(int kind, qint64 value, const QString& presets)
{
    if (kind > 0)
        return Word(L::gQItem) + kJoin + BoxName(int(value));
    const QString t = QString::number(value);
    if (!presets.isEmpty() && presets.split(u',').contains(t))
        return t;
    return Word(L::gQNum) + kJoin + t;
}

// Digit d becomes U+0180 + d, so 12 gives U+0181 U+0182. A minus sign has no digit value and turns
// into the glyph of 0, so n should not be negative.
QString QuestLineNumString(qint64 n)
{
    QString text = QString::number(n);
    for (QChar& c : text)
        c = QChar(char16_t(kDigitGlyph + std::max(0, c.digitValue())));
    return text;
}

// Undoes QuestLineNumString. It also accepts the codes U+0080 to U+0089, the same digits without
// the 0x100 that DisplayChar adds; other characters stay as they are.
QString PlainDigits(const QString& listing)
{
    QString text = listing;
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= kDigitGlyph && u < kDigitGlyph + 10)
            c = QChar(char16_t(u'0' + u - kDigitGlyph));
        else if (u >= kDigitControl && u < kDigitControl + 10)
            c = QChar(char16_t(u'0' + u - kDigitControl));
    }
    return text;
}

QString QuestToQuest(const QuestMem& record, LineDigits digits)
{
    const int code = record[0];
    // The range test must come before Command, which has no case for these codes and would give an
    // empty description.
    if (code >= kLET && code <= kMOD) {
        const RecordLine line = Arithmetic(code, (record[1] & 12) >> 2, qint16(QuestModule::Word(record, 2)), qint16(QuestModule::Word(record, 4)));
        return line.phrase + QStringLiteral(" : ") + line.steps;
    }
    const RecordLine line = Command(record, digits);
    if (line.phrase.isEmpty() && line.steps.isEmpty())
        return QStringLiteral(" : ");
    return line.phrase + QStringLiteral(" : ") + Word(L::gQSpell) + kJoin + line.steps;
}

QString ConvHextoQuest(const QString& hex, bool showProgram, bool showSteps, LineDigits digits)
{
    QString collected;
    int n = 0;
    for (qsizetype p = 0; p < hex.size(); p += kRecordDigits) {
        const QuestMem record = RecordAt(hex, p);
        if (record[0] == kEndCode)
            break;
        ++n;
        if (n < 10)
            collected += u' ';
        collected += LineNumber(n, digits) + u' ' + QuestToQuest(record, digits) + u'\n';
    }

    // Splitting is possible only after all lines exist, since the column width depends on the
    // longest phrase. A printed line feed does no harm here, because DisplayChar has turned it
    // into a glyph. The text ends with a line feed, so the last piece is empty.
    const QStringList pieces = collected.split(u'\n');
    qsizetype width = 0;
    for (const QString& piece : pieces)
        width = std::max(width, piece.section(u':', 0, 0).size());
    width += 2;

    QString result;
    for (const QString& piece : pieces) {
        if (!piece.isEmpty() && showProgram) {
            QString field = piece.section(u':', 0, 0);
            // Padding is needed only when a second column follows; the colon lost in the cut is
            // put back here.
            if (showSteps)
                field = field.leftJustified(width, u' ') + QStringLiteral(": ");
            result += field;
        }
        if (!piece.isEmpty() && showSteps)
            result += piece.section(u':', 1, 1);
        // Written for the empty last piece too: three records give four line feeds, and an empty
        // hex text gives one. With both columns switched off the line feeds are all that remains.
        result += u'\n';
    }
    return result;
}

} // namespace QuestModule
