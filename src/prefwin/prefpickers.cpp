/*
 * Works out the dialog behind each Select button and turns its answer into a path for the window's
 * working copy. Pick has Request describe the dialog, with wording from textsOf and a starting
 * place from startOf, and then shows it through the message service. Request itself opens nothing;
 * its result depends on the picker, the working copy, the places passed in and what the disk
 * holds.
 */
#include "prefwin/prefpickers.h"

#include "services/besideapplication.h"
#include "services/filetypes.h"
#include "services/localize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

using PrefPickers::Picker;

struct Texts {
    const char* title;
    const char* prompt;
};

// The literals are UTF-8, so Request must convert them with fromUtf8. The switch names every
// picker and has no default; the empty pair after it only serves a value outside the enumeration.
Texts textsOf(Picker picker)
{
    switch (picker) {
    case Picker::Pin:
        return {"Select PIN Assign folder", "PINアサイン用ファイルを保存するフォルダを選択して下さい..."};
    case Picker::Basic:
        return {"Select references folder", "コマンドファイルを保存するフォルダを選択して下さい..."};
    case Picker::Html: return {"Select References folder", "リファレンス用のフォルダを選択して下さい..."};
    case Picker::Data:
        return {"Select Program List folder", "プログラムリストファイルを保存するフォルダを選択して下さい..."};
    case Picker::Rom: return {"Select ROM List folder", "ファイルを保存するフォルダを選択して下さい..."};
    case Picker::Lpc21isp: return {"Select lpc21isp file", "Select lpc21isp file..."};
    case Picker::Stm32Flash: return {"Select stm32flash file", "Select stm32flash file..."};
    case Picker::EspTool: return {"Select esptool file", "Select esptool file..."};
    case Picker::Bin2Poke: return {"bin2poke.py folder...", "Select the folder containing bin2poke.py..."};
    case Picker::ArmBin:
        return {"arm-none-eabi-gcc folder...", "Select the bin folder containing arm-none-eabi-gcc..."};
    case Picker::IJAp: return {"Select IchigoJam Ap file", "Select IchigoJam Ap file..."};
    case Picker::Python: return {"python.exe folder...", "Select the folder containing python.exe..."};
    }
    return {"", ""};
}

// Relies on the order of Picker: Pin to Rom come first. A picker added before Rom is treated as
// one of the Folders page, one added after it is not.
bool onFoldersPage(Picker picker) { return picker <= Picker::Rom; }

bool exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

// The program a tool picker starts at when none is chosen yet.
QString toolStart(const QString& tool, const PrefPickers::Places& places)
{
    if (const QString found = BesideApplication::Program(places.appFolder, tool, tool); !found.isEmpty())
        return found;
    // The walk ends at the first level that is missing and returns that path itself. With /work as
    // current folder and the tool esptool, this is /work/esptool when that is absent, and
    // /work/esptool/Win when only the first level exists.
    const QDir current(places.currentDir);
    QString candidate = current.filePath(tool);
    if (!exists(candidate))
        return candidate;
    candidate = QDir(candidate).filePath(QStringLiteral("Win"));
    if (!exists(candidate))
        return candidate;
    candidate = QDir(candidate).filePath(tool);
    return exists(candidate) ? candidate : QString();
}

// A folder picker's start: the chosen folder when it exists, else the
// default when that exists.
QString folderStart(const QString& workingCopy, const QString& fallback)
{
    if (exists(workingCopy))
        return workingCopy;
    return exists(fallback) ? fallback : QString();
}

// A file picker searches only while its working copy is empty, so a search never replaces a
// choice. A folder picker drops a choice that has vanished from the disk.
QString startOf(Picker picker, const QString& workingCopy, const PrefPickers::Places& places)
{
    const QDir home(places.home);
    switch (picker) {
    case Picker::Lpc21isp: return workingCopy.isEmpty() ? toolStart(QStringLiteral("lpc21isp"), places) : workingCopy;
    case Picker::Stm32Flash:
        return workingCopy.isEmpty() ? toolStart(QStringLiteral("stm32flash"), places) : workingCopy;
    case Picker::EspTool: return workingCopy.isEmpty() ? toolStart(QStringLiteral("esptool"), places) : workingCopy;
    case Picker::Bin2Poke:
        return folderStart(workingCopy, home.filePath(QStringLiteral("IchigoJam_bin2poke-master")));
    case Picker::ArmBin: return folderStart(workingCopy, home.filePath(QStringLiteral("arm-cs-tools/bin")));
    case Picker::Python: return folderStart(workingCopy, QString());
    case Picker::IJAp: return workingCopy;
    default: return QString();
    }
}

} // namespace

namespace PrefPickers {

// The three values follow the member order of Places. All are strings, so the compiler would not
// notice two of them swapped.
Places Places::Current()
{
    return {QDir::homePath(), QDir::currentPath(), QCoreApplication::applicationDirPath()};
}

bool ChoosesFolder(Picker picker)
{
    return onFoldersPage(picker) || picker == Picker::Bin2Poke || picker == Picker::ArmBin
        || picker == Picker::Python;
}

FileDialogRequest Request(Picker picker, const QString& workingCopy, const Places& places)
{
    const Texts texts = textsOf(picker);
    FileDialogRequest request;
    request.title = QString::fromUtf8(texts.title);
    request.prompt = QString::fromUtf8(texts.prompt);
    // The ROM prompt in textsOf starts in mid-phrase; the localized word put in front completes
    // it.
    if (picker == Picker::Rom)
        request.prompt.prepend(Localize::kEEPROM());
    if (picker == Picker::EspTool)
        request.filters = FileTypes1::NameFilters(FileTypes1::AnyType());
    request.folder = startOf(picker, workingCopy, places);
    return request;
}

std::optional<QString> Pick(Picker picker, const QString& workingCopy, const Places& places)
{
    const FileDialogRequest request = Request(picker, workingCopy, places);
    const QString chosen = ChoosesFolder(picker) ? AppModule::Messages().chooseFolder(request)
                                                 : AppModule::Messages().openFile(request).path;
    // A cancelled dialog gives an empty path. isDir is false for a plain file as well as for a
    // missing path; the other pickers take their path without a check.
    if (chosen.isEmpty() || (onFoldersPage(picker) && !QFileInfo(chosen).isDir()))
        return std::nullopt;
    // Working copies hold native paths, so the separators are converted here, once for all
    // pickers.
    return QDir::toNativeSeparators(chosen);
}

} // namespace PrefPickers
