#pragma once
// A bare esp32 firmware image (".bin") dropped on the ESP writer becomes a
// preset of its own: a folder of its name in the firmware folder with the
// image and the esp32 support images (boot loader, partition table, boot
// switch), and a list description beside it whose one command writes the
// four images at their offsets. Each step is checked; an existing preset of
// the same name is replaced only when the user agrees.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace BareImage {

struct Result {
    QString description;  // the description written; empty when nothing was made
    QString error;        // why nothing was made, for the user
    bool ok() const { return error.isEmpty(); }
};

// The support images an esp32 image is written with.
QStringList SupportImages();
// "Ver" and the date and time as yyMMdd_hhmmss: Ver240305_090702.
QString VersionText(const QDateTime& modified);
// The description for an image: baseName, version and the image's file name
// put into the template.
QString Description(const QString& baseName, const QString& version, const QString& fileName);

// Makes the preset for image in firmFolder with the support images from
// supportFolder. Declining to replace an existing preset gives neither a
// description nor an error.
Result Make(const QString& image, const QString& firmFolder, const QString& supportFolder);

} // namespace BareImage
