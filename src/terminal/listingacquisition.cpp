#include "terminal/listingacquisition.h"

#include "boardtext/boardbreak.h"
#include "boardtext/ijpkmodule.h"
#include "terminal/boardsequence.h"
#include "terminal/terminalcore.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kIchigoJam = 1;
constexpr int kIchigoLatte = 2;
constexpr int kIchigonQuest = 3;
constexpr int kLongestSlotDigits = 5;
constexpr int kBetweenCommandsMs = 10;
const QByteArray kFileError = QByteArrayLiteral("File error\n");
// LOAD goes once the board has ended CLS, whose OK is then never read as LOAD's.
const QByteArray kClearCommand = QByteArrayLiteral("CLS");

using Verdict = BoardSequence::Verdict;

// Display text of the board's bytes, as the terminal's text view shows them.
QString DisplayText(const QByteArray& bytes)
{
    return IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(bytes, true), true);
}

Verdict LoadAnswered(const BoardAnswer& answer, const QByteArray& load)
{
    const std::optional<QByteArray> answered = answer.answerTo(load);
    if (!answered)
        return Verdict::Wait;
    // An answer holding both marks counts as loaded.
    if (answered->contains(BoardAnswer::kEndMark))
        return Verdict::Go;
    return answered->contains(kFileError) ? Verdict::Refused : Verdict::Wait;
}

// The listing: the lines before the board's "OK", without a line end after the last.
std::optional<QByteArray> BasicListing(const BoardAnswer& answer)
{
    const std::optional<QByteArray> answered = answer.answerTo(ListingAcquisition::kListCommand);
    std::optional<QByteArray> lines = answered ? BoardAnswer::LinesBeforeEnd(*answered) : std::nullopt;
    if (lines && lines->endsWith('\n'))
        lines->chop(1);
    return lines;
}

// The file as the shell printed it: what follows the command's line end, up
// to the shell's prompt that ends the answer, less the line end of its last
// line. The file's own text may hold "lash>" anywhere, and a read may end
// right after it: the prompt is taken where it begins a line, or, printed
// after a last line without its line end, once the board has said nothing
// more for the answer time.
std::optional<QByteArray> LatteListing(const BoardAnswer& answer, const QByteArray& cat)
{
    const std::optional<QByteArray> answered = answer.answerTo(cat);
    if (!answered)
        return std::nullopt;
    qsizetype end = answered->size();
    while (end > 0 && answered->at(end - 1) == ' ')
        --end;
    if (!QByteArrayView(*answered).first(end).endsWith(ListingAcquisition::kLattePrompt))
        return std::nullopt;
    const qsizetype prompt = end - ListingAcquisition::kLattePrompt.size();
    if (answered->at(prompt - 1) != '\n' && !answer.acceptsWithoutEcho())
        return std::nullopt;
    // The answer starts with the echo's line end, which is not the file's.
    QByteArray file = answered->mid(1, prompt - 1);
    if (file.endsWith('\n'))
        file.chop(1);
    return file;
}

} // namespace

namespace ListingAcquisition {

bool IsSlotText(const QString& slot)
{
    if (slot == u".")
        return true;
    if (slot.isEmpty() || slot.size() > kLongestSlotDigits)
        return false;
    return std::all_of(slot.begin(), slot.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

QByteArray LoadCommand(const QString& slot)
{
    return "LOAD" + slot.toLatin1();
}

QByteArray LatteCommand(const QString& slot)
{
    return slot == u"." ? QByteArrayLiteral("cat .") : "cat @" + slot.toLatin1();
}

bool LoadsSlot(int boardType)
{
    return boardType == kIchigoJam || boardType == kIchigonQuest;
}

QString FileErrorMessage()
{
    return QCoreApplication::translate("ListingAcquisition", "File Error...");
}

BoardSequence* NewSequence(TerminalCore& core, const QString& slot, int boardType,
                           ReceiverRef<ListingReceiver> target)
{
    if (!IsSlotText(slot) || (boardType != kIchigoJam && boardType != kIchigoLatte && boardType != kIchigonQuest))
        return nullptr;
    auto* sequence = new BoardSequence(core);
    auto listing = std::make_shared<QByteArray>();
    const auto took = [listing](const std::optional<QByteArray>& found) {
        if (!found)
            return Verdict::Wait;
        *listing = *found;
        return Verdict::Go;
    };
    if (LoadsSlot(boardType)) {
        const QByteArray load = LoadCommand(slot);
        sequence->typeHidden(BoardBreak::kBreakStop).pause(kBetweenCommandsMs)
            .typeHidden(BoardBreak::kBreakToLastRow).pause(kBetweenCommandsMs)
            .typeEndedCommand(kClearCommand)
            .typePlain(QString::fromLatin1(load + '\n'))
            .await([load](const BoardAnswer& answer) { return LoadAnswered(answer, load); }, FileErrorMessage())
            .typePlain(QString::fromLatin1(kListCommand + '\n'))
            .await([took](const BoardAnswer& answer) { return took(BasicListing(answer)); });
    } else {
        const QByteArray cat = LatteCommand(slot);
        sequence->startOnEmptyLine(kIchigoLatte)
            .typePlain(QString::fromLatin1(cat + '\n'))
            .await([took, cat](const BoardAnswer& answer) { return took(LatteListing(answer, cat)); });
    }
    sequence->atEnd([target, listing, slot, boardType](bool done) {
        ListingReceiver* receiver = target.get();
        if (!receiver)
            return;
        if (done)
            receiver->ReceiveListing({DisplayText(*listing), slot, boardType});
        else
            receiver->ListingNotReceived();
    });
    return sequence;
}

} // namespace ListingAcquisition
