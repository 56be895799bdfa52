#include "boardtext/programfile.h"

#include "services/appmodule.h"
#include "services/filereader.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "boardtext/heldprogram.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programimage.h"
#include "boardtext/unmarkedtext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace IJPKModule {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("ProgramFile", text); }

bool StartsWith(const QByteArray& bytes, quint8 first, quint8 second)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == first && quint8(bytes[1]) == second;
}

bool StartsWithMark(const QByteArray& bytes)
{
    return StartsWith(bytes, 0xEF, 0xBB) || StartsWith(bytes, 0xFF, 0xFE) || StartsWith(bytes, 0xFE, 0xFF);
}

bool IsMemoryStackName(const QString& file)
{
    const QString ending = file.right(4);
    return ending.compare(QStringLiteral(".bas"), Qt::CaseInsensitive) == 0
        || ending.compare(QStringLiteral(".bin"), Qt::CaseInsensitive) == 0;
}

QByteArray SwapPairs(QByteArray bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// Board text of UTF-16 content, little-endian, with its mark or none. This
// program saves board text so: every unit a board code c or its glyph
// c + 256. A unit from 0x200 on is none of those but a character, as other
// programs write UTF-16 (Windows Notepad's "Unicode"): the whole text is then
// read as characters, so its kana become the board's.
BoardText Utf16Text(const QByteArray& littleEndian)
{
    const BoardText units = BoardText::fromFileBytes(littleEndian);
    const QString& text = units.units();
    const bool characters =
        std::any_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() >= 2 * BoardText::kGlyphOffset; });
    return characters ? U8toIJPK(text) : units;
}

QString AskForProgramFile()
{
    FileDialogRequest request;
    request.filters = FileTypes1::NameFilters(FileTypes1::TXTBASIC());
    return AppModule::Messages().openFile(request).path;
}

// Whether a file named like a memory stack is read as one: where its slot
// holds bytes, they decide; where it holds none, the name and the
// preferences do, as both readings give the empty program.
bool ReadsAsImage(ImageShape shape, bool basIsText)
{
    switch (shape) {
    case ImageShape::Nothing: return !basIsText;
    case ImageShape::NoImage: return false;
    case ImageShape::Empty:
    case ImageShape::Whole:
    case ImageShape::Damaged: return true;
    }
    return false;
}

// What the user is told when a file named like a memory stack is read
// otherwise than its name and the preferences say, or holds a damaged image.
QString ImageNote(const QString& name, const ImageCheck& check, bool basIsText)
{
    if (check.shape == ImageShape::Damaged)
        return tr("\"%1\" holds a memory image that is damaged after line %2: the lines after it may be missing, "
                  "cut or out of order, and the board may not load it.")
            .arg(name, QString::number(check.lastLine));
    if (check.shape == ImageShape::NoImage && !basIsText)
        return tr("\"%1\" holds no memory image (its line records do not hold together), so it was read as text.")
            .arg(name);
    if (check.shape != ImageShape::NoImage && check.shape != ImageShape::Nothing && basIsText)
        return tr("\"%1\" holds a memory image, so it was read as one and not as text.").arg(name);
    return {};
}

// An image line whose text holds code 10 or 13 shows as two lines, which
// a Memory save from the editor keeps as the one line the board holds only
// while both stand as they were shown.
QString LineEndInImageNote(const QString& name, int line)
{
    return tr("Line %1 of \"%2\" holds code 10 or 13 (machine code, say), which the editor shows as a line end: "
              "a Memory save from the editor keeps that line as the board holds it only while both of its parts "
              "stand as they are shown.")
        .arg(QString::number(line), name);
}

// The board text of slot `slot`'s program: each line read on its own
// (HeldLineText), as the editor's Memory save finds it again.
BoardText ImageProgramText(const QByteArray& bytes, qint64 slot)
{
    QString units;
    for (const LineRecord& record : ImageRecords(bytes, slot))
        units += HeldLineText(record).units() + QChar(BoardText::kLineEnd);
    return BoardText(units);
}

QString JoinedNote(const QString& first, const QString& second)
{
    return first.isEmpty() ? second : first + QStringLiteral("\n\n") + second;
}

// What a file named like a memory stack holds in slot `slot`. A mark says
// text: no program image begins with one. UTF-16 text without a mark may
// hold together for a record or two, its 0 bytes standing where records
// have their terminators, but not as a program the board loads: read so,
// it is text.
ImageCheck CheckFileImage(const QByteArray& bytes, qint64 slot)
{
    if (StartsWithMark(bytes))
        return {ImageShape::NoImage, 0};
    const ImageCheck check = CheckMemImage(bytes, slot);
    if (check.shape != ImageShape::Damaged)
        return check;
    const UnmarkedText::Form form = UnmarkedText::Guess(bytes);
    const bool utf16 = form == UnmarkedText::Form::Utf16LittleEndian || form == UnmarkedText::Form::Utf16BigEndian;
    return utf16 ? ImageCheck{ImageShape::NoImage, 0} : check;
}

BoardText Utf8Text(const QByteArray& bytes) { return U8toIJPK(QString::fromUtf8(bytes)); }

enum class Utf8Answer { Utf8, BoardCodes, Cancel };

