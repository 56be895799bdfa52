#include "terminal/knownprogram.h"

#include "boardtext/boardnumber.h"
#include "boardtext/inputprompts.h"
#include "boardtext/linetokens.h"
#include "boardtext/runson.h"

#include <algorithm>
#include <array>

namespace {

constexpr qint64 kLastLine = 32767;

// Commands after which the program's lines are other ones than were typed.
constexpr std::array<QStringView, 4> kReplacing{u"LOAD", u"LRUN", u"RENUM", u"RESET"};
constexpr std::array<QStringView, 1> kEmptying{u"NEW"};

// Whether a program printing the string, alone or after other output, may
// show what ends as the prompt, or stop while it does: the string holds the
// prompt, or begins with an end of it.
bool MayShowAs(const QByteArray& string, const QByteArray& prompt)
{
    if (string.contains(prompt))
        return true;
    for (qsizetype size = 1; size <= std::min(string.size(), prompt.size()); ++size) {
        if (prompt.endsWith(string.first(size)))
            return true;
    }
    return false;
}

} // namespace

void KnownProgram::forget()
{
    mLines.clear();
    mPromptsKnown = false;
    mWhole = false;
}

void KnownProgram::entered(QByteArrayView line)
{
    const QString units = QString::fromLatin1(line);
    if (const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(units)) {
        if (number->line < 1 || number->line > kLastLine || number->writtenTooLarge)
            return;  // no such line: "Syntax error"
        const QString text = units.mid(number->textStart);
        if (text.isEmpty())
            mLines.remove(number->line);
        else
            mLines.insert(number->line, text.toLatin1());
        mPromptsKnown = false;
        return;
    }
    if (!IJPKModule::RunsAsCommand(units))
        return;
    if (IJPKModule::SpellsAnyOf(units, kReplacing)) {
        forget();
    } else if (IJPKModule::SpellsAnyOf(units, kEmptying)) {
        mLines.clear();
        mPromptsKnown = false;
        mWhole = true;
    }
}

bool KnownProgram::mayReadKeys() const
{
    return std::any_of(mLines.begin(), mLines.end(),
                       [](const QByteArray& text) { return IJPKModule::MayReadKeys(QString::fromLatin1(text)); });
}

const QByteArrayList& KnownProgram::inputPrompts() const
{
    if (!mPromptsKnown) {
        mPrompts.clear();
        QByteArrayList strings;
        for (const QByteArray& text : mLines) {
            const QString units = QString::fromLatin1(text);
            strings << IJPKModule::OtherStrings(units);
            for (const QByteArray& prompt : IJPKModule::InputPrompts(units)) {
                if (!mPrompts.contains(prompt))
                    mPrompts << prompt;
            }
        }
        mPrompts.removeIf([&strings](const QByteArray& prompt) {
            return std::any_of(strings.begin(), strings.end(),
                               [&prompt](const QByteArray& string) { return MayShowAs(string, prompt); });
        });
        mPromptsKnown = true;
    }
    return mPrompts;
}
