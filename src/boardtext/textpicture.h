#pragma once
// A picture of a program drawn with the board's glyphs (charmodule.h): cells
// of 16 x 16 pixels, 32 a row, so 512 pixels wide. A line of L bytes takes
// L / 32 + 1 rows; only LF separates lines, every other byte (CR too) is a
// glyph. An empty program still gives one empty row.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace CharModule {

inline constexpr int kTextPicCell = 16;
inline constexpr int kTextPicColumns = 32;

// The picture of serial bytes in glyph form `form`: 0 white glyphs on black,
// 1 black glyphs on white. A null picture when it is too large for memory.
QImage DrawTextPic(const QByteArray& text, int form);

// Draws the text in glyph form `form` (as DrawTextPic; callers pass the
// preferences' mChrBW) and saves it as format "JPEG", "PNG" (also "PNGf") or
// "TIFF". With no file the user is asked, suggesting "LIST" + name + ".JPG",
// ".PNG" or ".TIF". Returns the file written, empty when cancelled, when
// this system cannot write that format (nothing asked, nothing written), when
// the picture cannot be made in that format (too tall for JPEG, say) or when
// the file cannot be written (in these two cases the user is told).
QString MakeTextPic(const QByteArray& text, const QString& file, const QString& name, const QString& format,
                    int form);

} // namespace CharModule
