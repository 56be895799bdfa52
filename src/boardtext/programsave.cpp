#include "boardtext/programsave.h"

#include "services/appmodule.h"
#include "services/filereader.h"
#include "services/filetypes.h"
#include "services/messageservice.h"
#include "services/savedialog.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/memorystack.h"
#include "boardtext/programhtml.h"
#include "boardtext/programimage.h"
#include "boardtext/programwriter.h"
#include "boardtext/textpicture.h"
#include "boardtext/webemulator.h"
#include "services/localize.h"

#include <QFile>
#include <QCoreApplication>

#include <optional>

namespace IJPKModule {
namespace {

const QByteArray kUtf8Mark = "\xEF\xBB\xBF";

// The readable form of a text type: the text itself, marked so that reading
// it back takes it as the text it is (a bare 8-bit reading would take each
// byte of a multi-byte character for a board code of its own). UTF-16 is
// written as UTF-16, the others as UTF-8; the CR LF type keeps its line ends.
QByteArray ReadableContent(const QString& text, int saveType)
{
    if (saveType == kSaveUtf16) {
        QByteArray content("\xFF\xFE", 2);
        for (const QChar ch : text)
            content.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
        return content;
    }
    QString lines = text;
    if (saveType == kSaveAsciiCRLF)
        lines.replace(u'\n', QLatin1String("\r\n"));
    return kUtf8Mark + lines.toUtf8();
}

const QList<const FileType*>& WebEmulatorTypes()
{
    static const QList<const FileType*> types = {&FileTypes1::URLTYPE(), &FileTypes1::WEBLOCTYPE(),
                                                 &FileTypes1::IJWEBTXTTYPE()};
    return types;
}

// The shortcut form: the type chosen in the dialog when it is a web-emulator
// type, else the web-emulator type the file's extension names.
QString ShortcutTypeName(const QString& file, const QString& chosenType)
{
    const FileType* chosen = FileTypes1::TypeNamed(chosenType);
    if (chosen && WebEmulatorTypes().contains(chosen))
        return chosen->Name;
    return FileTypes1::TypeOfFile(file, WebEmulatorTypes());
}

// The memory-stack file with the program of display text in slot, the
// lines held keeps as they are held: the existing stack with that slot
// written, or the image alone where there is no stack yet; nullopt when the
// program does not fit an image or the existing file cannot be read (the
// user is told).
std::optional<QByteArray> MemoryContent(const QString& file, const QString& text, const HeldProgram& held,
                                        qint64 slot)
{
    if (!MemoryStack::IsSlot(slot)) {
        AppModule::Message(Localize::kNoMemorySlot().arg(slot));
        return std::nullopt;
    }
    const ProgramImage image = MemoryImage(text, held);
    if (!image.isValid()) {
        AppModule::Message(image.refusal);
        return std::nullopt;
    }
    const FileReader::WholeFile existing = FileReader::ReadWhole(file);
    if (existing.missing)
        return image.image;
    if (!existing.isRead()) {
        AppModule::Message(existing.error);
        return std::nullopt;
    }
    // A file that is no stack (a text, say) is replaced, as a new one is.
    if (!MemoryStack::IsStack(existing.bytes))
        return image.image;
    return MemoryStack::WriteSlot(existing.bytes, slot, image.image);
}

// The serial bytes of each line of board text.
QList<QByteArray> LineBytes(const BoardText& text)
{
    QList<QByteArray> lines;
    for (const QStringView line : QStringView(text.units()).split(QChar(BoardText::kLineEnd)))
        lines.append(U16toASCII(BoardText(line.toString()), false));
    return lines;
}

// The first code at which the image ends a line of bytes (see
// FirstLineChangedByImage); -1 when there is none.
int CodeEndingLine(QByteArrayView line)
{
    for (const char code : line) {
        if (code == '\0' || code == '\n' || code == '\r')
            return code;
    }
    return -1;
}

QString PictureFormat(int saveType)
{
    switch (saveType) {
    case kSaveJpeg:
        return QStringLiteral("JPEG");
    case kSavePng:
        return QStringLiteral("PNG");
    default:
        return QStringLiteral("TIFF");
    }
}

} // namespace

QString SaveIJPK(const QString& file, const QString& text, const QString& fileType, int saveType, bool spaceFix,
                 int boardType, bool readable, qint64 slot, const ProgramFilePrefs& prefs, const HeldProgram& held)
{
    QString target = file;
    QString chosenType;
    if (target.isEmpty()) {
        const FileChoice choice = AppModule::MySaveAsDialog(prefs.dataFolder, Localize::kSelectAndSave(),
                                                            QStringLiteral("Sample.TXT"), Localize::kSave(), fileType);
        if (choice.isCancelled())
            return {};
        target = choice.path;
        chosenType = choice.filter;
    }
    const BoardText board = U8toIJPK(text);
    const bool textType = saveType >= kSaveAsciiCRLF && saveType <= kSaveAsciiLF;
    QByteArray content;
    switch (saveType) {
    case kSaveAsciiCRLF:
    case kSaveAsciiLF:
        content = U16toASCII(board, saveType == kSaveAsciiCRLF);
        break;
    case kSaveUtf16:
        content = (spaceFix ? toASCspace(board) : board).toFileBytes();
        break;
    case kSaveUtf8:
        // Marked, so that reading it back takes it as UTF-8, not as board bytes.
        content = kUtf8Mark + U16toU8(board, spaceFix).toUtf8();
        break;
    case kSaveMemory: {
        if (!CheckWriteable(target))
            return {};
        const std::optional<QByteArray> stack = MemoryContent(target, text, held, slot);
        if (!stack)
            return {};
        content = *stack;
        break;
    }
    case kSaveHtml:
        content = MakeHtmlPage(board, spaceFix, boardType);
        break;
    case kSaveJpeg:
    case kSavePng:
    case kSaveTiff:
        return CharModule::MakeTextPic(U16toASCII(board, false), target, QString(), PictureFormat(saveType),
                                       prefs.pictureForm);
    case kSaveWebEmulator0:
    case kSaveWebEmulator1:
        content = MakeRAVarData(text, saveType - kSaveWebEmulator0, ShortcutTypeName(target, chosenType));
        break;
    default:
        content = board.toFileBytes();
        break;
    }
    if (readable && textType)
        content = ReadableContent(text, saveType);
    return WriteProgramFile(target, content) ? target : QString();
}

ProgramImage MemoryImage(const QString& text, const HeldProgram& held)
{
    return ConvertLinesToMem(held.ImageLines(text));
}

bool MemorySaveReplacesFile(const QString& file)
{
    const FileReader::WholeFile existing = FileReader::ReadWhole(file);
    return existing.isRead() && !MemoryStack::IsStack(existing.bytes);
}

bool OpensLineForLine(const QString& text, int saveType, const HeldProgram& held)
{
    const BoardText board = U8toIJPK(text);
    switch (saveType) {
    case kSaveAsciiCRLF:
    case kSaveAsciiLF:
        return LineBytes(ASCIItoIJPK(U16toASCII(board, saveType == kSaveAsciiCRLF), false)) == LineBytes(board);
    case kSaveMemory:
        return FirstLineChangedByImage(text, held).line < 0;
    default:
        return true;
    }
}

RbtModule::CodeInLine FirstLineChangedByImage(const QString& text, const HeldProgram& held, int passedOver)
{
    for (const ImageLine& line : held.ImageLines(text)) {
        if (const std::optional<LineRecord> typed = line.held ? std::nullopt : TypedRecord(line.typed);
            passedOver > 0 && typed && typed->number == passedOver)
            continue;
        if (const int code = line.held ? -1 : CodeEndingLine(line.typed); code >= 0)
            return {line.place, code};
    }
    return {};
}

qsizetype FirstLineLeftOutOfImage(const QString& text, const HeldProgram& held)
{
    for (const ImageLine& line : held.ImageLines(text)) {
        if (!line.held && TypedLineIsCommand(line.typed))
            return line.place;
    }
    return -1;
}

RbtModule::CodeInLine FirstLineChangedByImageInBytes(QByteArrayView bytes)
{
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const int code = CodeEndingLine(lines[i]); code >= 0)
            return {i + 1, code};
    }
    return {};
}

} // namespace IJPKModule
