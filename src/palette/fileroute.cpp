/*
 * Sorts program files by type name and builds the requests from which editors are made.
 * DestinationOf needs only the type name; for files that go to an editor, EditorFor then looks at
 * the text, and OpenedEditor turns its route into a request. The functions keep no state, so the
 * running number comes from the caller.
 */
#include "palette/fileroute.h"

#include "editor/questprogramfile.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "syntax/asciicase.h"

#include <QFileInfo>

namespace FileRoute {
namespace {

bool isType(const QString& typeName, const FileType& type)
{
    return RegModule::EqualIgnoringAsciiCase(typeName, type.Name);
}

QuestForm formOf(int editType)
{
    switch (editType) {
    case 0: return QuestForm::Basic;
    case 1: return QuestForm::Journey;
    case 2: return QuestForm::Hex;
    default: return QuestForm::None;
    }
}

} // namespace

QString OpenFilter()
{
    using namespace FileTypes1;
    return TXTBASIC() + AFILE() + BFILE() + CFILE() + LFILE() + URLTYPE() + WEBLOCTYPE() + IJWEBTXTTYPE();
}

QStringList DroppedPrograms(const QList<QUrl>& dropped)
{
    using namespace FileTypes1;
    QStringList paths;
    for (const QUrl& url : dropped) {
        // For an address that is not local this path is no use, so isLocalFile is tested along
        // with the type.
        const QString path = url.toLocalFile();
        if (url.isLocalFile() && (TXTBASIC().matches(path) || MEMTYPE().matches(path) || LFILE().matches(path)))
            paths.append(path);
    }
    return paths;
}

Destination DestinationOf(const QString& typeName, bool toWebEmulator)
{
    using namespace FileTypes1;
    // Tested first, so that a web emulator request cannot divert C or hand assembly.
    if (isType(typeName, AFILE()) || isType(typeName, CFILE()))
        return Destination::MachineCode;
    if (toWebEmulator || isType(typeName, URLTYPE()) || isType(typeName, WEBLOCTYPE())
        || isType(typeName, IJWEBTXTTYPE()))
        return Destination::WebEmulator;
    return Destination::Editor;
}

EditorRoute EditorFor(const QString& typeName, const QString& text)
{
    EditorRoute route;
    route.text = text;
    // The type decides before the text: a JavaScript file is not searched for a quest header. Text
    // that is neither keeps board type 1.
    if (isType(typeName, FileTypes1::LFILE())) {
        route.boardType = 2;
    } else if (const std::optional<QuestProgramFile::Opened> quest = QuestProgramFile::Read(text)) {
        // Replaces the whole route, including the text set above; memoryImage returns to false.
        route = {3, formOf(quest->editType), quest->basic, quest->editType};
    }
    return route;
}

QString FileTitle(const QString& path, qint64 number)
{
    return QFileInfo(path).fileName() + QStringLiteral(" (%1)").arg(number);
}

QString UntitledTitle(qint64 number)
{
    // Two digits are a minimum, not a limit: 3 gives "03 (3)" and 120 gives "120 (120)".
    return Localize::kUntitled() + QStringLiteral("%1 (%2)").arg(number, 2, 10, QLatin1Char('0')).arg(number);
}

EditorRequest NewEditor(int boardType, qint64 number, const EditorLook& look)
{
    EditorRequest request;
    request.boardType = boardType;
    request.number = number;
    request.title = UntitledTitle(number);
    request.blackBackground = look.blackBackground;
    request.syntaxColor = look.syntaxColor;
    return request;
}

EditorRequest OpenedEditor(const EditorRoute& route, const QString& path, qint64 number, const EditorLook& look)
{
    EditorRequest request = NewEditor(route.boardType, number, look);
    request.title = FileTitle(path, number);
    request.filePath = path;
    // Set for an empty file too, which its text alone could not tell from a new editor.
    request.hasText = true;
    request.text = route.text;
    // Only one line end goes: a text ending in two keeps the first.
    if (request.text.endsWith(QLatin1Char('\n')))
        request.text.chop(1);
    request.memorySaveType = route.memoryImage;
    request.questView = route.questView;
    return request;
}

} // namespace FileRoute
