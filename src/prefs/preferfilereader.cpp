/*
 * Turns the bytes of a preferences file into settings by way of a table from key to reading
 * function. PreferKeys::Visit walks the settings, and KeyBinder stores for each a function that
 * refers to the setting and converts text in the form its type needs. Read then cuts the bytes
 * into lines and calls the function found under the line's key. The functions write straight into
 * the preferences object, and those for passwords also into the binder, so both must outlive them.
 */
#include "prefs/preferfilereader.h"

#include "boardtext/leadinginteger.h"
#include "prefs/preferclass.h"
#include "prefs/preferfilewriter.h"
#include "prefs/preferkeys.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <functional>

namespace {

using ValueReader = std::function<void(const QString& value)>;

// The pieces of a list value before its last separator; the text after the
// last separator (empty as written) is no element.
QStringList listElements(const QString& value)
{
    // Two elements are stored as A<--SEPA-->B<--SEPA-->, which splits into A, B and an empty
    // piece; a value without a separator gives no elements at all.
    QStringList pieces = value.split(QLatin1String(PreferFileWriter::kListSeparator));
    pieces.removeLast();
    return pieces;
}

// Binds every key of the file to the setting it is read into.
class KeyBinder final : public PreferKeyVisitor {
public:
    explicit KeyBinder(PreferClass& pref) : mPref(pref) {}

    QHash<QString, ValueReader> readers;
    bool secretFound = false;

    void Integer(const QString& key, qint64& value) override
    {
        readers.insert(key, [&value](const QString& text) { value = IJPKModule::StrToInteger(text); });
    }
    void Boolean(const QString& key, bool& value) override
    {
        readers.insert(key, [&value](const QString& text) { value = PreferClass::StrToBool(text); });
    }
    void Colour(const QString& key, QColor& value) override
    {
        readers.insert(key, [&value](const QString& text) { value = PreferClass::StrToColor(text); });
    }
    void Text(const QString& key, QString& value) override
    {
        readers.insert(key, [&value](const QString& text) { value = text; });
    }
    void Path(const QString& key, QString& value) override
    {
        // A file or folder that is gone clears the setting.
        readers.insert(key, [&value](const QString& text) {
            value = !text.isEmpty() && QFileInfo::exists(text) ? QDir::fromNativeSeparators(text) : QString();
        });
    }
    void List(const QString& key, std::span<QString> values) override
    {
        // Elements past the list's size have no place and are dropped.
        readers.insert(key, [values](const QString& text) {
            const QStringList elements = listElements(text);
            // A value with fewer elements than the list leaves the remaining entries as they were.
            for (int i = 0; i < elements.size() && i < int(values.size()); ++i)
                values[i] = elements[i];
        });
    }
    void Secret(const QString& key, QString* value) override
    {
        readers.insert(key, [this, key, value](const QString& text) {
            // The writer normally leaves password lines empty, and ReadData loads the secret store
            // first, so an empty value must not wipe what is already there.
            if (text.isEmpty())
                return;
            secretFound = true;
            // Without a setting the password is dropped, but secretFound is already set, so
            // ReadData still writes the file again and the password leaves it.
            if (!value)
                return;
            *value = text;
            mPref.mSecretState.NoteFileLine(key, text);
        });
    }
    void SecretList(const QString& key, std::span<QString> values) override
    {
        readers.insert(key, [this, key, values](const QString& text) {
            const QStringList elements = listElements(text);
            bool found = false;
            for (int i = 0; i < elements.size() && i < int(values.size()); ++i) {
                // An empty element only holds a position; skipping it keeps the password already
                // at that index.
                if (elements[i].isEmpty())
                    continue;
                found = true;
                values[i] = elements[i];
            }
            if (found)
                mPref.mSecretState.NoteFileLine(key, text);
            secretFound = secretFound || found;
        });
    }

private:
    PreferClass& mPref;
};

// The lines of text, cut at every CR LF, CR and LF.
QList<QByteArrayView> lines(QByteArrayView text)
{
    QList<QByteArrayView> result;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        result.append(text.sliced(start, at - start));
        // CR LF counts as one line end: in "a\r\nb" the CR at 1 closes "a", the LF at 2 is skipped
        // and the next line starts at 3.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    // What follows the last line end; when the text closes with one, this is an empty line, which
    // Read passes over.
    result.append(text.sliced(start));
    return result;
}

} // namespace

namespace PreferFileReader {

Reading Read(const QByteArray& text, PreferClass& pref)
{
    KeyBinder binder(pref);
    PreferKeys::Visit(pref, binder);
    // An older key gets a copy of the current key's function, so both fill the same setting. This
    // has to follow Visit, which puts the functions in the table.
    for (const PreferKeys::LegacyKey& legacy : PreferKeys::kLegacyKeys)
        binder.readers.insert(QLatin1String(legacy.oldKey), binder.readers.value(QLatin1String(legacy.key)));

    Reading reading;
    pref.mKeptLines.clear();
    for (const QByteArrayView bytes : lines(text)) {
        // The decoder drops a byte-order mark that a text editor may have put first.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // Decoding is lazy until the result becomes a QString, so hasError may be asked only after
        // this line.
        const QString line = decoder.decode(bytes);
        const bool utf8 = !decoder.hasError();
        reading.wholeUtf8 = reading.wholeUtf8 && utf8;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? line : line.left(equals);
        const auto reader = binder.readers.constFind(key);
        // A known key without "=" is read as an empty value. When a key comes twice, both lines
        // are applied in order.
        if (reader != binder.readers.constEnd())
            (*reader)(equals < 0 ? QString() : line.mid(equals + 1));
        else if (utf8 && !line.trimmed().isEmpty())
            pref.mKeptLines.append(line);
    }
    reading.heldSecrets = binder.secretFound;
    return reading;
}

} // namespace PreferFileReader
