/*
 * Supplies the rows of the option lists and rewrites the text of the option field. A row is an
 * option, a colon and its help; Pick cuts at the first colon, so the option itself must not
 * contain one. Pick and ForLpcFirmware both finish with Tidy, which takes care of blanks left over
 * from joining and removing. Nothing is stored here: results depend on the arguments alone.
 */
#include "firmware/ispoptions.h"

namespace IspOptions {

namespace {
// The double quotes belong to the option text: they keep the sequence together as one word when
// the field is split.
const QString kAutomatic = QStringLiteral("-i \"dtr&&-rts,-dtr,\"");
} // namespace

// Equals the option part of the first firmware row, so picking that row brings the field back to
// this preset.
QString RiscVFirmOptions() { return QStringLiteral("-g 0 -e 112"); }

QStringList Lpc21ispRows()
{
    return {
        QStringLiteral("-bin: for uploading binary file"),
        QStringLiteral("-hex: for uploading file in intel hex format (default)"),
        QStringLiteral("-term: for starting terminal after upload"),
        QStringLiteral("-termonly: for starting terminal without an upload"),
        QStringLiteral("-localecho: for local echo in terminal"),
        QStringLiteral("-detectonly: detect only used LPC chiptype (NXPARM only)"),
        QStringLiteral("-debug0: for no debug"),
        QStringLiteral("-debug3: for progress info only"),
        QStringLiteral("-debug5: for full debug"),
        QStringLiteral("-donotstart: do not start MCU after download"),
        QStringLiteral("-try<n>: try n times to synchronise"),
        QStringLiteral("-wipe: Erase entire device before upload"),
        QStringLiteral("-control: for controlling RS232 lines for easier booting (Reset = DTR, EnableBootLoader = RTS)"),
        QStringLiteral("-boothold: hold EnableBootLoader asserted throughout sequence"),
        QStringLiteral("-controlswap: swap RS232 control lines (Reset = RTS, EnableBootLoader = DTR)"),
        QStringLiteral("-controlinv: Invert state of RTS & DTR (0=true/assert/set, 1=false/deassert/clear)."),
        QStringLiteral("-verify: Verify the data in Flash after every writes to sector. To detect errors in writing to Flash ROM"),
        QStringLiteral("-logfile:  for enabling logging of terminal output to lpc21isp.log"),
        QStringLiteral("-halfduplex: use halfduplex serial communication (i.e. with K-Line)"),
        QStringLiteral("-writedelay: Add delay after serial port writes (for compatibility)"),
        QStringLiteral("-ADARM: for downloading to an Analog Devices ARM microcontroller ADUC70xx"),
        QStringLiteral("-NXPARM: for downloading to a chip of NXP LPC family (default)"),
    };
}

QStringList Stm32flashStartRows()
{
    return {QStringLiteral("-g 0 -e 112: Write firm manually."),
            kAutomatic + QStringLiteral(" -g 0 -e 112: Write firm automatically")};
}

QStringList Stm32flashFirmRows()
{
    return {QStringLiteral("-g 0 -e 112: Write firm manually"),
            kAutomatic + QStringLiteral(" -g 0 -e 112: Write firm automatically")};
}

// The first row has nothing before its colon, so picking it empties the field; the second leaves
// just the automatic sequence.
QStringList Stm32flashBlockRows()
{
    return {QStringLiteral(": Read/Write firm manually"), kAutomatic + QStringLiteral(": Read/Write firm automatically")};
}

QString Tidy(const QString& options)
{
    QString joined;
    joined.reserve(options.size());
    for (qsizetype i = 0; i < options.size(); ++i) {
        joined += options.at(i);
        // Skips the second blank of a pair without looking further: four blanks become two. Blanks
        // inside quotes are reduced as well.
        if (options.at(i) == u' ' && i + 1 < options.size() && options.at(i + 1) == u' ')
            ++i;
    }
    return joined.trimmed();
}

// For member 0, "-debug3" and the row "-bin: for uploading binary file" give "-debug3 -bin".
// Nothing looks for duplicates, so picking a row twice puts its option in twice. A row without a
// colon is used whole.
QString Pick(const QString& current, const QString& rowText, int member)
{
    const qsizetype colon = rowText.indexOf(u':');
    const QString option = colon < 0 ? rowText : rowText.left(colon);
    return Tidy(member == 0 ? current + u' ' + option : option);
}

std::optional<QString> ForLpcFirmware(const QString& options, const QString& fileName)
{
    const QString ending = fileName.right(4);
    QString adjusted = options;
    if (ending.compare(QLatin1String(".bin"), Qt::CaseInsensitive) == 0) {
        // Works on the text, not on words. For a .bin file "-hex -debug3" turns into " -debug3",
        // then " -debug3 -bin", and Tidy drops the leading blank.
        adjusted.remove(QLatin1String("-hex"), Qt::CaseInsensitive);
        if (!adjusted.contains(QLatin1String("-bin"), Qt::CaseInsensitive))
            adjusted += QLatin1String(" -bin");
    } else if (ending.compare(QLatin1String(".hex"), Qt::CaseInsensitive) == 0) {
        // No "-hex" is added, since the tool's rows give that format as the default.
        adjusted.remove(QLatin1String("-bin"), Qt::CaseInsensitive);
    } else {
        return std::nullopt;
    }
    return Tidy(adjusted);
}

} // namespace IspOptions
