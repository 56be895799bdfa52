/*
 * Turns the keychain library's asynchronous jobs into blocking calls by running a local event loop
 * until the job finishes or a timer fires. Read keeps a missing entry (null string) apart from a
 * failure or time-out (nullopt). Other events run meanwhile, so callers must expect to be
 * re-entered.
 */
#include "prefs/keychainsecretstore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// Runs job to its end (or the time-out) while events keep being processed;
// the job's error, OtherError when it did not finish in time.
QKeychain::Error runJob(QKeychain::Job& job)
{
    // The jobs live on the caller's stack, so they must not delete themselves.
    job.setAutoDelete(false);
    // With no usable keychain the job fails instead of storing the secret in plain text.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeychainSecretStore::kRequestTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job that finishes inside start() has already called quit, which a loop not yet running
    // ignores; exec would then wait for the time-out.
    if (!finished)
        loop.exec();
    return finished ? job.error() : QKeychain::OtherError;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : mService(std::move(service)) {}

std::optional<QString> KeychainSecretStore::Read(const QString& key) const
{
    QKeychain::ReadPasswordJob job(mService);
    job.setKey(key);
    switch (runJob(job)) {
    case QKeychain::NoError: return job.textData();
    case QKeychain::EntryNotFound: return QString();
    default: return std::nullopt;
    }
}

bool KeychainSecretStore::Write(const QString& key, const QString& secret)
{
    if (secret.isEmpty()) {
        QKeychain::DeletePasswordJob job(mService);
        job.setKey(key);
        const QKeychain::Error error = runJob(job);
        // An entry that was already absent counts as deleted.
        return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
    }
    QKeychain::WritePasswordJob job(mService);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job) == QKeychain::NoError;
}
