/*
 * Builds a Preview value from a path without touching any widget. Make picks a row function by the
 * file's kind; that function first sets the view and button flags as for a success, then reads the
 * file. If reading fails, Fail takes back what no longer holds. The result is complete when Make
 * returns, and nothing is remembered between calls.
 */
#include "viewers/programpreview.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "services/filereader.h"
#include "viewers/programlisting.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ProgramPreview {
namespace {

using ProgramListing::FileKind;

// The file whole, or why it is not read: a file too large for a preview is
// refused before anything is read.
FileReader::WholeFile ReadCapped(const QString& path)
{
    return FileReader::ReadWhole(path, kMaxPreviewBytes);
}

// The display text of a program file's slot 0 (a memory image or a text).
bool LoadProgram(const QString& path, bool basIsText, QString& text, QString& error)
{
    // LoadIJPK is given no size limit here, so the size is checked first. A file of exactly
    // kMaxPreviewBytes still passes. A path that is no regular file goes on to the loader, whose
    // error is then reported.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > kMaxPreviewBytes) {
        error = QCoreApplication::translate("ProgramPreview", "The file is too large to preview.");
        return false;
    }
    // A preview asks nothing: the likely reading is shown, and Open asks.
    const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(path, 0, basIsText, IJPKModule::Doubts::TakeLikely);
    if (!load.isRead()) {
        error = load.error;
        return false;
    }
    text = IJPKModule::U16toU8(load.text, true);
    return true;
}

// Sets the flags for a successful text preview; callers run it before reading, so that Fail can
// withdraw them afterwards.
void TextRow(Preview& preview, FontRole font, bool saveEnabled)
{
    preview.view = View::Text;
    preview.font = font;
    preview.setsTarget = true;
    preview.openEnabled = true;
    preview.stackEnabled = true;
    preview.saveEnabled = saveEnabled;
}

// Must run after the row's flags are set, since it overrides them. It leaves view, font and
// saveEnabled as the row set them, so a failed text file still carries View::Text.
void Fail(Preview& preview, const QString& error)
{
    preview.failed = true;
    preview.error = error;
    preview.text.clear();
    preview.picture = QImage();
    preview.setsTarget = false;
    preview.clearsTarget = false;
    preview.openEnabled = false;
    preview.stackEnabled = false;
}

void ProgramRow(Preview& preview, const QString& path, bool basIsText, FontRole font, bool saveEnabled,
                bool oneLineEnd)
{
    TextRow(preview, font, saveEnabled);
    QString error;
    if (!LoadProgram(path, basIsText, preview.text, error))
        return Fail(preview, error);
    // Reached only after a successful load, so a failed preview keeps its text empty and does not
    // gain a lone line end.
    if (oneLineEnd)
        preview.text = ProgramText(preview.text);
}

void PlainTextRow(Preview& preview, const QString& path, FontRole font, bool saveEnabled)
{
    TextRow(preview, font, saveEnabled);
    const FileReader::WholeFile read = ReadCapped(path);
    if (!read.isRead())
        return Fail(preview, read.error);
    // Line ends stay as they are in the file; bytes that are not valid UTF-8 become replacement
    // characters.
    preview.text = QString::fromUtf8(read.bytes);
}

void PageRow(Preview& preview, const QString& path)
{
    preview.view = View::Page;
    preview.clearsTarget = true;
    // The page view reads the file itself; it is only given a regular file
    // of a sane size, so it never waits on a pipe.
    const FileReader::WholeFile read = ReadCapped(path);
    // The bytes are dropped; only the outcome of the read counts. Open and Stack keep their
    // default of disabled.
    if (!read.isRead())
        Fail(preview, read.error);
}

void PictureRow(Preview& preview, const QString& path)
{
    preview.view = View::Picture;
    preview.clearsTarget = true;
    preview.stackUnchanged = true;
    const FileReader::WholeFile read = ReadCapped(path);
    if (!read.isRead())
        return Fail(preview, read.error);
    // No format is passed, so Qt recognises it from the data and not from the name: JPEG data in a
    // file named .PNG can still be shown.
    preview.picture = QImage::fromData(read.bytes);
    if (preview.picture.isNull())
        Fail(preview, QCoreApplication::translate("ProgramPreview", "The file holds no picture."));
}

} // namespace

QString ProgramText(QString text)
{
    // Removing one line end before adding one makes "10 A" and "10 A\n" both give "10 A\n". Only
    // one is removed, so "10 A\n\n" keeps both, and an empty text becomes "\n".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text + QLatin1Char('\n');
}

Preview Make(const QString& path, bool basIsText)
{
    Preview preview;
    switch (ProgramListing::KindOf(QFileInfo(path).fileName())) {
    case FileKind::Txt:
        ProgramRow(preview, path, basIsText, FontRole::IchigoJam, true, true);
        break;
    case FileKind::Bas:
        // The last argument follows basIsText: a .BAS file read as text gets its closing line end,
        // while one read as a memory image is shown just as converted.
        ProgramRow(preview, path, basIsText, FontRole::IchigoJam, true, basIsText);
        break;
    case FileKind::Bin:
        // With basIsText set, a .BIN file gets the default Preview, as an unlisted kind does: the
        // view is unchanged and Open, Stack and saving are disabled.
        if (!basIsText)
            ProgramRow(preview, path, basIsText, FontRole::IchigoJam, true, false);
        break;
    case FileKind::C:
    case FileKind::Ias:
        PlainTextRow(preview, path, FontRole::System, false);
        break;
    case FileKind::Html:
    case FileKind::Htm:
        PageRow(preview, path);
        break;
    case FileKind::Png:
    case FileKind::Jpg:
    case FileKind::Tif:
        PictureRow(preview, path);
        break;
    case FileKind::Js:
        ProgramRow(preview, path, basIsText, FontRole::IchigoLatte, false, false);
        break;
    case FileKind::Webloc:
    case FileKind::Url:
        PlainTextRow(preview, path, FontRole::IchigoJam, true);
        break;
    case FileKind::Other:
        break;
    }
    return preview;
}

QString BoardBytesText(const QString& text)
{
    // Latin-1 maps each byte to the character of the same number, such as 0xE0 to U+00E0. Decoding
    // as UTF-8 would merge or replace bytes above 0x7F.
    return QString::fromLatin1(IJPKModule::U8toASCII(text));
}

} // namespace ProgramPreview
