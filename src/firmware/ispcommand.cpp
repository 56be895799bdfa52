/*
 * Builds the argument list for lpc21isp or stm32flash, or gives the first problem found. Build
 * splits the option text, then hands the words to the function of the chosen tool, which runs the
 * shared port and baud checks before its own. The call is filled in after the last check, so a
 * result with an error carries an empty one. File and port go in as whole list entries and need no
 * quoting.
 */
#include "firmware/ispcommand.h"

#include "firmware/commandwords.h"
#include "firmware/ispselection.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace IspCommand {

namespace {

// The highest page the block reads and writes count down from.
constexpr int kTopPage = 126;

QString Tr(const char* text) { return QCoreApplication::translate("IspCommand", text); }

// Accepts one to nine digits without sign or inner blanks, so an accepted value fits a 32-bit int;
// callers trim the text first.
bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch();
}

QString CheckCommon(const IspCommandInput& input, const QString& baud)
{
    if (!input.device.startsWith(u'/'))
        return input.device.isEmpty() ? Tr("No serial port is chosen.")
                                      : Tr("The serial port %1 is not present.").arg(input.device);
    if (!IsWholeNumber(baud))
        return Tr("The baud rate \"%1\" is not a whole number.").arg(baud);
    return QString();
}

IspCommandResult Lpc21isp(const IspCommandInput& input, const QStringList& options)
{
    IspCommandResult result;
    const QString baud = input.baud.trimmed();
    const QString osc = input.osc.trimmed();
    result.error = CheckCommon(input, baud);
    // Checked only when the common checks passed, so that their message is not overwritten.
    if (result.error.isEmpty() && !IsWholeNumber(osc))
        result.error = Tr("The oscillator \"%1\" is not a whole number of kHz.").arg(osc);
    if (!result.ok())
        return result;
    result.call.program = input.tool;
    result.call.arguments = options;
    result.call.arguments << input.file << input.device << baud << osc;
    return result;
}

IspCommandResult Stm32flash(const IspCommandInput& input, const QStringList& options)
{
    IspCommandResult result;
    const QString baud = input.baud.trimmed();
    result.error = CheckCommon(input, baud);
    if (!result.ok())
        return result;
    QStringList args = options;
    const IspSelection::Mode mode = IspSelection::ModeOf(input.modeRow);
    // Without a file the line is still built, just without the file part.
    if (!input.file.isEmpty()) {
        if (mode == IspSelection::Mode::Firm) {
            args << QStringLiteral("-w") << input.file;
        } else {
            const int start = IspSelection::StartBlock(input.modeRow);
            // With 15 blocks, start 10 and count 5 just fit; count 6 makes 16 and is refused, the
            // message naming blocks 10 to 15.
            if (input.count < 1 || start + input.count > IspSelection::kBlocks) {
                result.error = Tr("Blocks %1 to %2 lie outside the board's %3 blocks.")
                                   .arg(start).arg(start + input.count - 1).arg(IspSelection::kBlocks);
                return result;
            }
            // Higher blocks lie on lower pages, so the start page is that of the last block: start
            // 3 and count 2 give 126 - 3 - 1 = 122. The lowest possible, when start and count add
            // up to 15, is 112.
            args << (mode == IspSelection::Mode::Read ? QStringLiteral("-r") : QStringLiteral("-w")) << input.file
                 << QStringLiteral("-s") << QString::number(kTopPage - start - (input.count - 1))
                 << QStringLiteral("-e") << QString::number(input.count);
        }
    }
    // 57600 is stm32flash's own default. The comparison is on the text, so "057600" would still be
    // passed with -b.
    if (baud != QLatin1String("0") && baud != QLatin1String("57600"))
        args << QStringLiteral("-b") << baud;
    args << input.device;
    result.call.program = input.tool;
    result.call.arguments = args;
    return result;
}

} // namespace

IspCommandResult Build(const IspCommandInput& input)
{
    const CommandWords::SplitResult options = CommandWords::Split(input.options);
    if (!options.ok()) {
        IspCommandResult result;
        result.error = Tr("Options: %1").arg(options.error);
        return result;
    }
    return input.riscV ? Stm32flash(input, options.words) : Lpc21isp(input, options.words);
}

} // namespace IspCommand
