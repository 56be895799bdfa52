/*
 * Supplies the rows for choosing a slot and an import action, and saves a fetched listing as text
 * or as a picture, with the slot's name in both.
 */
#include "palette/listingimport.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/programwriter.h"
#include "boardtext/textpicture.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/savedialog.h"

namespace ListingImport {

QStringList ChoiceRows()
{
    // The order must match the Choice enum, whose values are row numbers.
    return {QStringLiteral("テキストファイル保存"), QStringLiteral("画像ファイル保存"), QStringLiteral("-"),
            QStringLiteral("エディタ読込み")};
}

QStringList SlotRows()
{
    QStringList rows;
    // 15 slots here and 128 below make 143 rows.
    for (int slot = 0; slot <= 14; ++slot)
        rows.append(QString::number(slot));
    for (int slot = 100; slot <= 227; ++slot)
        rows.append(QString::number(slot));
    return rows;
}

QString SlotName(const QString& slot)
{
    bool isNumber = false;
    const int number = slot.toInt(&isNumber);
    // A failed toInt gives 0, so the flag is needed to keep a word from becoming "000"; negative
    // numbers also stay as written.
    return isNumber && number >= 0 ? QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) : slot;
}

QString SaveText(const AcquiredListing& listing, const QString& folder)
{
    const QString file = AppModule::MySaveAsDialog(folder, Localize::kSelectAndSave(),
                                                   QStringLiteral("LIST") + SlotName(listing.slot)
                                                       + QStringLiteral(".TXT"),
                                                   Localize::kSave(), FileTypes1::TXTBASIC())
                             .path;
    // An empty path means the dialog was cancelled, so nothing is written.
    if (file.isEmpty())
        return QString();
    return IJPKModule::WriteProgramFile(file, listing.text.toUtf8()) ? file : QString();
}

QString SavePicture(const AcquiredListing& listing, int form)
{
    return CharModule::MakeTextPic(IJPKModule::U8toASCII(listing.text), QString(), SlotName(listing.slot),
                                   QStringLiteral("JPEG"), form);
}

} // namespace ListingImport
