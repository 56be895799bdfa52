#pragma once
// Every stored setting of a preferences object by its key, passwords and
// paths included (whether or not the path exists), and the character sets,
// so a test sees exactly which settings an action changed.

#include "prefs/preferclass.h"
#include "prefs/preferkeys.h"

#include <QMap>
#include <QStringList>

class SettingsDump final : public PreferKeyVisitor {
public:
    QMap<QString, QString> values;

    void Integer(const QString& key, qint64& value) override { values[key] = QString::number(value); }
    void Boolean(const QString& key, bool& value) override { values[key] = value ? "Y" : "N"; }
    void Colour(const QString& key, QColor& value) override { values[key] = value.name(); }
    void Text(const QString& key, QString& value) override { values[key] = value; }
    void Path(const QString& key, QString& value) override { values[key] = value; }
    void List(const QString& key, std::span<QString> list) override { values[key] = join(list); }
    void Secret(const QString& key, QString* value) override { values[key] = value ? *value : QString(); }
    void SecretList(const QString& key, std::span<QString> list) override { values[key] = join(list); }

    static QMap<QString, QString> Of(const PreferClass& pref)
    {
        SettingsDump dump;
        PreferClass copy = pref;
        PreferKeys::Visit(copy, dump);
        for (int i = 0; i < int(pref.mChrBit.size()); ++i)
            dump.values[QStringLiteral("mChrBit%1").arg(i)] = pref.mChrBit[size_t(i)];
        return dump.values;
    }

    // The keys whose values differ between two dumps.
    static QStringList Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
    {
        QStringList keys;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) != it.value())
                keys.append(it.key());
        }
        return keys;
    }

private:
    static QString join(std::span<QString> list)
    {
        QStringList parts;
        for (const QString& element : list)
            parts.append(element);
        return parts.join(QLatin1Char('|'));
    }
};
