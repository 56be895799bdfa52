/*
 * Collects serial bytes until they form a whole program and tells when the wait has run out. Take
 * sets mComplete, which stops further bytes and keeps Expired false; Hex and PaneHex can be read
 * earlier and then show the whole records so far.
 */
#include "quest/questdumpcollector.h"

#include "quest/questrecord.h"

bool QuestDumpCollector::Take(const QByteArray& bytes)
{
    for (char byte : bytes) {
        if (mComplete)
            break;
        mBytes += byte;
        const qsizetype size = mBytes.size();
        const bool recordDone = size % QuestModule::kRecordBytes == 0;
        // Only the first byte of a finished record is compared, so the same value inside a record
        // does not end the program.
        const bool endRecord = recordDone && quint8(mBytes.at(size - QuestModule::kRecordBytes)) == QuestModule::kEndCode;
        mComplete = size >= QuestModule::kImageBytes || endRecord;
    }
    return mComplete;
}

QString QuestDumpCollector::Hex() const
{
    // 19 bytes give two 8-byte records, 32 digits; the last three bytes are left out.
    const qsizetype whole = mBytes.size() - mBytes.size() % QuestModule::kRecordBytes;
    return QString::fromLatin1(mBytes.left(whole).toHex().toUpper());
}

QString QuestDumpCollector::PaneHex() const
{
    QString hex = Hex();
    if (hex.size() < QuestModule::kImageDigits)
        hex += QString(QuestModule::kImageDigits - hex.size(), u'0');
    return hex;
}

bool QuestDumpCollector::Expired(qint64 msWaited, qint64 msSinceLast) const
{
    if (mComplete)
        return false;
    // Before the first byte the total wait counts, afterwards only the pause since the last one.
    if (mBytes.isEmpty())
        return msWaited >= mFirstByteWaitMs;
    return msSinceLast >= mPauseWaitMs;
}
