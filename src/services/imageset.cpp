/*
 * Serves pictures by name from a fixed table of PNG files. Each getter at the end passes its own
 * name to Image, which tries the cache first, then takes the file from the table and the folder
 * from Folder, reads it and keeps the result. The override folder and the cache are the only
 * changing state, shared by all callers without a lock, so calls belong on one thread. SetFolder
 * has to come before the first picture is asked for, because pictures already kept do not depend
 * on the folder.
 */
#include "services/imageset.h"

#include "services/besideapplication.h"

#include <QDir>
#include <QHash>
#include <QImageReader>

namespace ImageSet {
namespace {

// Holds plain literals, so the table can be constexpr and is ready before any code runs.
struct Entry {
    // The key callers pass. It must be unique, since a search stops at the first match.
    const char* name;
    // File name relative to the folder, spelled exactly as on disk, blanks included
    // ("1325038343_USB green.png").
    const char* file;
};

// Names and files are fixed pairs; several names differ from their files.
constexpr Entry kEntries[] = {
    {"pcspriite", "pcspriite.png"},
    {"USB", "1325038313_USB.png"},
    {"disc", "1324959982_disc.png"},
    {"brolmicon128", "brolmicon128.png"},
    {"USBgreen", "1325038343_USB green.png"},
    {"download", "1324960188_download.png"},
    {"upload", "1324960230_upload.png"},
    {"OpenFilesmall", "OpenFile-small.png"},
    {"cmd_NewFileType", "cmd_NewFileType.png"},
    {"LanguageReferencesmall", "LanguageReference-small.png"},
    {"BuildSettingssmall", "BuildSettings-small.png"},
    {"IJ", "IJ.png"},
    {"logo", "logo.png"},
    {"brolmicon16", "brolmicon16.png"},
    {"LocationIcon", "LocationIcon.png"},
    {"ctlSerial", "ctl-Serial.png"},
    {"BuildAppsmall", "BuildApp-small.png"},
    {"Cutsmall", "Cut-small.png"},
    {"Deletesmall", "Delete-small.png"},
    {"Copysmall", "Copy-small.png"},
    {"Pastesmall", "Paste-small.png"},
    {"Printsmall", "Print-small.png"},
    {"empty16", "empty16.png"},
    {"PageSource16", "PageSource16.png"},
    {"DatabaseQuery16", "DatabaseQuery16.png"},
    {"Folder16", "Folder16.png"},
    {"IJFile16", "IJFile16.png"},
    {"EEPROM2", "EEPROM2.png"},
    {"IJup", "IJup.png"},
    {"bin2poke16", "bin2poke16.png"},
    {"Console16", "Console16.png"},
    {"Undosmall", "Undo-small.png"},
    {"lowercase", "lowercase.png"},
    {"Uppercase", "Uppercase.png"},
    {"LINK", "LINK.png"},
    {"UNLINK", "UNLINK.png"},
    {"pcimage", "pcimage.png"},
    {"pcpallete", "pcpallete.png"},
    {"pcicon", "pcicon.png"},
    {"ESPTool16", "ESPTool.png"},
    {"AQM0802", "AQM0802.png"},
    {"PCG", "PCG.png"},
    {"bync2", "by-nc2.png"},
    {"by2", "by2.png"},
    {"mixjuice16", "mixjuice16.png"},
    {"MeisonJar", "MeisonJar.png"},
    {"LatteCap", "LatteCap.png"},
    {"SpotlightQuery16", "SpotlightQuery16.png"},
    {"microbit", "microbit.png"},
    {"QuestSord", "QuestSord.png"},
    {"BottomBarMessagesNormal32", "BottomBarMessagesNormal32.png"},
    {"BottomBarMessagesSelected32", "BottomBarMessagesSelected32.png"},
    {"RefreshSearch", "RefreshSearch.png"},
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
// The reference lets SetFolder assign through it.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

// Keyed by picture name, not by path, so a change of folder leaves entries in place.
QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

} // namespace

// Worked out on each call and not stored, so setting or clearing the override counts from the next
// read on.
QString Folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return BesideApplication::Folder(QStringLiteral("Resources"));
}

void SetFolder(const QString& path) { folderOverride() = path; }

// In table order, as a new list the caller may change.
QStringList Names()
{
    QStringList names;
    for (const Entry& entry : kEntries)
        names.append(QString::fromLatin1(entry.name));
    return names;
}

QString FileName(const QString& name)
{
    for (const Entry& entry : kEntries) {
        // Letter case counts: "usb" does not find "USB".
        if (name == QLatin1String(entry.name))
            return QString::fromLatin1(entry.file);
    }
    // The empty result is what tells Image that the name is unknown.
    return QString();
}

// For "USBgreen" with the folder "/x/Resources", the first call reads "/x/Resources/1325038343_USB
// green.png"; later calls return the kept picture without touching the disk.
QImage Image(const QString& name)
{
    // One lookup both tests and fetches, and constFind does not detach the hash.
    const auto kept = cache().constFind(name);
    if (kept != cache().constEnd())
        return *kept;
    const QString file = FileName(name);
    const QString folder = Folder();
    // The folder must be tested as well: QDir takes an empty path as the working directory, and
    // the file would be looked for there.
    if (file.isEmpty() || folder.isEmpty())
        return QImage();
    // Every picture is a PNG. Read as one, without asking each installed
    // image plugin whether it reads the file: that loaded all of them, with
    // the TIFF, WebP, JPEG and MNG libraries, at every start.
    QImageReader reader(QDir(folder).filePath(file), "png");
    // With detection off, a file holding another format under a .png name is not decoded and comes
    // out null.
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    // A null picture must not be kept: the lookup above would return it for the rest of the run,
    // even once the file is there.
    if (!picture.isNull())
        cache().insert(name, picture);
    // QImage shares its pixels until written to, so a caller that paints on its copy leaves the
    // kept one unchanged.
    return picture;
}

// Here and in the getters below, the literal must equal a table key. A misspelt one still compiles
// and gives a null picture at run time.
QImage pcspriite() { return Image(QStringLiteral("pcspriite")); }
QImage USB() { return Image(QStringLiteral("USB")); }
QImage disc() { return Image(QStringLiteral("disc")); }
QImage brolmicon128() { return Image(QStringLiteral("brolmicon128")); }
QImage USBgreen() { return Image(QStringLiteral("USBgreen")); }
QImage download() { return Image(QStringLiteral("download")); }
QImage upload() { return Image(QStringLiteral("upload")); }
// The file is "OpenFile-small.png"; a hyphen cannot stand in a C++ name, so the key leaves it out.
// The other "small" getters do the same.
QImage OpenFilesmall() { return Image(QStringLiteral("OpenFilesmall")); }
QImage cmd_NewFileType() { return Image(QStringLiteral("cmd_NewFileType")); }
QImage LanguageReferencesmall() { return Image(QStringLiteral("LanguageReferencesmall")); }
QImage BuildSettingssmall() { return Image(QStringLiteral("BuildSettingssmall")); }
QImage IJ() { return Image(QStringLiteral("IJ")); }
QImage logo() { return Image(QStringLiteral("logo")); }
QImage brolmicon16() { return Image(QStringLiteral("brolmicon16")); }
QImage LocationIcon() { return Image(QStringLiteral("LocationIcon")); }
QImage ctlSerial() { return Image(QStringLiteral("ctlSerial")); }
QImage BuildAppsmall() { return Image(QStringLiteral("BuildAppsmall")); }
QImage Cutsmall() { return Image(QStringLiteral("Cutsmall")); }
QImage Deletesmall() { return Image(QStringLiteral("Deletesmall")); }
QImage Copysmall() { return Image(QStringLiteral("Copysmall")); }
QImage Pastesmall() { return Image(QStringLiteral("Pastesmall")); }
QImage Printsmall() { return Image(QStringLiteral("Printsmall")); }
QImage empty16() { return Image(QStringLiteral("empty16")); }
QImage PageSource16() { return Image(QStringLiteral("PageSource16")); }
QImage DatabaseQuery16() { return Image(QStringLiteral("DatabaseQuery16")); }
QImage Folder16() { return Image(QStringLiteral("Folder16")); }
QImage IJFile16() { return Image(QStringLiteral("IJFile16")); }
QImage EEPROM2() { return Image(QStringLiteral("EEPROM2")); }
QImage IJup() { return Image(QStringLiteral("IJup")); }
QImage bin2poke16() { return Image(QStringLiteral("bin2poke16")); }
QImage Console16() { return Image(QStringLiteral("Console16")); }
QImage Undosmall() { return Image(QStringLiteral("Undosmall")); }
QImage lowercase() { return Image(QStringLiteral("lowercase")); }
QImage Uppercase() { return Image(QStringLiteral("Uppercase")); }
QImage LINK() { return Image(QStringLiteral("LINK")); }
QImage UNLINK() { return Image(QStringLiteral("UNLINK")); }
QImage pcimage() { return Image(QStringLiteral("pcimage")); }
QImage pcpallete() { return Image(QStringLiteral("pcpallete")); }
QImage pcicon() { return Image(QStringLiteral("pcicon")); }
// Key and file differ here: the picture comes from "ESPTool.png", without the 16.
QImage ESPTool16() { return Image(QStringLiteral("ESPTool16")); }
QImage AQM0802() { return Image(QStringLiteral("AQM0802")); }
QImage PCG() { return Image(QStringLiteral("PCG")); }
QImage bync2() { return Image(QStringLiteral("bync2")); }
QImage by2() { return Image(QStringLiteral("by2")); }
QImage mixjuice16() { return Image(QStringLiteral("mixjuice16")); }
QImage MeisonJar() { return Image(QStringLiteral("MeisonJar")); }
QImage LatteCap() { return Image(QStringLiteral("LatteCap")); }
QImage SpotlightQuery16() { return Image(QStringLiteral("SpotlightQuery16")); }
QImage microbit() { return Image(QStringLiteral("microbit")); }
QImage QuestSord() { return Image(QStringLiteral("QuestSord")); }
QImage BottomBarMessagesNormal32() { return Image(QStringLiteral("BottomBarMessagesNormal32")); }
QImage BottomBarMessagesSelected32() { return Image(QStringLiteral("BottomBarMessagesSelected32")); }
// Last in the table, so its first read compares every key; once kept, the table is not searched.
QImage RefreshSearch() { return Image(QStringLiteral("RefreshSearch")); }

} // namespace ImageSet
