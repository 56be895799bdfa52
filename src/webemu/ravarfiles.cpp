/*
 * Turns a chosen file into a page address and a page address back into file bytes, with Kind as
 * the switch between them. KindOf maps a type name to a Kind; Open then either reads a program and
 * packs its codes behind the base, or takes a checked address out of a shortcut. SaveContent goes
 * the other way and writes no file itself: it returns the bytes or an error text. The list in
 * OpenTypes feeds the filters, the type lookup and TypeNameFor.
 */
#include "webemu/ravarfiles.h"

#include "boardtext/boardnumber.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "boardtext/programimage.h"
#include "boardtext/programsave.h"
#include "boardtext/rbtmodule.h"
#include "boardtext/webemulator.h"
#include "services/filereader.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "webemu/ravarsites.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RAVarFiles {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("RAVarWin", text); }

QString Joined(const QList<const FileType*>& types)
{
    QString filter;
    for (const FileType* type : types)
        filter = filter.isEmpty() ? type->Name : filter + *type;
    return filter;
}

// The bytes decide whether the program is a text or a memory image, whatever
// the type said (the reader tells the user where they differ).
Opened OpenProgram(const QString& path, bool memoryImage, const QString& base)
{
    const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(path, 0, !memoryImage);
    Opened opened{QString(), base, load.error};
    // A cancelled load is flagged apart from the error, so isOpened is false even when the error
    // text is empty.
    opened.cancelled = load.status == IJPKModule::LoadStatus::Cancelled;
    if (!load.isRead())
        return opened;
    const QByteArray codes = IJPKModule::U16toASCII(IJPKModule::toASCspace(load.text), false);
    opened.address = base + QStringLiteral("/#") + QString::fromLatin1(IJPKModule::MakeRAVarURL(codes));
    opened.kind = load.form == IJPKModule::ProgramForm::MemoryImage ? Kind::MemoryImage : Kind::ProgramText;
    return opened;
}

Opened OpenAddress(const QString& path, const FileType& type, const QString& base)
{
    const FileReader::WholeFile read = FileReader::ReadWhole(path);
    if (!read.isRead())
        return {QString(), base, read.error};
    QByteArray content = read.bytes;
    // CRLF goes first: replacing a lone CR first would turn one CRLF into two LFs.
    content.replace("\r\n", "\n").replace('\r', '\n');
    const std::optional<QString> address = IJPKModule::RAVarURLInShortcut(content, type.Name);
    if (!address || !RAVarSites::IsEmulatorAddress(*address)) {
        return {QString(), base,
                tr("\"%1\" holds no address of the web emulator, so it was not opened.")
                    .arg(QFileInfo(path).fileName())};
    }
    // The base comes from the address itself, so a file for the other emulator moves the window to
    // that site.
    return {*address, IJPKModule::RAVarBaseURL(IJPKModule::RAVarEmulatorOf(*address)), QString()};
}

// The first line of the page's program that a memory image would not hold
// as the page does. The page holds numbered lines only, and its address
// writes a code 10 in a line as it writes a line end: a line that begins
// with no number after a numbered one is the rest of the numbered line,
// which held a code 10. Codes 0 and 13 stand in a line as they are.
RbtModule::CodeInLine LineTheImageWouldChange(const QByteArray& program)
{
    const QList<QByteArray> lines = program.split('\n');
    qsizetype numbered = -1;  // the last numbered line so far, counted from 0
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const RbtModule::CodeInLine inLine = IJPKModule::FirstLineChangedByImageInBytes(lines[i]); inLine.line >= 0)
            return {i + 1, inLine.code};
        if (IJPKModule::ReadTypedLineNumber(QString::fromLatin1(lines[i])))
            numbered = i;
        else if (numbered >= 0 && !lines[i].isEmpty())
            return {numbered + 1, '\n'};
    }
    return {};
}
} // namespace

// Compares by Name. Both image types give one Kind, so the way back from a Kind to a type is not
// unique.
Kind KindOf(const QString& typeName)
{
    if (typeName == FileTypes1::URLTYPE().Name)
        return Kind::InternetShortcut;
    if (typeName == FileTypes1::WEBLOCTYPE().Name)
        return Kind::PropertyList;
    if (typeName == FileTypes1::IJWEBTXTTYPE().Name)
        return Kind::AddressText;
    if (typeName == FileTypes1::TXTBASIC().Name)
        return Kind::ProgramText;
    if (typeName == FileTypes1::MEMTYPE().Name || typeName == FileTypes1::BinHex().Name)
        return Kind::MemoryImage;
    return Kind::Other;
}

