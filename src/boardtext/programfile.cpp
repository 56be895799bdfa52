#include "boardtext/programfile.h"

#include "services/appmodule.h"
#include "services/filereader.h"
#include "services/filetypes.h"
#include "services/messageservice.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programimage.h"

#include <QRegularExpression>

namespace IJPKModule {
namespace {

bool StartsWith(const QByteArray& bytes, quint8 first, quint8 second)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == first && quint8(bytes[1]) == second;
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

QString AskForProgramFile()
{
    FileDialogRequest request;
    request.filters = FileTypes1::NameFilters(FileTypes1::TXTBASIC());
    return AppModule::Messages().openFile(request).path;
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
        return BoardText::fromFileBytes(bytes);
    if (StartsWith(bytes, 0xFE, 0xFF))
        return BoardText::fromFileBytes(SwapPairs(bytes));
    return ASCIItoIJPK(bytes, false);
}

ProgramLoad LoadIJPK(const QString& file, qint64 slot, bool basIsText)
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
    QByteArray bytes = std::move(read.bytes);
    if (!basIsText && IsMemoryStackName(load.file))
        bytes = ConvertMemToBasic(bytes, slot);
    load.text = LoadIJPK(bytes);
    load.status = LoadStatus::Read;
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
