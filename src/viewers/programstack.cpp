#include "viewers/programstack.h"

#include "boardtext/heldprogram.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/memorystack.h"
#include "boardtext/programfile.h"
#include "boardtext/programimage.h"
#include "boardtext/programsave.h"
#include "services/filereader.h"
#include "services/localize.h"
#include "viewers/programlisting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>

namespace ProgramStack {
namespace {

using ProgramListing::FileKind;

bool IsProgramKind(FileKind kind)
{
    return kind == FileKind::Txt || kind == FileKind::Bas || kind == FileKind::Bin;
}

QString Refusal(const QString& path, const QString& why)
{
    return QCoreApplication::translate("ProgramStack", "\"%1\" cannot be stacked: %2")
        .arg(QFileInfo(path).fileName(), why);
}

// The lines of the board's program a file read as a memory image holds;
// none for a text.
IJPKModule::HeldProgram HeldLines(const IJPKModule::ProgramLoad& load)
{
    if (load.form != IJPKModule::ProgramForm::MemoryImage)
        return {};
    const FileReader::WholeFile read = FileReader::ReadWhole(load.file);
    return read.isRead() ? IJPKModule::HeldProgram::FromSlot(read.bytes, 0) : IJPKModule::HeldProgram();
}

} // namespace

bool Qualifies(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir() && IsProgramKind(ProgramListing::KindOf(info.fileName()));
}

Stack Build(const QStringList& chosen, bool basIsText)
{
    Stack stack;
    QList<QByteArray> images;
    for (const QString& path : chosen) {
        if (!Qualifies(path))
            continue;
        const bool isImage = ProgramListing::KindOf(QFileInfo(path).fileName()) == FileKind::Bin;
        const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(path, 0, basIsText && !isImage);
        if (load.status == IJPKModule::LoadStatus::Cancelled)
            return {};
        if (!load.isRead()) {
            stack.refusal = Refusal(path, load.error);
            return stack;
        }
        // The program as an editor opened on the file holds it, and its image
        // as the editor's memory save makes it: the lines of a board's image
        // as the board holds them, machine code and all, the lines of a text
        // as the board holds them once they are typed.
        const QString program = IJPKModule::U16toU8(load.text, true);
        const IJPKModule::HeldProgram held = HeldLines(load);
        if (const RbtModule::CodeInLine cut = IJPKModule::FirstLineChangedByImage(program, held); cut.line >= 0) {
            stack.refusal = Refusal(path, Localize::kLineEndInImage().arg(cut.line).arg(cut.code));
            return stack;
        }
        const IJPKModule::ProgramImage image = IJPKModule::ConvertLinesToMem(held.ImageLines(program));
        if (!image.isValid()) {
            stack.refusal = Refusal(path, image.refusal);
            return stack;
        }
        images.append(image.image);
    }
    stack.programs = int(images.size());
    stack.content = MemoryStack::BuildStack(images);
    return stack;
}

bool OpensAsImage(const QString& path, bool basIsText)
{
    const FileKind kind = ProgramListing::KindOf(QFileInfo(path).fileName());
    return !basIsText && (kind == FileKind::Bas || kind == FileKind::Bin);
}

} // namespace ProgramStack
