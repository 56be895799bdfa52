/*
 * Turns folders and files of preset descriptions into one flat list of records. LoadFirmJsonFolder
 * walks the tree and passes visible files to LoadFirmJsonFile, which picks a line reader by
 * CheckJsonType, or for a bare image has a description made and loads that. Both readers append to
 * mFirm, after a separator where one is due, so the loads of several files add up until clear().
 * PresetRows and RowToSelect rely on the order of mFirm: a row number is a record's index.
 */
#include "firmware/firmcatalogue.h"

#include "firmware/bareimage.h"
#include "firmware/firmtext.h"
#include "firmware/flashscript.h"
#include "services/filereader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <array>

namespace {

// Far beyond any description file.
constexpr qint64 kMaxDescriptionBytes = 4 * 1024 * 1024;
// Deeper than any firmware folder; a guard against endless nesting.
constexpr int kMaxDepth = 32;

QString Tr(const char* text) { return QCoreApplication::translate("FirmCatalogue", text); }

bool IsLine(const QString& line, const char* shape) { return FirmText::Same(line, QLatin1String(shape)); }

// The fields of a catalogue that are running defaults of its presets.
enum Default { Name, Description, Keywords, Author, Repository, Version, Framework, DefaultCount };
// Kept in the order of Default, whose values index this array, and in lower case, because
// readType1 compares them with a folded key.
constexpr std::array<const char*, DefaultCount> kDefaultKeys = {"name", "description", "keywords", "author",
                                                                 "repository", "version", "framework"};

QString& Field(FirmClass& record, int which)
{
    switch (which) {
    case Name: return record.mName;
    case Description: return record.mDescription;
    case Keywords: return record.mKeywords;
    case Author: return record.mAuthor;
    case Repository: return record.mRepository;
    case Version: return record.mVersion;
    default: return record.mFramework;
    }
}

} // namespace

QStringList FirmCatalogue::takeWarnings()
{
    QStringList warnings;
    warnings.swap(mWarnings);
    return warnings;
}

int FirmCatalogue::CheckJsonType(const QString& text)
{
    // Asked first, so a text with the marks of both kinds is read as a list. The blank after the
    // colon belongs to the mark: "commands":[ is not found.
    if (FirmText::Contains(text, QStringLiteral("\"commands\": ")))
        return 0;
    if (FirmText::Contains(text, QStringLiteral("\"description\": "))
        && FirmText::Contains(text, QStringLiteral("\"repository\": "))
        && FirmText::Contains(text, QStringLiteral("\"firmware_category\": ")))
        return 1;
    return -1;
}

void FirmCatalogue::LoadFirmJsonFolder(const QString& folder, bool allowBare)
{
    QSet<QString> visited;
    walk(folder, allowBare, visited, 0);
}

void FirmCatalogue::walk(const QString& folder, bool allowBare, QSet<QString>& visited, int depth)
{
    // The canonical path resolves symbolic links, so a folder reached by two routes counts once.
    // It is empty for a folder that does not exist, which ends the walk here.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical) || depth > kMaxDepth)
        return;
    visited.insert(canonical);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isHidden() || !entry.exists())
            continue;
        if (entry.isDir())
            walk(entry.filePath(), false, visited, depth + 1);
        else
            LoadFirmJsonFile(entry.filePath(), allowBare);
    }
}

void FirmCatalogue::LoadFirmJsonFile(const QString& path, bool allowBare)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir() || info.isHidden())
        return;
    const QString name = info.fileName();
    if (FirmText::EndsWith(name, QStringLiteral(".json")) || FirmText::EndsWith(name, QStringLiteral(".m5bj"))) {
        const FileReader::WholeFile file = FileReader::ReadWhole(path, kMaxDescriptionBytes);
        if (!file.isRead()) {
            warn(path, file.error);
            return;
        }
        const QString text = QString::fromUtf8(file.bytes);
        if (text.isEmpty())
            return;
        switch (CheckJsonType(text)) {
        case 0:
            readType0(text, path);
            break;
        case 1:
            readType1(text, path);
            break;
        default:
            break;
        }
    } else if (allowBare && FirmText::EndsWith(name, QStringLiteral(".bin"))) {
        // Make can also return neither an error nor a description; then nothing is added and
        // nothing reported.
        const BareImage::Result made = BareImage::Make(path, mFirmFolderX, mSupportFolder);
        if (!made.ok())
            warn(path, made.error);
        else if (!made.description.isEmpty())
            LoadFirmJsonFile(made.description, true);
    }
}

