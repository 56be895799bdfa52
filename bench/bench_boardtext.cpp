// Speed of the board text conversions that run on every keystroke (over the
// whole editor text), on every byte the board sends, and on whole programs
// copied, case-converted or rewritten in another number notation. Each must handle at
// least 100 MB of program text per second; the serial line brings 0.0115. The
// number notation, a menu command rather than work on every keystroke, reads
// every number as the board does and checks that the line still reads so:
// 50 MB/s, a whole 1 MB text in 20 ms.
// The program text is 1 MiB of board codes: MB/s counts board characters.

#include "boardtext/clipboardtext.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/lettercase.h"
#include "boardtext/numbernotation.h"
#include "boardtext/rbtmodule.h"
#include "boardtext/zentohan.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace {

constexpr qsizetype kProgramBytes = 1 << 20;
constexpr double kTargetMBPerSecond = 100.0;
constexpr double kNumberNotationTargetMBPerSecond = 50.0;
constexpr int kRounds = 15;

// Serial bytes of a program with strings, comments, labels, kana and graphic
// codes.
QByteArray ProgramBytes()
{
    const QByteArray lines[] = {
        "CLS:LC 3,5:PRINT \"\xBD\xBA\xB1\";S:IF INKEY()=28 X=X-1 '\xCB\xC0\xDE\xD8",
        "FOR I=0 TO 31:POKE #900+I,`10101010:NEXT",
        "LED1:WAIT 30:LED0:PRINT CHR$(#E0);\"\xE0\xE1\x80\x8F \x07\"",
        "REM \xBC\xDE\xAC\xDD\xCC\xDF \"quoted\" AND MORE",
        "A=RND(32):B=ABS(A-16)*2+#FF:GOSUB 200",
        "@LOOP:IF A GOSUB @DRAW ELSE R=@Back:GOTO @LOOP",
    };
    QByteArray bytes;
    for (int number = 10; bytes.size() < kProgramBytes; number += 10)
        bytes += QByteArray::number(number) + ' ' + lines[number / 10 % 5] + '\n';
    bytes.truncate(kProgramBytes);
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

// The best rate of several rounds; 0 when a round gave an empty result.
double BestMBPerSecond(const std::function<qsizetype()>& run)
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
    return (double(kProgramBytes) / 1e6) / (double(qMax<qint64>(bestNs, 1)) / 1e9);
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
        {"IJUppercase of display text", [&] { return IJPKModule::IJUppercase(display, true).size(); }},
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
    return allMeetTarget ? 0 : 1;
}
