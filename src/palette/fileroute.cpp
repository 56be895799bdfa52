#include "palette/fileroute.h"

#include "quest/questtojam.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "syntax/asciicase.h"

#include <QFileInfo>

namespace FileRoute {
namespace {

const QString kQuestBasic = QStringLiteral("'IchigonQuest BASIC");
const QString kQuestJourney = QStringLiteral("'IchigonQuest JOURNEY");
const QString kQuestHex = QStringLiteral("'IchigonQuest HEX");
const QString kHexMark = QStringLiteral("[HEX]\n");

bool isType(const QString& typeName, const FileType& type)
{
    return RegModule::EqualIgnoringAsciiCase(typeName, type.Name);
}

// Letter case of A-Z ignored, as file headers are compared.
bool beginsWith(const QString& text, const QString& head)
{
    return text.size() >= head.size() && RegModule::EqualIgnoringAsciiCase(QStringView(text).left(head.size()), head);
}

// Everything after the first LF; the whole text when it has none.
QString afterFirstLine(const QString& text)
{
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    return lineEnd < 0 ? text : text.mid(lineEnd + 1);
}

// The HEX part of a Journey file: between the first "[HEX]" line and the
// next one, or the end.
QString journeyHex(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const qsizetype mark = text.indexOf(kHexMark);
    if (mark < 0)
        return QString();
    const qsizetype start = mark + kHexMark.size();
    const qsizetype next = text.indexOf(kHexMark, start);
    return next < 0 ? text.mid(start) : text.mid(start, next - start);
}

// The BASIC of a file's command records. The records are read as one run of
// hex digits, so a HEX text that ends in a line end or is broken over lines
// gives the same program as one written on a single line.
QString questBasic(QString hex)
{
    hex.removeIf([](QChar c) { return c.isSpace(); });
    return QuestModule::ConvHextoJam(hex);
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
        const QString path = url.toLocalFile();
        if (url.isLocalFile() && (TXTBASIC().matches(path) || MEMTYPE().matches(path) || LFILE().matches(path)))
            paths.append(path);
    }
    return paths;
}

Destination DestinationOf(const QString& typeName, bool toWebEmulator)
{
    using namespace FileTypes1;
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
    if (isType(typeName, FileTypes1::LFILE())) {
        route.boardType = 2;
    } else if (beginsWith(text, kQuestBasic)) {
        route = {3, QuestForm::Basic, afterFirstLine(text), 0};
    } else if (beginsWith(text, kQuestJourney)) {
        route = {3, QuestForm::Journey, questBasic(journeyHex(text)), 1};
    } else if (beginsWith(text, kQuestHex)) {
        route = {3, QuestForm::Hex, questBasic(afterFirstLine(text)), 2};
    }
    return route;
}

QString FileTitle(const QString& path, qint64 number)
{
    return QFileInfo(path).fileName() + QStringLiteral(" (%1)").arg(number);
}

QString UntitledTitle(qint64 number)
{
    return Localize::kUntitled() + QStringLiteral("%1 (%2)").arg(number, 2, 10, QLatin1Char('0')).arg(number);
}

bool IsMemoryImageName(const QString& path)
{
    const QString name = RegModule::AsciiFolded(QFileInfo(path).fileName());
    return name.endsWith(QLatin1String(".bas")) || name.endsWith(QLatin1String(".bin"));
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
    request.hasText = true;
    request.text = route.text;
    if (request.text.endsWith(QLatin1Char('\n')))
        request.text.chop(1);
    request.memorySaveType = !look.basIsText && IsMemoryImageName(path);
    request.questView = route.questView;
    return request;
}

} // namespace FileRoute
