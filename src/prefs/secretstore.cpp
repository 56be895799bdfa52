#include "prefs/secretstore.h"

void MemorySecretStore::Write(const QString& key, const QString& secret)
{
    if (secret.isEmpty())
        mSecrets.remove(key);
    else
        mSecrets.insert(key, secret);
}

namespace {

MemorySecretStore gRunStore;
SecretStore* gStore = &gRunStore;

} // namespace

namespace Secrets {

SecretStore& Current() { return *gStore; }

void SetCurrent(SecretStore* store) { gStore = store ? store : &gRunStore; }

} // namespace Secrets
