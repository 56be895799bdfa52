// Speed of the board text conversions that run on every keystroke (over the
// whole editor text), on every byte the board sends, and on whole programs
// copied, case-converted or rewritten in another number notation. Each must handle at
// least 100 MB of program text per second; the serial line brings 0.0115. The
// case items must handle 420 MB/s, at 4 MiB as at 1 MiB, and on one long line. The
// number notation, a menu command rather than work on every keystroke, reads
// every number as the board does and checks that the line still reads so:
// 50 MB/s, a whole 1 MB text in 20 ms.
// The program text is 1 MiB of board codes: MB/s counts board characters.

#include "boardtext/clipboardtext.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/lettercase.h"
#include "boardtext/numbernotation.h"
#include "boardtext/numberrewriting.h"
#include "boardtext/rbtmodule.h"
#include "boardtext/zentohan.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <functional>
#include <iterator>

namespace {

constexpr qsizetype kProgramBytes = 1 << 20;
constexpr double kTargetMBPerSecond = 100.0;
constexpr double kNumberNotationTargetMBPerSecond = 50.0;
constexpr int kRounds = 15;
// The case items read each line as the board does: lines without labels
// faster than their former plain scan of quotes and apostrophes, eight units
// at a step; a label line, read and then checked for where its references
// land (and for labels that take in what follows a reference's name), costs
// several plain lines.
constexpr double kCaseTargetMBPerSecond = 420.0;
constexpr qsizetype kLongProgramBytes = 4 << 20;
constexpr double kLinearGrowthSlack = 2.0;
constexpr qsizetype kLongLineUnits = 1 << 16;

// Serial bytes of a program of `size` bytes with strings, comments, labels,
// kana and graphic codes. Every sixth line is a label line that jumps back to
// an earlier one: every other one defines a label of its own, the others one
// label again and again (the board lands on its first line).
QByteArray ProgramBytes(qsizetype size = kProgramBytes)
{
    const QByteArray lines[] = {
        "CLS:LC 3,5:PRINT \"\xBD\xBA\xB1\";S:IF INKEY()=28 X=X-1 '\xCB\xC0\xDE\xD8",
        "FOR I=0 TO 31:POKE #900+I,`10101010:NEXT",
        "LED1:WAIT 30:LED0:PRINT CHR$(#E0);\"\xE0\xE1\x80\x8F \x07\"",
        "REM \xBC\xDE\xAC\xDD\xCC\xDF \"quoted\" AND MORE",
        "A=RND(32):B=ABS(A-16)*2+#FF:GOSUB 200",
        "@Loop%1:IF A GOSUB @DRAW ELSE R=@Back:GOTO @Loop%2",
    };
    QByteArray bytes;
    for (int number = 10; bytes.size() < size; number += 10) {
        const int label = number / 60;
        const QByteArray own = label % 2 ? QByteArray::number(label) : QByteArray();
        bytes += QByteArray::number(number) + ' ';
        QByteArray line = lines[number / 10 % std::size(lines)];
        bytes += line.replace("%1", own).replace("%2", QByteArray::number(label / 2));
        bytes += '\n';
    }
    bytes.truncate(size);
    return bytes;
}

// Typed text: the display text with its kana glyphs as full-width katakana
// and some full-width letters, digits and hiragana, as an input method types.
QString TypedText(const QString& display)
{
    QString typed = display;
    for (QChar& ch : typed) {
        const char16_t unit = ch.unicode();
        if (unit >= 0x1B1 && unit <= 0x1DD)
            ch = QChar(char16_t(0x30A2 + (unit - 0x1B1)));
        else if (unit >= u'0' && unit <= u'9' && (unit & 1))
            ch = QChar(char16_t(unit + 0xFEE0));
        else if (unit == u'X')
            ch = u'あ';
    }
    return typed;
}

// The best rate of several rounds over `bytes` of program; 0 when a round
// gave an empty result.
double BestMBPerSecond(const std::function<qsizetype()>& run, qsizetype bytes = kProgramBytes)
{
    qint64 bestNs = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype resultSize = run();
        bestNs = qMin(bestNs, timer.nsecsElapsed());
        if (resultSize == 0)
            return 0;
    }
    return (double(bytes) / 1e6) / (double(qMax<qint64>(bestNs, 1)) / 1e9);
}

} // namespace

