/*
 * Plays written steps on pickers in place of a user. The constructor cuts the script into one list
 * of steps per opening; Run takes the next list, finds the picker's concrete type and passes each
 * step to the matching Play function. The queue belongs to the host, so a picker that a step opens
 * through the same host takes the entry after its parent's.
 */
#include "scriptedpickerhost.h"

#include "quest/qdrawwin.h"
#include "quest/qnumwin.h"
#include "quest/questlistpicker.h"

namespace {

constexpr int kReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEscape = 27;

// Gives -1 for a step that is no key, so the Play functions can try keys first and then their own
// verbs.
int KeyOf(const QString& step)
{
    if (step == u"ret")
        return kReturn;
    if (step == u"lf")
        return kLineFeed;
    if (step == u"esc")
        return kEscape;
    return -1;
}

void PlayList(QuestListPicker& list, const QString& verb, const QString& argument)
{
    if (KeyOf(verb) >= 0)
        list.lb_KeyDown(KeyOf(verb));
    else if (verb == u"click")
        list.lb_CellClick(argument.toInt(), false);
    else if (verb == u"rclick")
        list.lb_CellClick(argument.toInt(), true);
    else if (verb == u"down")
        list.lb().SetListIndex(list.lb().ListIndex() + 1);
    else if (verb == u"none")
        list.lb().SetListIndex(-1);
}

void PlayNumber(QNumWin& number, const QString& verb, const QString& argument)
{
    if (KeyOf(verb) >= 0)
        number.num_KeyDown(KeyOf(verb));
    else if (verb == u"type")
        number.mNum = argument;
    else if (verb == u"up")
        number.UpDownArrows1_Up();
    else if (verb == u"dn")
        number.UpDownArrows1_Down();
    else if (verb == u"ok")
        number.DBtn_Action();
    else if (verb == u"rclick")
        number.Event_MouseDown(true);
}

void PlayDots(QDrawWin& dots, const QString& verb, const QString& argument)
{
    if (KeyOf(verb) >= 0)
        dots.Event_KeyDown(KeyOf(verb));
    else if (verb == u"dot")
        dots.qd_MouseDown(argument.toInt());
    else if (verb == u"ok")
        dots.DBtn_Action();
    else if (verb == u"rclick")
        dots.Event_MouseDown(true);
}

} // namespace

ScriptedPickerHost::ScriptedPickerHost(const QString& text)
{
    // Splitting an empty text would still queue one entry without steps.
    if (text.isEmpty())
        return;
    // Empty openings are kept: "ret||esc" queues three entries, and the second picker gets no
    // steps.
    for (const QString& opening : text.split(u'|'))
        script.enqueue(opening.split(u',', Qt::SkipEmptyParts));
}

void ScriptedPickerHost::Run(QuestPicker& picker, QuestPicker* parent)
{
    titles << picker.Title();
    nested << (parent != nullptr && !parent->IsClosed());
    auto* list = dynamic_cast<QuestListPicker*>(&picker);
    // Only list pickers add rows, so an index into rows need not match one into titles.
    if (list)
        rows << list->lb().Texts();
    const QStringList steps = script.isEmpty() ? QStringList() : script.dequeue();
    for (const QString& step : steps) {
        // A step may close the picker; the steps left over are dropped.
        if (picker.IsClosed())
            break;
        const QString verb = step.section(u' ', 0, 0);
        // Takes everything after the first blank, so "type 1 2" passes on "1 2".
        const QString argument = step.section(u' ', 1);
        if (verb == u"close")
            picker.Close();
        else if (list)
            PlayList(*list, verb, argument);
        else if (auto* number = dynamic_cast<QNumWin*>(&picker))
            PlayNumber(*number, verb, argument);
        else if (auto* dots = dynamic_cast<QDrawWin*>(&picker))
            PlayDots(*dots, verb, argument);
    }
    if (!picker.IsClosed()) {
        leftOpen << picker.Title();
        picker.Close();
    }
}
