/*
 * Compares the installed font families with a fixed table and, when some are missing, lets the
 * user quit or go on. CheckFont gets the missing file names from MissingFontFiles, lists them in a
 * caution message and turns the answer into its result. It only returns false for Quit; ending the
 * program is left to the caller.
 */
#include "app/fontcheck.h"

#include "app/boardfonts.h"
#include "services/localize.h"
#include "services/installedfonts.h"
#include "services/messageservice.h"
#include "services/urlopener.h"

namespace AppModule {

const QList<RequiredFont>& RequiredFonts()
{
    // The first file name has a lower-case "j" although its family does not.
    static const QList<RequiredFont> fonts = {
        {QStringLiteral("IchigoJam-per-Kesmit 1.4"), QStringLiteral("Ichigojam-per-Kesmit-1.4.ttf")},
        {QStringLiteral("IchigoLatte-per-Kesmit"), QStringLiteral("IchigoLatte-per-Kesmit.ttf")},
        {QStringLiteral("IchigonQuest-per-Kesmit"), QStringLiteral("IchigonQuest-per-Kesmit.ttf")},
    };
    return fonts;
}

QStringList MissingFontFiles(const QStringList& families)
{
    QStringList missing;
    for (const RequiredFont& font : RequiredFonts()) {
        // The version is part of the family name: a family ending in "1.3" does not stand in for
        // "IchigoJam-per-Kesmit 1.4".
        if (!families.contains(font.family, Qt::CaseInsensitive))
            missing.append(font.file);
    }
    return missing;
}

bool CheckFont()
{
    const QStringList missing = MissingFontFiles(InstalledFonts::Families());
    if (missing.isEmpty())
        return true;

    MessageRequest request;
    request.icon = MessageIcon::Caution;
    request.message = Localize::kPleaseInstallFont();
    request.explanation = missing.join(QLatin1Char('\n')) + QLatin1Char('\n') + Localize::kIfyoudontinstallfont();
    request.actionCaption = Localize::kQuit();
    request.alternateCaption = Localize::kContinue();
    // Action is the Quit button here, so any other answer goes on without the fonts.
    if (Messages().show(request) != MessageAnswer::Action)
        return true;

    // Without a font folder the result is still false, and no folder is opened.
    const QString folder = BoardFonts::FontFolder();
    if (!folder.isEmpty())
        UrlOpener::OpenFolder(folder);
    return false;
}

} // namespace AppModule
