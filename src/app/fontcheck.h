#pragma once
// The start-up check that the three board display fonts are available. The
// program registers its generated fonts before the check, so it passes on a
// fresh machine; with a font missing the user may quit (the font folder is
// then opened) or continue without it.

#include <QString>
#include <QStringList>

namespace AppModule {

struct RequiredFont {
    QString family;  // the installed font name looked for
    QString file;    // the font file named when it is missing
};

// The fonts the check requires, in the order their files are listed.
const QList<RequiredFont>& RequiredFonts();

// The files of the required fonts missing from families, in table order.
// Names match ignoring letter case and nothing else: an older version or a
// family of another name never satisfies the check.
QStringList MissingFontFiles(const QStringList& families);

// Runs the check on the installed families (InstalledFonts). Returns true to go on (every font present, or the user
// chose Continue); false when the user chose Quit, after opening the font
// folder beside the program when there is one.
bool CheckFont();

} // namespace AppModule