// Asks whether a file without a mark whose bytes form UTF-8 beyond ASCII
// is UTF-8 text or the board's codes. UTF-8 is the default: board codes
// rarely form UTF-8 all through a file, and text editors write it.
Utf8Answer AskUtf8(const QString& name, const QByteArray& bytes, const QString& before)
{
    const UnmarkedText::Utf8Sample sample = UnmarkedText::SampleOf(bytes);
    MessageRequest request;
    request.icon = MessageIcon::Question;
    request.message = tr("\"%1\" has no byte-order mark. Is it UTF-8 text?").arg(name);
    request.explanation =
        (before.isEmpty() ? QString() : before + QStringLiteral("\n\n"))
        + tr("Read as UTF-8, its line %1 is:\n%2\nRead as the board's own codes, its %3 characters beyond ASCII "
             "become %4 board characters. Files this program saved or took from the board hold board codes; "
             "text editors write UTF-8.")
              .arg(QString::number(sample.lineNumber), sample.line, QString::number(sample.characters),
                   QString::number(sample.bytes));
    request.actionCaption = tr("UTF-8");
    request.alternateCaption = tr("Board Codes");
    request.cancelCaption = Localize::kCancel();
    switch (AppModule::Messages().show(request)) {
    case MessageAnswer::Action: return Utf8Answer::Utf8;
    case MessageAnswer::Alternate: return Utf8Answer::BoardCodes;
    case MessageAnswer::Cancel: break;
    }
    return Utf8Answer::Cancel;
}

// Reads a file's bytes as text into load: by the mark, else by what the
// bytes hold. False when the user cancelled. load.note holds what the user
// is to be told so far; where a question is asked, it goes into the
// question and is cleared.
bool ReadText(const QByteArray& bytes, Doubts doubts, ProgramLoad& load)
{
    if (StartsWithMark(bytes)) {
        load.text = LoadIJPK(bytes);
        return true;
    }
    const QString name = QFileInfo(load.file).fileName();
    auto addNote = [&load](const QString& note) {
        load.note = load.note.isEmpty() ? note : load.note + QStringLiteral("\n\n") + note;
    };
    const UnmarkedText::Form form = UnmarkedText::Guess(bytes);
    switch (form) {
    case UnmarkedText::Form::Ascii:
    case UnmarkedText::Form::BoardCodes:
        load.text = ASCIItoIJPK(bytes, false);
        return true;
    case UnmarkedText::Form::Utf16LittleEndian:
    case UnmarkedText::Form::Utf16BigEndian:
        load.text = Utf16Text(form == UnmarkedText::Form::Utf16BigEndian ? SwapPairs(bytes) : bytes);
        addNote(tr("\"%1\" has no byte-order mark but holds UTF-16 text, so it was read as UTF-16.").arg(name));
        return true;
    case UnmarkedText::Form::Utf8OrBoardCodes:
        break;
    }
    if (doubts == Doubts::TakeLikely) {
        load.text = Utf8Text(bytes);
        addNote(tr("\"%1\" has no byte-order mark; it was read as UTF-8 text.").arg(name));
        return true;
    }
    const Utf8Answer answer = AskUtf8(name, bytes, load.note);
    load.note.clear();
    if (answer == Utf8Answer::Cancel)
        return false;
    load.text = answer == Utf8Answer::Utf8 ? Utf8Text(bytes) : ASCIItoIJPK(bytes, false);
    return true;
}

} // namespace

BoardText LoadIJPK(const QByteArray& bytes)
{
    if (StartsWith(bytes, 0xEF, 0xBB)) {
        QString text = QString::fromUtf8(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return U8toIJPK(text);
    }
    if (StartsWith(bytes, 0xFF, 0xFE))
        return Utf16Text(bytes);
    if (StartsWith(bytes, 0xFE, 0xFF))
        return Utf16Text(SwapPairs(bytes));
    return ASCIItoIJPK(bytes, false);
}

ProgramLoad LoadIJPK(const QString& file, qint64 slot, bool basIsText, Doubts doubts)
{
    ProgramLoad load;
    load.file = file.isEmpty() ? AskForProgramFile() : file;
    if (load.file.isEmpty()) {
        load.status = LoadStatus::Cancelled;
        return load;
    }
    FileReader::WholeFile read = FileReader::ReadWhole(load.file);
    if (!read.isRead()) {
        load.error = read.error;
        return load;
    }
    const QByteArray bytes = std::move(read.bytes);
    if (IsMemoryStackName(load.file)) {
        const ImageCheck check = CheckFileImage(bytes, slot);
        load.note = ImageNote(QFileInfo(load.file).fileName(), check, basIsText);
        if (ReadsAsImage(check.shape, basIsText)) {
            load.form = ProgramForm::MemoryImage;
            load.text = ImageProgramText(bytes, slot);
            if (const int line = FirstLineHoldingLineEnd(bytes, slot); line >= 0)
                load.note = JoinedNote(load.note, LineEndInImageNote(QFileInfo(load.file).fileName(), line));
        }
    }
    if (load.form == ProgramForm::Text && !ReadText(bytes, doubts, load)) {
        load.status = LoadStatus::Cancelled;
        return load;
    }
    load.status = LoadStatus::Read;
    if (doubts == Doubts::AskUser && !load.note.isEmpty())
        AppModule::Message(load.note);
    return load;
}

QString ArrangeEOL(const QString& text, const QString& lineEnd)
{
    static const QRegularExpression anyLineEnd(QStringLiteral("\r\n|\r|\n"));
    QString result = text;
    result.replace(anyLineEnd, lineEnd);
    if (lineEnd.isEmpty())
        return result;
    const QString doubled = lineEnd + lineEnd;
    while (result.contains(doubled))
        result.replace(doubled, lineEnd);
    return result;
}

std::optional<QString> LoadTextFile(const QString& file)
{
    if (file.isEmpty())
        return std::nullopt;
    const FileReader::WholeFile read = FileReader::ReadWhole(file);
    if (!read.isRead())
        return std::nullopt;
    return QString::fromUtf8(read.bytes);
}

} // namespace IJPKModule