void FirmCatalogue::applySeparatorRule()
{
    // RowToSelect counts on this limit: a dropBin of 1 means two records, hence a separator at
    // index 2.
    if (mFirm.size() >= 2) {
        FirmClass separator;
        separator.mName = QStringLiteral("-");
        mFirm.append(separator);
    }
}

// Keeps one current record, which key lines change and each closing line copies into mFirm. A path
// line that follows the closing line still reaches the copy, through standsAt.
void FirmCatalogue::readType0(const QString& text, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const qsizetype before = mFirm.size();
    applySeparatorRule();
    // Taken after the separator, so that it does not count towards kMaxPresetsPerFile.
    const qsizetype firstPreset = mFirm.size();
    // The record being read, and where it already stands in the list (a
    // closing line appends it; it stays the record being read and may be
    // appended again, and later lines change those entries too). The
    // entries are brought up to date once, when the record is done with,
    // so a file of many closing lines is read in time in step with its
    // length.
    FirmClass current;
    bool have = false;
    // Indices, not pointers, since appending to mFirm may move its records.
    QList<qsizetype> standsAt;
    if (mFirm.size() > before) {
        current = mFirm.last();
        have = true;
        standsAt.append(mFirm.size() - 1);
    }
    auto settle = [&] {
        for (qsizetype at : std::as_const(standsAt))
            mFirm[at] = current;
        standsAt.clear();
    };
    const QStringList lines = FirmText::Lines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line == QLatin1String("[") || line == QLatin1String("]"))
            continue;
        if (line == QLatin1String("{")) {
            // Must come before the reset, or the finished record's entries would be overwritten
            // with the new, empty one.
            settle();
            current = FirmClass();
            have = true;
            continue;
        }
        const bool closing = line == QLatin1String("},") || line == QLatin1String("}");
        const QString key = FirmText::Folded(FirmText::Key(line));
        const bool keyed = key == QLatin1String("name") || key == QLatin1String("version")
            || key == QLatin1String("path") || key == QLatin1String("commands");
        if (!closing && !keyed)
            continue;
        if (!have)
            break;
        if (closing) {
            if (mFirm.size() - firstPreset >= kMaxPresetsPerFile) {
                warnCapped(path);
                break;
            }
            current.mFirmFolder = folder;
            mFirm.append(current);
            standsAt.append(mFirm.size() - 1);
        } else if (key == QLatin1String("name")) {
            current.mName = FirmText::QuotedValue(line);
        } else if (key == QLatin1String("version")) {
            current.mVersion = FirmText::QuotedValue(line);
        } else if (key == QLatin1String("path")) {
            current.mPath = FirmText::QuotedValue(line);
        } else {
            // Joins the lines up to "]" into one text, so that a comma between two quotes marks
            // the border of two calls. The lines "a b", and "c" become "a b","c" and give the
            // calls a b and c, apart from blanks at the ends. The inner loop moves the outer
            // loop's index, so reading goes on after the "]".
            QString joined;
            bool closed = false;
            for (++i; i < lines.size(); ++i) {
                if (!joined.endsWith(u',') && !joined.endsWith(u' '))
                    joined += u' ';
                if (lines.at(i) == QLatin1String("]")) {
                    closed = true;
                    break;
                }
                joined += lines.at(i);
            }
            if (!closed) {
                warn(path, Tr("the command list of \"%1\" has no closing line \"]\"; the file is read no further.")
                               .arg(current.mName));
                break;
            }
            for (const QString& chunk : joined.split(QStringLiteral("\",\""))) {
                // The escaped quotes around %PATH go first: removing the plain quotes alone would
                // leave the backslashes, as in \%PATH\.
                QString command = FirmText::ReplaceAll(chunk, QStringLiteral("\\\"%PATH\\\""), QStringLiteral("%PATH"));
                command.remove(u'"');
                current.mCommand.append(command);
            }
        }
    }
    // Every way out of the loop ends here, so the last record's entries also get the lines that
    // came after their closing line.
    settle();
}

