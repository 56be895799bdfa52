#include "prefs/keychainsecretstore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// Runs job to its end (or the time-out) while events keep being processed;
// true when it finished without error.
bool runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeychainSecretStore::kRequestTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : mService(std::move(service)) {}

QString KeychainSecretStore::Read(const QString& key) const
{
    QKeychain::ReadPasswordJob job(mService);
    job.setKey(key);
    return runJob(job) ? job.textData() : QString();
}

void KeychainSecretStore::Write(const QString& key, const QString& secret)
{
    if (secret.isEmpty()) {
        QKeychain::DeletePasswordJob job(mService);
        job.setKey(key);
        runJob(job);
        return;
    }
    QKeychain::WritePasswordJob job(mService);
    job.setKey(key);
    job.setTextData(secret);
    runJob(job);
}
