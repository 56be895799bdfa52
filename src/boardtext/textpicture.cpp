/*
 * Draws program bytes as a grid of glyph images and saves the grid as an encoded picture.
 * MakeTextPic settles the format first, then the target path, and only then has DrawTextPic draw,
 * so an unknown format or a cancelled dialog costs no drawing. RowsOf and the drawing loop advance
 * by the same row rule, which keeps the painted cells within the picture's height; a change to one
 * needs the same change in the other.
 */
#include "boardtext/textpicture.h"

#include "boardtext/charmodule.h"
#include "boardtext/programwriter.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/savedialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>

#include <optional>

namespace CharModule {
namespace {

struct PictureFormat {
    QByteArray writerFormat;
    QString extension;
    const FileType* type = nullptr;
};

std::optional<PictureFormat> FormatNamed(const QString& format)
{
    std::optional<PictureFormat> chosen;
    if (format == QStringLiteral("JPEG"))
        chosen = PictureFormat{"jpeg", QStringLiteral(".JPG"), &FileTypes1::JPEGTYPE()};
    else if (format == QStringLiteral("PNG") || format == QStringLiteral("PNGf"))
        chosen = PictureFormat{"png", QStringLiteral(".PNG"), &FileTypes1::PNGTYPE()};
    else if (format == QStringLiteral("TIFF"))
        chosen = PictureFormat{"tiff", QStringLiteral(".TIF"), &FileTypes1::TIFFTYPE()};
    // Qt may load the writer for a format from a plugin, so its presence is checked here, before
    // the user is asked for a file.
    if (chosen && !QImageWriter::supportedImageFormats().contains(chosen->writerFormat))
        return std::nullopt;
    return chosen;
}

int RowsOf(const QList<QByteArray>& lines)
{
    // With 32 columns, a line of 70 bytes takes 70 / 32 + 1 = 3 rows, and one of exactly 32 takes
    // 2, the second blank.
    int rows = 0;
    for (const QByteArray& line : lines)
        rows += int(line.size() / kTextPicColumns) + 1;
    return rows;
}

} // namespace

QImage DrawTextPic(const QByteArray& text, int form)
{
    QList<QByteArray> lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();  // the empty piece after a final LF is no line
    const int rows = std::max(1, RowsOf(lines));
    QImage picture(kTextPicColumns * kTextPicCell, rows * kTextPicCell, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;  // too large to hold in memory
    picture.fill(form == 0 ? Qt::black : Qt::white);
    QPainter painter(&picture);
    const auto& glyphs = gCPic[form == 0 ? 0 : 1];
    int row = 0;
    for (const QByteArray& line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            // Where char is signed, codes from 128 on would be negative indexes without the cast.
            const QImage& glyph = glyphs[quint8(line[i])];
            // Byte 40 of a line falls in column 40 % 32 = 8, so x = 128, one row below the line's
            // first.
            const QRect cell(int(i % kTextPicColumns) * kTextPicCell, (row + int(i / kTextPicColumns)) * kTextPicCell,
                             kTextPicCell, kTextPicCell);
            if (!glyph.isNull())
                painter.drawImage(cell, glyph);
        }
        row += int(line.size() / kTextPicColumns) + 1;
    }
    return picture;
}

QString MakeTextPic(const QByteArray& text, const QString& file, const QString& name, const QString& format,
                    int form)
{
    const std::optional<PictureFormat> chosen = FormatNamed(format);
    if (!chosen)
        return {};
    QString target = file;
    if (target.isEmpty()) {
        target = AppModule::MySaveAsDialog({}, Localize::kSelectAndSave(),
                                           QStringLiteral("LIST") + name + chosen->extension, Localize::kSave(),
                                           *chosen->type)
                     .path;
        if (target.isEmpty())
            return {};
    }
    // The picture is encoded in memory first, so a failed encoding returns before anything is
    // written to the target.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, chosen->writerFormat);
    if (!writer.write(DrawTextPic(text, form))) {
        AppModule::Message(QCoreApplication::translate("TextPicture", "The picture could not be made."),
                           writer.errorString());
        return {};
    }
    return IJPKModule::WriteProgramFile(target, encoded) ? target : QString();
}

} // namespace CharModule