// Works with two layers: defaults holds the latest value seen for each default key, and open
// starts as a copy of them. A value met inside a record changes both, so it carries over to the
// records after it. Only a closing line appends open; a new opening line before that discards it.
void FirmCatalogue::readType1(const QString& text, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    applySeparatorRule();
    // The index just before this file's first preset: -1 for an empty list, so that start + 1 is
    // 0.
    const qsizetype start = mFirm.size() - 1;
    std::array<QString, DefaultCount> defaults;
    FirmClass open;
    bool isOpen = false;
    // A record that names one folder again adds its script's commands once.
    QSet<QString> scriptsRead;
    const QStringList lines = FirmText::Lines(text);
    // Starts at the second line, because the brace that opens the whole file would otherwise open
    // a record.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line == QLatin1String("[") || line == QLatin1String("]"))
            continue;
        if (line == QLatin1String("{") || IsLine(line, "\"firmware_category\": {")) {
            open = FirmClass();
            open.mType = 1;
            scriptsRead.clear();
            for (int d = 0; d < DefaultCount; ++d)
                Field(open, d) = defaults[size_t(d)];
            isOpen = true;
            // The line after a lone "{" is used up here for its key: with the default name Demo
            // and the line "Basic": { the name becomes Demo Basic.
            if (line == QLatin1String("{") && ++i < lines.size())
                open.mName += u' ' + FirmText::Key(lines.at(i)).remove(u'"');
            continue;
        }
        if (line == QLatin1String("},") || line == QLatin1String("}")) {
            if (isOpen) {
                if (mFirm.size() - (start + 1) >= kMaxPresetsPerFile) {
                    warnCapped(path);
                    break;
                }
                open.mFirmFolder = folder;
                mFirm.append(open);
                isOpen = false;
            }
            continue;
        }
        const QString key = FirmText::Folded(FirmText::Key(line));
        bool isDefault = false;
        for (int d = 0; d < DefaultCount; ++d) {
            if (key != QLatin1String(kDefaultKeys[size_t(d)]))
                continue;
            isDefault = true;
            QString value = FirmText::QuotedValue(line);
            // QuotedValue would cut a list short: ["a", "b"] would give "a with its quote. The
            // whole value part without quotes gives [a, b].
            if (d == Framework)
                value = FirmText::ValuePart(line).remove(u'"');
            defaults[size_t(d)] = value;
            if (isOpen)
                Field(open, d) = value;
        }
        if (isDefault)
            continue;
        if (key == QLatin1String("path")) {
            if (isOpen) {
                open.mPath = FirmText::QuotedValue(line);
                if (!scriptsRead.contains(open.mPath)) {
                    scriptsRead.insert(open.mPath);
                    FlashScript::LoadFlashCmd(open, folder);
                }
            }
        } else if (key == QLatin1String("default_baud")) {
            if (isOpen)
                open.mBaud = FirmText::CleanBaud(FirmText::ValuePart(line));
        } else if (key == QLatin1String("device")) {
            // The device stands on the line after its key, as in a list spread over three lines.
            // Adding 2 to i passes over that line and the closing one, with or without an open
            // record.
            const QString device = i + 1 < lines.size() ? lines.at(i + 1) : QString();
            if (isOpen)
                open.mDevice = QString(device).remove(u'"');
            i += 2;
        }
    }
    // Gives records closed before the file's version or framework line the last value read.
    // Records of earlier files lie before start + 1 and stay as they are.
    for (qsizetype r = start + 1; r < mFirm.size(); ++r) {
        if (mFirm[r].mVersion.isEmpty())
            mFirm[r].mVersion = defaults[Version];
        if (mFirm[r].mFramework.isEmpty())
            mFirm[r].mFramework = defaults[Framework];
    }
}

QStringList FirmCatalogue::PresetRows() const
{
    QStringList rows;
    for (const FirmClass& record : mFirm)
        rows.append(PresetRow(record));
    return rows;
}

QString FirmCatalogue::PresetRow(const FirmClass& record)
{
    if (record.isSeparator())
        return record.mName;
    QString version = record.mVersion;
    // 1.2 is shown as (v1.2), while V1.2 keeps its letter, as the test ignores case. An empty
    // version gives ().
    if (!version.isEmpty() && !FirmText::StartsWith(version, QStringLiteral("v")))
        version.prepend(u'v');
    return record.mName + QStringLiteral(" (") + version + u')';
}

int FirmCatalogue::RowToSelect(int dropBin) const
{
    if (mFirm.isEmpty())
        return -1;
    // With five records before the drop, dropBin is 4, the separator lands at 5 and the first new
    // preset at 6. The upper bound covers a drop that added fewer records.
    if (dropBin >= 1)
        return int(std::min<qsizetype>(dropBin + 2, mFirm.size() - 1));
    return 0;
}

void FirmCatalogue::warnCapped(const QString& path)
{
    warn(path, Tr("it holds more than %1 presets; the rest is passed over.").arg(kMaxPresetsPerFile));
}

void FirmCatalogue::warn(const QString& path, const QString& what)
{
    mWarnings.append(QFileInfo(path).fileName() + QStringLiteral(": ") + what);
}
