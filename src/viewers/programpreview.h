#pragma once
// What the program list's preview makes of a file, chosen by its name ending:
// the view that shows it (text, page or picture), the text or picture, the
// font, and which buttons it enables. Every read goes through the one capped
// file reader, and a file beyond kMaxPreviewBytes is not read at all, so a
// huge file, a pipe or a device never holds the window up.

#include <QImage>
#include <QString>

namespace ProgramPreview {

// Far beyond any program, source or picture the list is meant for.
inline constexpr qint64 kMaxPreviewBytes = 16 * 1024 * 1024;

enum class View { Unchanged, Text, Page, Picture };
// The font of the text view: the program font, a board display font, or the
// system's interface font.
enum class FontRole { Unchanged, IchigoJam, IchigoLatte, System };

struct Preview {
    View view = View::Unchanged;
    // Nothing could be shown: the file vanished, could not be read, is no
    // regular file, is too large or is no picture. The view is switched, the
    // text and picture are emptied and Open and Stack are disabled; the font,
    // mTarget and the save controls stay as they were.
    bool failed = false;
    QString error;     // why, for the record; the preview shows no message
    QString text;      // Text: what the text view shows
    QImage picture;    // Picture: what the picture view shows
    FontRole font = FontRole::Unchanged;
    bool setsTarget = false;   // the file becomes mTarget (text views)
    bool clearsTarget = false; // mTarget becomes none (page and picture)
    bool openEnabled = false;
    bool stackEnabled = false;
    bool stackUnchanged = false;  // a picture leaves Stack as it was
    bool saveEnabled = false;     // the save-format popup and Save as
};

// The preview of the file at path. basIsText: the preferences' mBASisText.
Preview Make(const QString& path, bool basIsText);

// A program's display text as the text view shows it: exactly one line end
// at its end, whether it had none or one.
QString ProgramText(QString text);

// Text as the board's bytes, for "Copy as ASCII": the board code of every
// character (full-width forms folded, LF line ends), each given as the
// character of the same number, so a pasted byte reads back as its code.
QString BoardBytesText(const QString& text);

} // namespace ProgramPreview
