#include "machinecode/b2pmodule.h"

#include "boardtext/leadinginteger.h"

#include <algorithm>

namespace B2PModule {

qint64 ReadNumber(const QString& text)
{
    return IJPKModule::ReadNumber(text);
}

qint64 ConvIJStr(const QString& text)
{
    QString number = text;
    if (number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || number.startsWith(QLatin1Char('#')))
        number = QStringLiteral("&h") + number.mid(number.startsWith(QLatin1Char('#')) ? 1 : 2);
    else if (number.startsWith(QLatin1String("0b"), Qt::CaseInsensitive) || number.startsWith(QLatin1Char('`')))
        number = QStringLiteral("&b") + number.mid(number.startsWith(QLatin1Char('`')) ? 1 : 2);
    return ReadNumber(number);
}

int CheckSourceType(const QString& source)
{
    return source.contains(QLatin1String("include"), Qt::CaseInsensitive) ? 1 : 2;
}

QString CleanSource(const QString& text)
{
    QString clean = text;
    clean.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    clean.remove(QChar(0x200E));
    return clean;
}

Options ReadOptions(const OptionTexts& texts, int target)
{
    Options options;
    options.lineNumber = std::max<qint64>(1, ReadNumber(texts.lineNumber));
    options.step = std::max<qint64>(1, ReadNumber(texts.step));
    options.address = ConvIJStr(texts.address);
    options.form = texts.form;
    options.perLine = std::max<qint64>(1, ReadNumber(texts.perLine));
    if (target == kIchigoLatte) {
        options.address = ConvIJStr(QStringLiteral("0x700"));
        options.lineNumber = 1;
        options.step = 1;
        options.form = kDec;
        if (ReadNumber(texts.perLine) < 4)
            options.perLine = 16;
    }
    return options;
}

} // namespace B2PModule
