/*
 * Shows the command list and turns the chosen command into a record. DoCmd extends the list for
 * micro:Dake, puts in the words of the language in use, keeps the parent's listing and then calls
 * Show. Action maps the row's tag to a command code and either opens that command's picker with
 * the two hex digits that begin its record, or takes a constant record from FixedRecord. An empty
 * text from a picker means that no record was built.
 */
#include "quest/qspeliwin.h"

#include "quest/qanawin.h"
#include "quest/qbtnwin.h"
#include "quest/qchwin.h"
#include "quest/qdrawwin.h"
#include "quest/qgotowin.h"
#include "quest/qinwin.h"
#include "quest/qlrunwin.h"
#include "quest/qonoffwin.h"
#include "quest/qoutpwin.h"
#include "quest/qoutwin.h"
#include "quest/qprintwin.h"
#include "quest/qpwmwin.h"
#include "quest/qspelitemwin.h"
#include "quest/qwaitwin.h"
#include "quest/qwhatwin.h"
#include "quest/qxyzwin.h"
#include "quest/questlanguage.h"
#include "quest/questpickerhost.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;
using namespace QuestModule;

namespace {

QStringList DesignRows()
{
    // DoCmd searches these rows for LRUN to place the micro:Dake commands, so that word must stay
    // in the list.
    return {QStringLiteral("LED"),  QStringLiteral("OUT"),   QStringLiteral("OUTP"), QStringLiteral("PWM"),
            QStringLiteral("WAIT"), QStringLiteral("GOTO"),  QStringLiteral("GOIF"), QStringLiteral("RND"),
            QStringLiteral("BTN"),  QStringLiteral("IN"),    QStringLiteral("ANA"),  QStringLiteral("CLS"),
            QStringLiteral("PRINT"), QStringLiteral("LC"),   QStringLiteral("SCR"),  QStringLiteral("BEEP"),
            QStringLiteral("CLT"),  QStringLiteral("TICK"),  QStringLiteral("LRUN"), QStringLiteral("END")};
}

// Inserted one after the other where LRUN stands, so they read ACCEL to DRAW.
const char* const kMicroDakeRows[] = {"DRAW", "CH", "RADIOR", "RADIOT", "TEMP", "MAGNET", "ACCEL"};

QString FixedRecord(int code)
{
    // The constants hold a code byte, a flag byte and three two-byte arguments, low byte first.
    // BEEP carries 523 (hex 020B, written 0B02) and 3 (written 0300), the values JamToQuest sets
    // too. An unlisted code gives an empty text.
    switch (code) {
    case kEND: return QStringLiteral("1100000000000000");
    case kCLS: return QStringLiteral("1200000000000000");
    case kBEEP: return QStringLiteral("17000B0203000000");
    case kCLT: return QStringLiteral("1800000000000000");
    case kTICK: return QStringLiteral("1900000000000000");
    case kTEMP: return QStringLiteral("1D00000000000000");
    case kRADIOR: return QStringLiteral("1F00000000000000");
    default: return {};
    }
}

} // namespace

QSpelIWin::QSpelIWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("SPELL"), {QSize(120, 300), false}, DesignRows(), {25, 14, true})
{
}

