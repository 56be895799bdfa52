/*
 * Sorts the tokeniser's rows by type and text, so that callers share one test each for words, line
 * ends and blanks.
 */
#include "microbit/microbittokens.h"

#include "syntax/asciicase.h"
#include "syntax/syntaxforfind.h"

namespace MicroBitModule {

bool IsWord(const QString& text, const char* word)
{
    return RegModule::EqualIgnoringAsciiCase(text, QString::fromLatin1(word));
}

bool IsLineEnd(const QString& type, const QString& text)
{
    return type == u"EOL" && text == QStringView(RegModule::kEndOfLineData);
}

bool IsBlank(const QString& type, const QString& text)
{
    return type == u"SPACE" || type == u"REM" || (type == u"EOL" && !IsLineEnd(type, text));
}

QString TokenText(QString text)
{
    text.remove(QChar(0xFEFF));
    // A UTF-8 mark read as Latin-1 shows up as these three characters; only its first occurrence
    // is removed.
    const qsizetype mark = text.indexOf(QStringLiteral("\u00EF\u00BB\u00BF"));
    if (mark >= 0)
        text.remove(mark, 3);
    return text;
}

} // namespace MicroBitModule
