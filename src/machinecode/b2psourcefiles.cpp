/*
 * Decides which file a source or BASIC text is saved to, asks the user when that is open, and
 * writes it. Save() gets a candidate from Target(), may replace it with the choice from the
 * dialog, and remembers the path only after a successful write. The two remembered paths are the
 * shared state: each can give the other its name, and TitleName() reads them too.
 */
#include "machinecode/b2psourcefiles.h"

#include "services/atomicfile.h"
#include "services/messageservice.h"
#include "services/savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct KindTexts {
    const char* extension;
    const char* suggested;
    const char* prompt;
    const char* title;
    const char* fileType;
};

// The function-local statics are built once and live to the end of the program, so the returned
// reference stays valid.
const KindTexts& TextsOf(B2PSourceFiles::Kind kind)
{
    static const KindTexts c{".c", "Untitiled.c", "Select save directory and C code filename...", "Save C code file...",
                             "CFILE"};
    static const KindTexts hand{".ias", "Untitiled.ias", "Select save directory and Hand Assemble code filename...",
                                "Save Hand Assemble code file...", "AFILE"};
    static const KindTexts basic{".bas", "Untitiled.bas", "Select save directory and BASIC filename...",
                                 "Save BAS file...", "BFILE"};
    switch (kind) {
    case B2PSourceFiles::Kind::CSource: return c;
    case B2PSourceFiles::Kind::HandAssembly: return hand;
    default: return basic;
    }
}

// The name of a file up to its first ".".
QString BaseName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// The file beside path named like it up to its first "." with extension.
QString Sibling(const QString& path, const QString& extension)
{
    return QFileInfo(path).dir().filePath(BaseName(path) + extension);
}

} // namespace

// Returns the file to write; ask tells whether the dialog has to come first, and the result is
// then only a suggestion, or empty.
QString B2PSourceFiles::Target(Kind kind, bool* ask) const
{
    const QString extension = QLatin1String(TextsOf(kind).extension);
    const QString& own = kind == Kind::Basic ? mBFile : mCFile;
    const QString& other = kind == Kind::Basic ? mCFile : mBFile;
    *ask = false;
    // A BASIC path is reused whatever its extension, a source path only if the extension fits.
    // With "led.c" remembered, hand assembly does not overwrite it but goes on to "led.ias".
    if (!own.isEmpty() && (kind == Kind::Basic || own.endsWith(extension, Qt::CaseInsensitive)))
        return own;
    // The source file of the other kind, or the other file, names the target.
    const QString& namer = !own.isEmpty() ? own : other;
    if (namer.isEmpty()) {
        *ask = true;
        return QString();
    }
    // For example "game.v2.c" with ".bas" gives "game.bas" in the same folder.
    const QString sibling = Sibling(namer, extension);
    *ask = QFileInfo::exists(sibling);
    return sibling;
}

B2PSourceFiles::Outcome B2PSourceFiles::Save(Kind kind, const QString& text, const QString& dataFolder)
{
    const KindTexts& texts = TextsOf(kind);
    bool ask = false;
    QString target = Target(kind, &ask);
    if (ask) {
        // An existing sibling puts its own folder and name into the dialog; without one,
        // dataFolder and the default name are used.
        const bool beside = !target.isEmpty();
        const QString folder = beside ? QFileInfo(target).absolutePath() : dataFolder;
        const QString suggested = beside ? QFileInfo(target).fileName() : QLatin1String(texts.suggested);
        const FileChoice choice = AppModule::MySaveAsDialog(folder, QLatin1String(texts.prompt), suggested,
                                                            QLatin1String(texts.title), QLatin1String(texts.fileType));
        if (choice.isCancelled())
            return Outcome::Cancelled;
        target = choice.path;
    }
    QString error;
    // A failure returns before the path is stored, so the window keeps the files it had.
    if (!AtomicFile::Write(target, text.toUtf8(), {}, &error)) {
        AppModule::Message(QCoreApplication::translate("B2PSourceFiles", "\"%1\" could not be saved.")
                               .arg(QFileInfo(target).fileName()),
                           error);
        return Outcome::Failed;
    }
    (kind == Kind::Basic ? mBFile : mCFile) = target;
    return Outcome::Saved;
}

QString B2PSourceFiles::TitleName() const
{
    if (!mCFile.isEmpty())
        return BaseName(mCFile);
    if (!mBFile.isEmpty())
        return BaseName(mBFile);
    return QString();
}

// With both paths empty, the next save of either kind opens the dialog.
void B2PSourceFiles::Forget()
{
    mCFile.clear();
    mBFile.clear();
}
