#pragma once
// Passwords in the desktop keyring (the Secret Service on Linux). Nothing is
// ever written in the clear: when no keyring answers, reads and writes report
// that they failed, and nothing is kept.

#include "prefs/secretstore.h"

#include <QString>

class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("Halvick"));
    std::optional<QString> Read(const QString& key) const override;
    bool Write(const QString& key, const QString& secret) override;

    // How long one keyring request may take before it counts as failed.
    static constexpr int kRequestTimeoutMs = 5000;

private:
    QString mService;
};
