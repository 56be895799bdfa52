#pragma once
// Passwords in the desktop keyring (the Secret Service on Linux). Nothing is
// ever written in the clear: when no keyring answers, reads give nothing and
// writes are dropped, and the user types the password again next time.

#include "prefs/secretstore.h"

#include <QString>

class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("Halvick"));
    QString Read(const QString& key) const override;
    void Write(const QString& key, const QString& secret) override;

    // How long one keyring request may take before it counts as failed.
    static constexpr int kRequestTimeoutMs = 5000;

private:
    QString mService;
};
