/*
 * Keeps secrets in memory, holds the pointer to the store in use, and turns a list of secrets into
 * one compact JSON array and back.
 */
#include "prefs/secretstore.h"

#include <QJsonArray>
#include <QJsonDocument>

bool MemorySecretStore::Write(const QString& key, const QString& secret)
{
    if (secret.isEmpty())
        mSecrets.remove(key);
    else
        mSecrets.insert(key, secret);
    return true;
}

namespace {

MemorySecretStore gRunStore;
SecretStore* gStore = &gRunStore;

} // namespace

namespace Secrets {

SecretStore& Current() { return *gStore; }

void SetCurrent(SecretStore* store) { gStore = store ? store : &gRunStore; }

QString PackList(std::span<const QString> secrets)
{
    QJsonArray array;
    bool any = false;
    for (const QString& secret : secrets) {
        array.append(secret);
        // Empty elements keep their place: "" and "b" pack to ["","b"], while two empty ones give
        // an empty string, which Write takes as a removal.
        any = any || !secret.isEmpty();
    }
    return any ? QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)) : QString();
}

void UnpackList(const QString& packed, std::span<QString> secrets)
{
    const QJsonArray array = QJsonDocument::fromJson(packed.toUtf8()).array();
    // A shorter array leaves the later elements as they were; an entry that is no JSON string
    // becomes empty.
    for (int i = 0; i < array.size() && i < int(secrets.size()); ++i)
        secrets[i] = array[i].toString();
}

} // namespace Secrets