int main()
{
    const QByteArray serial = ProgramBytes();
    const QString display = IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(serial, true), true);
    const QString typed = TypedText(display);

    struct Case {
        const char* name;
        std::function<qsizetype()> run;
        double target = kTargetMBPerSecond;
    };
    const Case cases[] = {
        {"display text to serial bytes (U8toIJPK, U16toASCII)",
         [&] { return IJPKModule::U16toASCII(IJPKModule::U8toIJPK(display), false).size(); }},
        {"typed text to serial bytes (U8toIJPK, U16toASCII)",
         [&] { return IJPKModule::U16toASCII(IJPKModule::U8toIJPK(typed), false).size(); }},
        {"serial bytes to display text (ASCIItoIJPK, U16toU8)",
         [&] { return IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(serial, true), true).size(); }},
        {"ZenToHanIJ of display text", [&] { return IJPKModule::ZenToHanIJ(display).size(); }},
        {"ZenToHanIJ of typed text", [&] { return IJPKModule::ZenToHanIJ(typed).size(); }},
        {"StrToHex of serial bytes", [&] { return RbtModule::StrToHex(serial).size(); }},
        {"MakeSendData of typed text", [&] { return RbtModule::MakeSendData(typed).size(); }},
        {"HexToZenKana of display text", [&] { return RbtModule::HexToZenKana(display).size(); }},
        {"U8toClip of display text", [&] { return IJPKModule::U8toClip(display).size(); }},
        {"IJUppercase of display text", [&] { return IJPKModule::IJUppercase(display, true).size(); },
         kCaseTargetMBPerSecond},
        {"IJUppercase of display text to lower case", [&] { return IJPKModule::IJUppercase(display, false).size(); },
         kCaseTargetMBPerSecond},
        {"ConvertNumType of display text to hex",
         [&] { return IJPKModule::ConvertNumType(display, IJPKModule::kToHex).size(); },
         kNumberNotationTargetMBPerSecond},
    };

    QTextStream out(stdout);
    bool allMeetTarget = true;
    for (const Case& c : cases) {
        const double rate = BestMBPerSecond(c.run);
        const bool meets = rate >= c.target;
        allMeetTarget = allMeetTarget && meets;
        out << QString::asprintf("%-54s %8.0f MB/s  %s\n", c.name, rate, meets ? "ok" : "BELOW TARGET");
    }

    // The case items read every line as the board does, labels included:
    // a text four times longer keeps the rate (within kLinearGrowthSlack).
    const QString longDisplay =
        IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(ProgramBytes(kLongProgramBytes), true), true);
    const double shortRate = BestMBPerSecond([&] { return IJPKModule::IJUppercase(display, false).size(); });
    const double longRate =
        BestMBPerSecond([&] { return IJPKModule::IJUppercase(longDisplay, false).size(); }, kLongProgramBytes);
    const bool linear = longRate * kLinearGrowthSlack >= shortRate;
    allMeetTarget = allMeetTarget && linear;
    out << QString::asprintf("%-54s %8.0f MB/s  %s\n", "IJUppercase of a 4 MiB display text", longRate,
                             linear ? "ok" : "GROWS FASTER THAN THE TEXT");

    // One long line of statements and references, which every reading of
    // the line goes through: a line four times longer keeps the rate too.
    const auto longLine = [](qsizetype size) {
        QString text = QStringLiteral("@A+1\n10 ");
        while (text.size() < size)
            text += QStringLiteral("?@A+@B:@L:A=1:");
        return text;
    };
    const QString line = longLine(kLongLineUnits);
    const QString lineFourTimes = longLine(4 * kLongLineUnits);
    const double lineRate =
        BestMBPerSecond([&] { return IJPKModule::IJUppercase(line, false).size(); }, line.size());
    const double lineFourTimesRate =
        BestMBPerSecond([&] { return IJPKModule::IJUppercase(lineFourTimes, false).size(); }, lineFourTimes.size());
    const bool lineLinear = lineFourTimesRate * kLinearGrowthSlack >= lineRate;
    allMeetTarget = allMeetTarget && lineLinear;
    out << QString::asprintf("%-54s %8.0f MB/s  %s\n", "IJUppercase of one line four times longer", lineFourTimesRate,
                             lineLinear ? "ok" : "GROWS FASTER THAN THE LINE");
    return allMeetTarget ? 0 : 1;
}
