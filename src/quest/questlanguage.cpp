/*
 * Holds the shown words in six variants and rewrites picker rows into the variant in use.
 * SetQuestLang fills the global lists once, UseVariant sets the shared index gQLn, and Word reads
 * a list through that index. The two menu functions find rows by a list's element 0 and write
 * Word's result over it. So a row must still carry the key when they run, and the lists must be
 * filled before.
 */
#include "quest/questlanguage.h"

#include "quest/questboxnames.h"
#include "quest/questpickerlist.h"
#include "syntax/asciicase.h"

namespace QuestLanguage {

// Starts at 0, the variant in which every word is its list's key. Other code can write it
// directly, which is why Word checks the range again.
int gQLn = 0;

QStringList gQSpell;
QStringList gQItem;
QStringList gQModify;
QStringList gQInsert;
QStringList gQDelete;
QStringList gQDelEmpLine;
QStringList gQDeleteAll;
QStringList gQCopy;
QStringList gQOn;
QStringList gQOff;
QStringList gQBoxM;
QStringList gQNum;
QStringList gQSec;
QStringList gQJourney;
QStringList gQLet;
QStringList gQAdd;
QStringList gQSub;
QStringList gQMul;
QStringList gQDiv;
QStringList gQMod;
QStringList gQEqual;
QStringList gQOver;
QStringList gQUnder;
QStringList gQUnequal;
QStringList gQButton;
QStringList gQUp;
QStringList gQDown;
QStringList gQLeft;
QStringList gQRight;
QStringList gQEnter;
QStringList gQOk;
QStringList gQLED;
QStringList gQOut;
QStringList gQPwm;
QStringList gQWait;
QStringList gQGoto;
QStringList gQIn;
QStringList gQAna;
QStringList gQBtn;
QStringList gQRnd;
QStringList gQGoif;
QStringList gQEnd;
QStringList gQCls;
QStringList gQPrint;
QStringList gQLc;
QStringList gQScr;
QStringList gQLrun;
QStringList gQBeep;
QStringList gQClt;
QStringList gQTick;
QStringList gQOutp;
QStringList gQAccel;
QStringList gQMagnet;
QStringList gQTemp;
QStringList gQRadioT;
QStringList gQRadioR;
QStringList gQCh;
QStringList gQDraw;

namespace {

// Nothing here sets it back to false, so the lists are filled at most once per run.
bool gQuestLangInited = false;

// Repeats the hiragana word five times so that the list has one entry per variant. If
// kVariantCount grows, this function and commandWords need a further entry, or Word gives an empty
// string for the new index.
QStringList interfaceWords(const char16_t* english, const char16_t* hiragana)
{
    const QString word = QString::fromUtf16(hiragana);
    return {QString::fromUtf16(english), word, word, word, word, word};
}

// The keyword stands twice because variant 1 shows commands as variant 0 does. For LED, indexes 0
// and 1 hold "LED", 2 "らいと", 3 "ぴか", 4 "ちか" and 5 "でんき".
QStringList commandWords(const char16_t* keyword, const char16_t* hiragana, const char16_t* fukui,
                         const char16_t* kansai, const char16_t* hokkaido)
{
    const QString key = QString::fromUtf16(keyword);
    return {key,
            key,
            QString::fromUtf16(hiragana),
            QString::fromUtf16(fukui),
            QString::fromUtf16(kansai),
            QString::fromUtf16(hokkaido)};
}

} // namespace

void UseVariant(int variant)
{
    // Both -1 and 6 give 0. Only the index changes: picker rows already replaced keep the text
    // they have.
    gQLn = (variant >= 0 && variant < kVariantCount) ? variant : 0;
}

QString Word(const QStringList& list)
{
    // QStringList::value gives an empty string for an index outside the list, so an unfilled list
    // needs no check of its own.
    return list.value(gQLn >= 0 && gQLn < kVariantCount ? gQLn : 0);
}

void SetReplaceMenu(QuestPickerList& lb, const QStringList& words)
{
    // An unfilled list gives an empty key here, and the function then leaves all rows as they are.
    const QString key = words.value(0);
    if (key.isEmpty())
        return;
    for (int row = 0; row < lb.RowCount(); ++row) {
        // The whole row must equal the key: a row "LED 1" is not taken for "LED". The tag gets the
        // key in the list's own spelling, so a choice can be recognised whatever word is shown.
        if (RegModule::EqualIgnoringAsciiCase(lb.Text(row), key)) {
            lb.SetText(row, Word(words));
            lb.SetTag(row, key);
            return;
        }
    }
}

void SetReplaceMenuPartially(QuestPickerList& lb, const QStringList& words)
{
    const QString key = words.value(0);
    // indexOf finds an empty string at position 0, so without this return an unfilled list would
    // overwrite the tag of every row.
    if (key.isEmpty())
        return;
    const QString foldedKey = RegModule::AsciiFolded(key);
    for (int row = 0; row < lb.RowCount(); ++row) {
        const QString text = lb.Text(row);
        // The position is found in the folded text but used to cut the original, so folding must
        // keep every character in its place.
        const qsizetype at = RegModule::AsciiFolded(text).indexOf(foldedKey);
        if (at < 0)
            continue;
        // With the key "sec" in variant 2, a row "1 sec" is matched at position 2, becomes "1 びょう"
        // and gets the tag "1 sec". A later call that matches the same row sets the tag to the
        // text this call left.
        lb.SetTag(row, text);
        lb.SetText(row, text.left(at) + Word(words) + text.mid(at + key.size()));
    }
}

void SetQuestLang()
{
    // Set before filling, so that no later call fills the lists again.
    if (gQuestLangInited)
        return;
    gQuestLangInited = true;

    gQSpell = interfaceWords(u"SPELL", u"じゅもん");
    gQItem = interfaceWords(u"ITEM", u"どうぐ");
    gQModify = interfaceWords(u"MODIFY", u"かえる");
    gQInsert = interfaceWords(u"INSERT", u"いれる");
    gQDelete = interfaceWords(u"DELETE", u"けす");
    gQDelEmpLine = interfaceWords(u"DELETE EMPTY LINE", u"からの ぎょうを けす");
    gQDeleteAll = interfaceWords(u"DELETE ALL", u"すべてを けす");
    gQCopy = interfaceWords(u"COPY", u"こぴー");
    gQOn = interfaceWords(u"ON", u"つける");
    // "けす" is also the word of gQDelete, so the shown word alone cannot tell entries apart; the
    // key can.
    gQOff = interfaceWords(u"OFF", u"けす");
    gQBoxM = interfaceWords(u"Box", u"はこ");
    // The box names need only the box word; they follow it at once.
    QuestModule::SetBoxLang();
    gQNum = interfaceWords(u"NUMBER", u"かず");
    gQSec = interfaceWords(u"sec", u"びょう");
    gQJourney = interfaceWords(u"JOURNEY", u"ぼうけん");
    // The sign and the blank are part of the key: SetReplaceMenu finds this row only when it reads
    // "= LET" in full.
    gQLet = interfaceWords(u"= LET", u"= いれる");
    gQAdd = interfaceWords(u"+ ADD", u"+ たす");
    gQSub = interfaceWords(u"- SUB", u"- ひく");
    gQMul = interfaceWords(u"* MUL", u"* かける");
    gQDiv = interfaceWords(u"/ DIV", u"/ わる");
    gQMod = interfaceWords(u"% MOD", u"% あまり");
    gQEqual = interfaceWords(u"EQUAL", u"ひとしい");
    gQOver = interfaceWords(u"OVER", u"おおきい");
    gQUnder = interfaceWords(u"UNDER", u"ちいさい");
    gQUnequal = interfaceWords(u"UNEQUAL", u"ひとしくない");
    gQButton = interfaceWords(u"BUTTON", u"ぼたん");
    gQUp = interfaceWords(u"UP", u"うえ");
    gQDown = interfaceWords(u"DOWN", u"した");
    gQLeft = interfaceWords(u"LEFT", u"ひだり");
    gQRight = interfaceWords(u"RIGHT", u"みぎ");
    gQEnter = interfaceWords(u"ENTER", u"えんたー");
    gQOk = interfaceWords(u"OK", u"けってい");

    // From here on variant 1 shows the keyword, not hiragana: it has "BTN" for gQBtn but "ぼたん" for
    // gQButton.
    gQLED = commandWords(u"LED", u"らいと", u"ぴか", u"ちか", u"でんき");
    gQOut = commandWords(u"OUT", u"あうと", u"だすの", u"おら", u"はばく");
    gQPwm = commandWords(u"PWM", u"ぱるす", u"たまにの", u"ちら", u"どんだけ");
    gQWait = commandWords(u"WAIT", u"うぇいと", u"たんま", u"たんま", u"まつべし");
    gQGoto = commandWords(u"GOTO", u"ごーとぅ", u"いくでの", u"とぶん", u"いくべさ");
    gQIn = commandWords(u"IN", u"いん", u"どっち", u"あるん", u"あてがう");
    gQAna = commandWords(u"ANA", u"あなろぐ", u"どんくらい", u"あなん", u"なんぼきた");
    gQBtn = commandWords(u"BTN", u"ぼたん", u"おすんか", u"おすん", u"おささる");
    gQRnd = commandWords(u"RND", u"らんだむ", u"なんか", u"なんか", u"わやくちゃ");
    gQGoif = commandWords(u"GOIF", u"ごーいふ", u"いくんか", u"とぶんか", u"したらいくさ");
    gQEnd = commandWords(u"END", u"えんど", u"やーめぴ", u"やんぴ", u"したっけ");
    gQCls = commandWords(u"CLS", u"しーえるえす", u"なしの", u"なしや", u"けしてけれ");
    gQPrint = commandWords(u"PRINT", u"ぷりんと", u"ぷ", u"ぷ", u"かくべ");
    gQLc = commandWords(u"LC", u"ろけーと", u"そこの", u"そこな", u"どこさかく");
    gQScr = commandWords(u"SCR", u"すくりーん", u"なんやし", u"それな", u"なにあるさ");
    gQLrun = commandWords(u"LRUN", u"えるらん", u"やろっさ", u"やんで", u"どれやるさ");
    gQBeep = commandWords(u"BEEP", u"びーぷ", u"ぴっ", u"ぴー", u"そだれー");
    gQClt = commandWords(u"CLT", u"しーえるてぃ", u"いまからの", u"ぜろや", u"とけいなおせ");
    gQTick = commandWords(u"TICK", u"てぃっく", u"いつやし", u"いつや", u"なんぼたつ");
    gQOutp = commandWords(u"OUTP", u"あうとぴー", u"だすのぴ", u"おらぴ", u"ぱるすはく");
    // From here to gQDraw, variants 2 to 5 share one word.
    gQAccel = commandWords(u"ACCEL", u"あくせる", u"あくせる", u"あくせる", u"あくせる");
    gQMagnet = commandWords(u"MAGNET", u"じしゃく", u"じしゃく", u"じしゃく", u"じしゃく");
    gQTemp = commandWords(u"TEMP", u"おんど", u"おんど", u"おんど", u"おんど");
    // The closing T or R is the only difference between the two radio words.
    gQRadioT = commandWords(u"RADIOT", u"でんぱT", u"でんぱT", u"でんぱT", u"でんぱT");
    gQRadioR = commandWords(u"RADIOR", u"でんぱR", u"でんぱR", u"でんぱR", u"でんぱR");
    gQCh = commandWords(u"CH", u"ちゃんねる", u"ちゃんねる", u"ちゃんねる", u"ちゃんねる");
    gQDraw = commandWords(u"DRAW", u"おえかき", u"おえかき", u"おえかき", u"おえかき");
}

} // namespace QuestLanguage