const QList<const FileType*>& OpenTypes()
{
    // The order counts: SaveFilter cuts the list after the fifth entry, and TypeNameFor takes the
    // first match, so a memory image falls back to MEMTYPE, not BinHex.
    static const QList<const FileType*> types = {&FileTypes1::URLTYPE(),     &FileTypes1::WEBLOCTYPE(),
                                                 &FileTypes1::IJWEBTXTTYPE(), &FileTypes1::TXTBASIC(),
                                                 &FileTypes1::MEMTYPE(),      &FileTypes1::BinHex()};
    return types;
}

QString OpenFilter() { return Joined(OpenTypes()); }

QString SaveFilter() { return Joined(OpenTypes().mid(0, 5)); }

QString TypeOfChoice(const QString& path, const QString& chosenNameFilter)
{
    const FileType* chosen = FileTypes1::TypeOfNameFilter(chosenNameFilter);
    // The list holds pointers, so this matches the registered object itself, not another one with
    // an equal Name.
    if (chosen && OpenTypes().contains(chosen))
        return chosen->Name;
    return FileTypes1::TypeOfFile(path, OpenTypes());
}

Opened Open(const QString& path, Kind kind, const QString& base)
{
    // Kind Other keeps this start value: the base's page with no program and no error.
    Opened opened{base + QStringLiteral("/#"), base, QString()};
    switch (kind) {
    case Kind::InternetShortcut:
        opened = OpenAddress(path, FileTypes1::URLTYPE(), base);
        break;
    case Kind::PropertyList:
        opened = OpenAddress(path, FileTypes1::WEBLOCTYPE(), base);
        break;
    case Kind::AddressText:
        opened = OpenAddress(path, FileTypes1::IJWEBTXTTYPE(), base);
        break;
    case Kind::ProgramText:
        // Returns at once, because OpenProgram sets the kind from what was read and the line after
        // the switch would overwrite it with the kind asked for.
        return OpenProgram(path, false, base);
    case Kind::MemoryImage:
        return OpenProgram(path, true, base);
    case Kind::Other:
        break;
    }
    opened.kind = kind;
    return opened;
}

QString TypeNameFor(Kind kind, const QString& typeName)
{
    // For MemoryImage a BinHex name is kept, while a TXTBASIC name becomes MEMTYPE, the first of
    // that kind in the list.
    if (KindOf(typeName) == kind)
        return typeName;
    for (const FileType* type : OpenTypes()) {
        if (KindOf(type->Name) == kind)
            return type->Name;
    }
    return typeName;
}

Content SaveContent(Kind kind, const QString& address, const QString& base)
{
    const QByteArray bytes = address.toUtf8();
    switch (kind) {
    case Kind::InternetShortcut:
        return {IJPKModule::RAVarShortcut(bytes, FileTypes1::URLTYPE().Name), QString()};
    case Kind::PropertyList:
        return {IJPKModule::RAVarShortcut(bytes, FileTypes1::WEBLOCTYPE().Name), QString()};
    case Kind::AddressText:
        return {bytes, QString()};
    case Kind::ProgramText:
        return {IJPKModule::MakeRAVarToAsc(address, base), QString()};
    case Kind::MemoryImage: {
        const QByteArray program = IJPKModule::MakeRAVarToAsc(address, base);
        // Tested before the image is built, so that the message can name the line, counted from 1,
        // and the code that stops the save.
        if (const RbtModule::CodeInLine changed = LineTheImageWouldChange(program); changed.line >= 0)
            return {QByteArray(), Localize::kLineEndInImage().arg(changed.line).arg(changed.code)};
        // Typed as the editor's Memory save types it: a tab is two blanks.
        const IJPKModule::ProgramImage image =
            IJPKModule::MemoryImage(IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(program, false), false));
        return {image.image, image.refusal};
    }
    case Kind::Other:
        break;
    }
    return {QByteArray(), tr("The web emulator's program cannot be saved in a file of that type.")};
}

} // namespace RAVarFiles