QString QSpelIWin::DoCmd(QSpelItemWin* parent)
{
    if (L::gQLn == 1 || L::gQLn == 2)
        SetTitle(QStringLiteral(u"じゅもん"));
    const bool microDake = Host().MicroDake();
    if (microDake) {
        // The position is looked up before the words are replaced, while the row still reads LRUN.
        // Each insertion uses the same index and pushes the earlier ones down: DRAW goes in first
        // at 18 and ends at 24, ACCEL goes in last and stays at 18, and LRUN moves to 25.
        const int at = int(lb().Texts().indexOf(QStringLiteral("LRUN")));
        for (const char* row : kMicroDakeRows)
            lb().InsertRow(at, QString::fromLatin1(row));
    }
    for (const QStringList* words : {&L::gQLED, &L::gQOut, &L::gQOutp, &L::gQPwm, &L::gQWait, &L::gQGoto, &L::gQGoif,
                                     &L::gQRnd, &L::gQBtn, &L::gQIn, &L::gQAna, &L::gQCls, &L::gQPrint, &L::gQLc,
                                     &L::gQScr, &L::gQBeep, &L::gQClt, &L::gQTick})
        L::SetReplaceMenu(lb(), *words);
    // These words have rows only when the option is on.
    if (microDake)
        for (const QStringList* words : {&L::gQAccel, &L::gQMagnet, &L::gQTemp, &L::gQRadioT, &L::gQRadioR, &L::gQCh, &L::gQDraw})
            L::SetReplaceMenu(lb(), *words);
    L::SetReplaceMenu(lb(), L::gQLrun);
    L::SetReplaceMenu(lb(), L::gQEnd);
    lb().SetListIndex(0);
    // Without a parent the jump pickers get an empty listing.
    mPrg = parent ? parent->mPrg : QString();
    return Show(parent);
}

void QSpelIWin::Action()
{
    const QString zero = QStringLiteral("0000");
    // The tag is read rather than the visible text, which SetReplaceMenu may have changed.
    const int code = CmdToNum(lb().Tag(lb().ListIndex()));
    QuestPickerHost& host = Host();
    switch (code) {
    case kLED: mHex = QOnOffWin(host).DoCmd(this, QStringLiteral("01"), QStringLiteral("01")); break;
    case kOUT: mHex = QOutWin(host).DoCmd(this, QStringLiteral("02")); break;
    case kPWM: mHex = QPwmWin(host).DoCmd(this, QStringLiteral("03")); break;
    case kWAIT: mHex = QWaitWin(host).DoCmd(this, QStringLiteral("04")); break;
    case kGOTO: {
        // For GOTO the picker gives just the target's four digits, so the record is put together
        // around them. Without the check an empty target would leave 12 digits instead of 16.
        const QString target = QGotoWin(host).DoCmd(this, QStringLiteral("05"), mPrg);
        if (!target.isEmpty())
            mHex = QStringLiteral("0500") + target + zero + zero;
        break;
    }
    case kIN: mHex = QInWin(host).DoCmd(this, QStringLiteral("06")); break;
    case kANA: mHex = QAnaWin(host).DoCmd(this, QStringLiteral("07")); break;
    case kBTN: mHex = QBtnWin(host).DoCmd(this, QStringLiteral("08")); break;
    case kRND: mHex = QWhatWin(host).DoCmd(this, QStringLiteral("0F"), QStringLiteral("01"), QStringLiteral("Value?")); break;
    // For GOIF the same picker's result is taken as the complete record.
    case kGOIF: mHex = QGotoWin(host).DoCmd(this, QStringLiteral("10"), mPrg); break;
    case kPRINT: mHex = QPrintWin(host).DoCmd(this, QStringLiteral("13")); break;
    case kLC: mHex = QWhatWin(host).DoCmd(this, QStringLiteral("14"), QStringLiteral("01"), QStringLiteral("X?")); break;
    case kSCR: mHex = QWhatWin(host).DoCmd(this, QStringLiteral("15"), QStringLiteral("01"), QStringLiteral("X?")); break;
    case kLRUN: mHex = QLRunWin(host).DoCmd(this, QStringLiteral("16")); break;
    case kOUTP: mHex = QOutpWin(host).DoCmd(this, QStringLiteral("1A")); break;
    case kACCEL: mHex = QXYZWin(host).DoCmd(this, QStringLiteral("1B")); break;
    case kMAGNET: mHex = QXYZWin(host).DoCmd(this, QStringLiteral("1C")); break;
    case kRADIOT: mHex = QWhatWin(host).DoCmd(this, QStringLiteral("1E"), QStringLiteral("01"), QString()); break;
    case kCH: mHex = QChWin(host).DoCmd(this, QStringLiteral("20")); break;
    case kDRAW: mHex = QDrawWin(host).DoCmd(this, QStringLiteral("21")); break;
    // Commands without arguments end here; a code that FixedRecord does not list empties mHex.
    default: mHex = FixedRecord(code); break;
    }
}
