/*
 * Keeps the rows of files and addresses behind the upload table. Files added singly and entries of
 * a settings file both go through SetUploadFileToList(), which fills the first row without a file.
 * The list starts with one row, and no operation takes the last one away.
 */
#include "firmware/uploadlist.h"

#include "services/filereader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Far beyond any install-settings file.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;
} // namespace

UploadList::UploadList() : mRows{{QString(), QStringLiteral("0x00000000"), true}} {}

QString UploadList::FileCell(const QString& path)
{
    if (path.isEmpty())
        return QString();
    return QFileInfo(path).fileName() + QStringLiteral(" (") + QDir::toNativeSeparators(path) + u')';
}

QColor UploadList::RowColour(int row) { return row % 2 == 0 ? QColor(0xD2, 0xFF, 0xF3) : QColor(0xD2, 0xED, 0xF5); }

void UploadList::SetUploadFileToList(const QString& path, const QString& address)
{
    qsizetype row = 0;
    while (row < mRows.size() && !mRows[row].file.isEmpty())
        ++row;
    if (row == mRows.size())
        mRows.append(Row());
    // The whole row is replaced, so a free row's address gives way to the given one and becomes
    // editable.
    mRows[row] = {path, address, true};
}

void UploadList::Delete(int row)
{
    if (row < 0 || row >= mRows.size())
        return;
    // When this is the only row it stays, without a file but with its address.
    mRows[row].file.clear();
    if (mRows.size() > 1)
        mRows.removeAt(row);
}

bool UploadList::SetInstallSetting(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const FileReader::WholeFile file = FileReader::ReadWhole(path, kMaxSettingsBytes);
    if (!file.isRead())
        return false;
    // The first accepted entry fills this row, address included; it remains free only when no
    // entry is accepted.
    mRows = {{QString(), QStringLiteral("0x00100000"), false}};
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString text = QString::fromUtf8(file.bytes);
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u',');
        const QString name = fields.value(0);
        if (name.isEmpty() || name.contains(u'/') || name == QLatin1String("..") || name == QLatin1String("."))
            continue;
        const QFileInfo entry(folder.filePath(name));
        // value() gives an empty string past the end, so a line without a comma adds its file with
        // an empty address.
        if (entry.exists() && !entry.isDir())
            SetUploadFileToList(entry.absoluteFilePath(), fields.value(1));
    }
    return true;
}

void UploadList::setAddress(int row, const QString& address)
{
    if (row >= 0 && row < mRows.size())
        mRows[row].address = address;
}
