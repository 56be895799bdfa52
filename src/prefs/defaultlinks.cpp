/*
 * Builds the starting links and download sites afresh at each call from literals, localized
 * captions and the help page addresses. A list fetched earlier therefore keeps the captions of the
 * language it was made in. One constant supplies the sharing address to both functions, so the two
 * entries cannot drift apart.
 */
#include "prefs/defaultlinks.h"

#include "prefs/helplinks.h"
#include "services/localize.h"

namespace {

// Link 7 and download site 2 are the same place.
const QString kSharingService = QStringLiteral("http://ichigojam.github.io/");

} // namespace

namespace DefaultLinks {

// Positions count from 0, and the documented numbers depend on them: an entry inserted near the
// top would shift the localized captions from 1 and 2 and the sharing service from 7. Not for use
// during another file's static initialisation, when kSharingService may not be built yet.
QList<Link> Links()
{
    return {
        {QStringLiteral("IchigoJam FAN"), HelpLinks::IchigoJamFan().toString()},
        {Localize::kIchigoJamOfficial(), HelpLinks::IchigoJamOfficial().toString()},
        {Localize::kIchigoJamRecipe(), HelpLinks::IchigoJamRecipe().toString()},
        {QStringLiteral("福野泰介の一日一創"), QStringLiteral("https://fukuno.jig.jp/")},
        {QStringLiteral("イチゴジャムではじめよう"), QStringLiteral("https://ichigojam.net/start.html")},
        {QStringLiteral("IchigoJam 日記 (Kesmit)"), QStringLiteral("https://sendrel.net/diary/")},
        {QStringLiteral("Kesmit's IchigoJam Programs"), QStringLiteral("https://sendrel.net/programs/")},
        {QStringLiteral("IchigoJam Program Share"), kSharingService},
        {QStringLiteral("IchigoJam BASIC RPi"), QStringLiteral("https://ichigojam.net/IchigoJam-RPi.html")},
        {QStringLiteral("MixJuice"), QStringLiteral("https://mixjuice.shizentai.jp/")},
        {QStringLiteral("IchigonQuest"), QStringLiteral("https://ichigonquest.shizentai.jp/")},
        {QStringLiteral("jig.jp"), QStringLiteral("https://www.jig.jp/")},
        {QStringLiteral("Product by jig.jp"), QStringLiteral("https://www.jig.jp/products/")},
        {QStringLiteral("IchigoJam web"), QStringLiteral("https://ichigojam.github.io/app/IchigoJam/")},
    };
}

QStringList DownloadSites()
{
    return {QStringLiteral("http://sendrel.net/files/"), QStringLiteral("http://flashair/files/"),
            kSharingService};
}

} // namespace DefaultLinks
