#pragma once
// Passwords never go into the preferences file. They live in a SecretStore,
// looked up by a key of ours ("FtpPwd", "LastFtpPwd"). The program keeps them
// in memory for the run until a desktop keyring store is installed; tests
// install their own in-memory store.

#include <QHash>
#include <QString>

#include <optional>
#include <span>

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The secret stored under key, an empty string when there is none;
    // nullopt when the store could not be asked (no keyring answers).
    virtual std::optional<QString> Read(const QString& key) const = 0;
    // Stores secret under key; an empty secret removes the key. True when the
    // store now holds exactly that.
    virtual bool Write(const QString& key, const QString& secret) = 0;
};

// Keeps secrets for the lifetime of the object only.
class MemorySecretStore final : public SecretStore {
public:
    std::optional<QString> Read(const QString& key) const override { return mSecrets.value(key); }
    bool Write(const QString& key, const QString& secret) override;
    int Count() const { return int(mSecrets.size()); }

private:
    QHash<QString, QString> mSecrets;
};

namespace Secrets {

// The store in use: an in-memory one until another is installed.
SecretStore& Current();
// Installs store (not owned); nullptr restores the program's in-memory store.
void SetCurrent(SecretStore* store);

// A list of secrets as one secret, so a keyring is asked once for all of
// them; empty when every element is empty.
QString PackList(std::span<const QString> secrets);
// Fills secrets from a packed list, element by element as far as both go;
// text that is no packed list leaves them unchanged.
void UnpackList(const QString& packed, std::span<QString> secrets);

} // namespace Secrets
