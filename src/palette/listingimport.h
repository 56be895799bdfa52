#pragma once
// The palette's listing import: the program slots it offers, and what it does
// with a listing fetched without a target editor, by the import choice: save
// it as a text file, save it as a picture, or read it into a new editor.

#include "app/listingreceiver.h"

#include <QString>
#include <QStringList>

namespace ListingImport {

// The rows of the import choice, in order; the divider row does nothing.
enum Choice { kSaveText = 0, kSavePicture = 1, kDivider = 2, kEditor = 3 };
QStringList ChoiceRows();

// The slots offered: "0" to "14", then "100" to "227".
QStringList SlotRows();

// The slot as it names a saved listing: three digits ("2" gives "002"); a
// slot that is no number stays as it is.
QString SlotName(const QString& slot);

// Asks where to save the listing as a text file ("LIST002.TXT" suggested, in
// folder, the program-list folder) and writes its text as UTF-8, unchanged,
// replacing the file whole. The file written; empty when the user cancelled
// or it could not be written (the user is told why).
QString SaveText(const AcquiredListing& listing, const QString& folder);

// Draws the listing with the board's glyphs in glyph form (the preferences'
// mChrBW) and asks where to save it as a JPEG picture ("LIST002.JPG"). The
// file written; empty when cancelled or not written (the user is told why).
QString SavePicture(const AcquiredListing& listing, int form);

} // namespace ListingImport
