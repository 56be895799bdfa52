#pragma once
// The stored settings, in the order of the lines of the preferences file. The
// writer and the reader both walk this one list, so every line written is a
// line read back into the same setting.

#include <QColor>
#include <QString>

#include <span>

class PreferClass;

class PreferKeyVisitor {
public:
    virtual ~PreferKeyVisitor() = default;
    virtual void Integer(const QString& key, qint64& value) = 0;
    virtual void Boolean(const QString& key, bool& value) = 0;
    virtual void Colour(const QString& key, QColor& value) = 0;
    virtual void Text(const QString& key, QString& value) = 0;
    // A file or folder: its native path, empty for none.
    virtual void Path(const QString& key, QString& value) = 0;
    virtual void List(const QString& key, std::span<QString> values) = 0;
    // A password the file once carried: its line stays, always empty. The
    // secret store keeps it under the same key (a list packed into one secret).
    // value is null when the setting is not kept at all.
    virtual void Secret(const QString& key, QString* value) = 0;
    virtual void SecretList(const QString& key, std::span<QString> values) = 0;
};

namespace PreferKeys {

// Walks every stored setting of pref in file order, the colours of the
// syntax colouring included.
void Visit(PreferClass& pref, PreferKeyVisitor& visitor);

// Older key names and the key each stands for.
struct LegacyKey {
    const char* oldKey;
    const char* key;
};
inline constexpr LegacyKey kLegacyKeys[] = {
    {"ReferenceFolderShellPath", "CommandFolderShellPath0"},
    {"BASICFolderShellPath", "CommandFolderShellPath0"},
    {"PinAssignFolderShellPath", "PINFolderShellPath"},
    {"LastDwnSite", "LastDwnURL"},
};

} // namespace PreferKeys
