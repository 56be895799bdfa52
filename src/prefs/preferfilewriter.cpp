/*
 * Builds the preferences file in memory. PreferKeys::Visit walks the settings in file order,
 * LineWriter turns what it is shown into "key=value" lines, and the lines kept from reading
 * follow. The visitor interface passes changeable references because reading uses it too; nothing
 * here assigns to them.
 */
#include "prefs/preferfilewriter.h"

#include "prefs/preferclass.h"
#include "prefs/preferkeys.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString oneLine(QString value)
{
    // CR and LF are replaced one by one, so a CR LF pair becomes two blanks.
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

class LineWriter final : public PreferKeyVisitor {
public:
    explicit LineWriter(const PreferClass& pref) : mPref(pref) {}

    QByteArray text;

    void Integer(const QString& key, qint64& value) override { line(key, QString::number(value)); }
    void Boolean(const QString& key, bool& value) override { line(key, PreferClass::BoolToStr(value)); }
    void Colour(const QString& key, QColor& value) override { line(key, PreferClass::ColorToStr(value)); }
    void Text(const QString& key, QString& value) override { line(key, value); }

    void Path(const QString& key, QString& value) override
    {
        // A vanished file or folder gets no line, so the next start keeps the default.
        if (!value.isEmpty() && QFileInfo::exists(value))
            line(key, QDir::toNativeSeparators(value));
    }

    void List(const QString& key, std::span<QString> values) override
    {
        QString joined;
        // Empty elements get their separator too, so that the ones after them keep their index
        // when read back.
        for (const QString& element : values)
            joined += oneLine(element) + QLatin1String(PreferFileWriter::kListSeparator);
        line(key, joined);
    }

    void Secret(const QString& key, QString* value) override
    {
        // A null value is a password without a setting: its line is written empty, which clears
        // one left by an older file.
        line(key, value ? mPref.mSecretState.FileLine(key, QString()) : QString());
    }

    void SecretList(const QString& key, std::span<QString> values) override
    {
        // One separator per entry is how a list of empty elements looks in the file.
        QString separators;
        for (size_t i = 0; i < values.size(); ++i)
            separators += QLatin1String(PreferFileWriter::kListSeparator);
        line(key, mPref.mSecretState.FileLine(key, separators));
    }

private:
    const PreferClass& mPref;

    void line(const QString& key, const QString& value)
    {
        text += key.toUtf8();
        text += '=';
        text += oneLine(value).toUtf8();
        text += "\r\n";
    }
};

} // namespace

namespace PreferFileWriter {

QByteArray Text(PreferClass& pref)
{
    LineWriter writer(pref);
    PreferKeys::Visit(pref, writer);
    // What this version does not know goes back as it was read, after its own lines.
    for (const QString& line : pref.mKeptLines)
        writer.text += oneLine(line).toUtf8() + "\r\n";
    return writer.text;
}

} // namespace PreferFileWriter
