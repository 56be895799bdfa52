/*
 * Builds two command sequences for the board, each of which collects the answer to one command in
 * a byte array and hands it to a receiver at the end. The check made by Recorded and the closing
 * callback share that array: the check fills it, and the callback passes it on only when the
 * sequence reports that it is done. Otherwise the receiver is told of the failure.
 */
#include "terminal/boardrecording.h"

#include "boardtext/boardbreak.h"
#include "terminal/boardsequence.h"
#include "terminal/terminalcore.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kBetweenCommandsMs = 10;
constexpr int kLargestPatternByte = 255;

using Verdict = BoardSequence::Verdict;

// Waits for the command's whole answer and keeps its lines; accept decides
// whether they are what was asked for.
BoardSequence::Check Recorded(const QByteArray& command, std::shared_ptr<QByteArray> record,
                              bool (*accept)(const QByteArray&))
{
    // The command is held by value and the record by shared pointer, since the check runs after
    // the builder has returned.
    return [command, record, accept](const BoardAnswer& answer) {
        const std::optional<QByteArray> answered = answer.answerTo(command);
        const std::optional<QByteArray> lines = answered ? BoardAnswer::LinesBeforeEnd(*answered) : std::nullopt;
        // Without an end to the answer nothing is stored, so a partial answer never reaches the
        // record.
        if (!lines)
            return Verdict::Wait;
        *record = *lines;
        return accept(*lines) ? Verdict::Go : Verdict::Refused;
    };
}

bool AnyLines(const QByteArray&)
{
    return true;
}

bool IsPatternLine(const QByteArray& line)
{
    bool number = false;
    const int value = line.toInt(&number);
    // Refusing signs also rules out negative values, so only the upper bound is compared: "255"
    // passes, "256", "-1" and an empty line fail.
    return number && !line.startsWith('+') && !line.startsWith('-') && value <= kLargestPatternByte;
}

} // namespace

namespace BoardRecording {

bool IsCharData(const QByteArray& lines)
{
    if (!lines.endsWith('\n'))
        return false;
    // The last LF goes first, as split would otherwise add an empty value: "1\n2\n" would give
    // three values, not two.
    const QList<QByteArray> values = lines.chopped(1).split('\n');
    return values.size() == kCharDataBytes && std::all_of(values.begin(), values.end(), IsPatternLine);
}

QString IncompleteCharDataMessage()
{
    return QCoreApplication::translate("BoardRecording", "The board's character patterns came back incomplete.");
}

BoardSequence* NewRomListSequence(TerminalCore& core, ReceiverRef<SlotListReceiver> target)
{
    auto* sequence = new BoardSequence(core);
    auto record = std::make_shared<QByteArray>();
    sequence->typeHidden(BoardBreak::kBreakLines).pause(kBetweenCommandsMs)
        .typeEndedCommand("VIDEO0")
        .typeEndedCommand("CLS")
        .recordOnly()
        .typeHidden(kFilesCommand + '\n')
        .await(Recorded(kFilesCommand, record, AnyLines))
        .restoreWith("VIDEO1\n")
        .atEnd([target, record](bool done) {
            // The receiver is looked up only now; when it is null, the result is dropped.
            SlotListReceiver* receiver = target.get();
            if (receiver && done)
                receiver->FinishSearchROM(*record);
            else if (receiver)
                receiver->SearchROMFailed();
        });
    return sequence;
}

BoardSequence* NewCharExportSequence(TerminalCore& core, ReceiverRef<CharExportReceiver> target)
{
    auto* sequence = new BoardSequence(core);
    auto record = std::make_shared<QByteArray>();
    sequence->typeHidden(BoardBreak::kBreakLines)
        .typeEndedCommand("VIDEO0")
        .recordOnly()
        .typeHidden(kExportCommand + '\n')
        .await(Recorded(kExportCommand, record, IsCharData), IncompleteCharDataMessage())
        .restoreWith("CLS\nVIDEO1\n")
        .atEnd([target, record](bool done) {
            CharExportReceiver* receiver = target.get();
            if (receiver && done)
                receiver->ReceiveCharData(*record);
            else if (receiver)
                receiver->CharDataNotReceived();
        });
    return sequence;
}

} // namespace BoardRecording
