#include "terminal/knownprogram.h"

#include "boardtext/boardnumber.h"
#include "boardtext/inputprompts.h"
#include "boardtext/linetokens.h"

#include <array>

namespace {

constexpr qint64 kLastLine = 32767;

// What reads keys while a program runs.
constexpr std::array<QStringView, 3> kReadingKeys{u"INKEY(", u"INPUT", u"USR("};

// Commands after which the program's lines are other ones than were typed.
constexpr std::array<QStringView, 4> kReplacing{u"LOAD", u"LRUN", u"RENUM", u"RESET"};

bool Spells(QStringView line, QStringView word)
{
    QList<IJPKModule::LineToken> tokens;
    IJPKModule::ReadLineTokens(line, tokens);
    for (const IJPKModule::LineToken& token : std::as_const(tokens)) {
        if (IJPKModule::TokenSpells(line, token, word))
            return true;
    }
    return false;
}

} // namespace

void KnownProgram::forget()
{
    mLines.clear();
    mPromptsKnown = false;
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
    for (const QStringView word : kReplacing) {
        if (Spells(units, word)) {
            forget();
            return;
        }
    }
    if (Spells(units, u"NEW")) {
        mLines.clear();
        mPromptsKnown = false;
    }
}

bool KnownProgram::mayReadKeys() const
{
    for (const QByteArray& text : mLines) {
        const QString units = QString::fromLatin1(text);
        for (const QStringView word : kReadingKeys) {
            if (Spells(units, word))
                return true;
        }
    }
    return false;
}

const QByteArrayList& KnownProgram::inputPrompts() const
{
    if (!mPromptsKnown) {
        mPrompts.clear();
        for (const QByteArray& text : mLines) {
            for (const QByteArray& prompt : IJPKModule::InputPrompts(QString::fromLatin1(text))) {
                if (!mPrompts.contains(prompt))
                    mPrompts << prompt;
            }
        }
        mPromptsKnown = true;
    }
    return mPrompts;
}
