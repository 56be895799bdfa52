#pragma once
// The words in which IchigonQuest programs and pickers are shown: one list per
// word, holding the word in each of the six language variants, and the variant
// in use. This is the only place these words are defined.

#include <QString>
#include <QStringList>

class QuestPickerList;

namespace QuestLanguage {

// The language variants, in the order of the command panel's language popup:
// 0 "en", 1 "ABC", 2 "あいう", 3 "福井", 4 "関西", 5 "北海道".
inline constexpr int kVariantCount = 6;

// The variant in use. Readers index the word lists with it when they need a word.
extern int gQLn;

// Makes the given variant the one in use. A number that is no variant (the
// preferences file may hold any number) gives variant 0, so that every word
// lookup stays inside the lists.
void UseVariant(int variant);

// Fills every word list and then never changes them again; builds the box
// names for the variant in use as soon as the box word is in place. Only the
// first call does anything.
void SetQuestLang();

// The word of a list in the variant in use (the key when gQLn is no
// variant); empty before the lists are filled.
QString Word(const QStringList& list);

// Shows the row written as the list's key (element 0) in the variant in
// use: the first row equal to the key (letters in either case) takes the
// variant's word as its text and the key as its tag. Rows further down stay.
void SetReplaceMenu(QuestPickerList& lb, const QStringList& words);
// Replaces the first occurrence of the key (letters in either case) in every
// row that holds it by the variant's word; the row's tag becomes its text
// from before.
void SetReplaceMenuPartially(QuestPickerList& lb, const QStringList& words);

// Each list holds the word of variant v at index v; index 0 is the key, the
// form in which picker rows are written and recognised. Empty until filled.

// Interface words: an English word, then one hiragana word for variants 1 to 5.
extern QStringList gQSpell;
extern QStringList gQItem;
extern QStringList gQModify;
extern QStringList gQInsert;
extern QStringList gQDelete;
extern QStringList gQDelEmpLine;
extern QStringList gQDeleteAll;
extern QStringList gQCopy;
extern QStringList gQOn;
extern QStringList gQOff;
extern QStringList gQBoxM;
extern QStringList gQNum;
extern QStringList gQSec;
extern QStringList gQJourney;
extern QStringList gQLet;
extern QStringList gQAdd;
extern QStringList gQSub;
extern QStringList gQMul;
extern QStringList gQDiv;
extern QStringList gQMod;
extern QStringList gQEqual;
extern QStringList gQOver;
extern QStringList gQUnder;
extern QStringList gQUnequal;
extern QStringList gQButton;
extern QStringList gQUp;
extern QStringList gQDown;
extern QStringList gQLeft;
extern QStringList gQRight;
extern QStringList gQEnter;
extern QStringList gQOk;

// Command words: the command keyword for variants 0 and 1, then the hiragana
// word and the regional words of Fukui, Kansai and Hokkaido.
extern QStringList gQLED;
extern QStringList gQOut;
extern QStringList gQPwm;
extern QStringList gQWait;
extern QStringList gQGoto;
extern QStringList gQIn;
extern QStringList gQAna;
extern QStringList gQBtn;
extern QStringList gQRnd;
extern QStringList gQGoif;
extern QStringList gQEnd;
extern QStringList gQCls;
extern QStringList gQPrint;
extern QStringList gQLc;
extern QStringList gQScr;
extern QStringList gQLrun;
extern QStringList gQBeep;
extern QStringList gQClt;
extern QStringList gQTick;
extern QStringList gQOutp;
extern QStringList gQAccel;
extern QStringList gQMagnet;
extern QStringList gQTemp;
extern QStringList gQRadioT;
extern QStringList gQRadioR;
extern QStringList gQCh;
extern QStringList gQDraw;

} // namespace QuestLanguage
