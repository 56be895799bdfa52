#pragma once
// A receiver for the terminal's fetches and recordings in tests: it stands
// for the editor, the palette, the slot list and the preferences window, and
// records what each would have been handed.

#include "app/charexportreceiver.h"
#include "app/listingreceiver.h"
#include "app/slotlistreceiver.h"

#include <QList>
#include <QObject>
#include <QStringList>

class RecordingReceiver : public QObject,
                          public ListingReceiver,
                          public SlotListReceiver,
                          public CharExportReceiver {
    Q_OBJECT
public:
    void ReceiveListing(const AcquiredListing& listing) override { listings.append(listing); }
    void ListingNotReceived() override { failures << u"listing"_qs; }
    void FinishSearchROM(const QByteArray& lines) override { records.append(lines); }
    void SearchROMFailed() override { failures << u"slot list"_qs; }
    void ReceiveCharData(const QByteArray& lines) override { records.append(lines); }
    void CharDataNotReceived() override { failures << u"character data"_qs; }

    // Every answer so far, delivered or failed.
    qsizetype answers() const { return listings.size() + records.size() + failures.size(); }

    QList<AcquiredListing> listings;
    QList<QByteArray> records;
    QStringList failures;
};
