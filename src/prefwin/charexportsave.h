#pragma once
// The end of the character export that the preferences window starts: the
// board's character patterns, as the terminal recorded them, are offered for
// saving as "CharData.TXT" in the program-list folder. It lives on its own,
// so the patterns are saved even when the preferences window was closed
// while the board was still printing them, and no closed window is made anew
// to hide its progress wheel. One export runs at a time.

#include "app/charexportreceiver.h"

#include <QObject>
#include <QString>

class CharExportSave final : public QObject, public CharExportReceiver {
    Q_OBJECT
public:
    // The export that runs, nullptr when none does.
    static CharExportSave* Running();
    // A new export's receiver, saving into folder (empty: the documents
    // folder); it deletes itself when the export has ended.
    static CharExportSave* Start(const QString& folder);
    // The export could not start: it ends without a word.
    void Abandon();

    void ReceiveCharData(const QByteArray& lines) override;
    void CharDataNotReceived() override;

signals:
    // The export has ended, with or without the patterns.
    void ended();

private:
    explicit CharExportSave(const QString& folder);
    void End();

    QString mFolder;
};
