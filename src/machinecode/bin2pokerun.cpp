/*
 * Turns C source into BASIC by running the compiler, objdump, objcopy and a Python script one
 * after another. MakeCode takes the source to a raw image laid out from address 0. Convert checks
 * the start address, obtains such code, checks it against that start and has the script write the
 * program lines for the result. Runner starts the tools, keeps the latest output for the next step
 * to read and appends commands and errors to one report. A step that fails ends the work there,
 * and the caller gets the report written so far.
 */
#include "machinecode/bin2pokerun.h"

#include "machinecode/base16loader.h"
#include "machinecode/boardmemory.h"
#include "machinecode/codestart.h"
#include "machinecode/entryfunction.h"
#include "machinecode/fixedaddresses.h"
#include "machinecode/latteasm.h"
#include "machinecode/linkfailure.h"
#include "machinecode/loadalignment.h"
#include "machinecode/objdumplisting.h"
#include "machinecode/pokeprogram.h"
#include "machinecode/programlimits.h"
#include "machinecode/sourcefunctions.h"
#include "services/atomicfile.h"
#include "services/filereader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace Bin2PokeRun {
namespace {

const QString kScript = QStringLiteral("bin2poke.py");

QString Tr(const char* text)
{
    // The lookup happens at each call, so a message follows the translator installed at that
    // moment.
    return QCoreApplication::translate("Bin2PokeRun", text);
}

// Given to both the compile and the link: gcc picks the variant of the C library and libgcc by
// these flags, so a link without them could take in code the processor cannot run.
const QStringList kTargetFlags{QStringLiteral("-mthumb"), QStringLiteral("-mcpu=cortex-m0"),
                               QStringLiteral("-mlittle-endian")};

// A tool's file name, and the Debian package that the report names when the file is not found.
struct ToolName {
    const char* program;
    const char* package;
};
const ToolName kGcc{"arm-none-eabi-gcc", "gcc-arm-none-eabi (with binutils-arm-none-eabi and libnewlib-arm-none-eabi)"};
const ToolName kObjcopy{"arm-none-eabi-objcopy", "binutils-arm-none-eabi"};
const ToolName kObjdump{"arm-none-eabi-objdump", "binutils-arm-none-eabi"};
const ToolName kPython{"python3", "python3"};

// Runs tools one at a time for one piece of work. It writes into the report of its creator, which
// must outlive it, so whatever was logged is already there when the creator returns early.
class Runner {
public:
    Runner(QString& report, const QString& lineEnd, int timeoutMs)
        : mReport(report), mLineEnd(lineEnd), mTimeoutMs(timeoutMs)
    {
    }

    // The program's path in folder (or on PATH when folder is empty); empty,
    // with the reason in the report, when it is not there.
    QString Locate(const ToolName& tool, const QString& folder)
    {
        const QString name = QLatin1String(tool.program);
        QString path;
        if (folder.isEmpty()) {
            path = QStandardPaths::findExecutable(name);
        } else {
            // A folder that is set is the sole place searched: a tool missing there is reported,
            // not taken from PATH instead.
            const QFileInfo info(QDir(folder).filePath(name));
            if (info.isFile() && info.isExecutable())
                path = info.absoluteFilePath();
        }
        if (path.isEmpty()) {
            const QString where = folder.isEmpty() ? Tr("on this computer") : Tr("in %1").arg(folder);
            mReport += QStringLiteral("Error... ")
                       + Tr("%1 is not found %2: install the Debian package %3, or choose its folder in "
                            "Preferences (Utilities).")
                             .arg(name, where, QLatin1String(tool.package))
                       + mLineEnd;
        }
        return path;
    }

    // What a tool prints: messages (warnings, on success too) for the
    // report, or a listing for the conversion to read.
    enum class Prints { Messages, Listing };

    // Runs one tool to its end and returns true only for a normal exit with code 0. On false the
    // reason is already in the report, so callers just return.
    bool Run(const QString& program, const QStringList& arguments, Prints prints = Prints::Messages)
    {
        // Logged before the start, so that a tool that cannot start or hangs still shows its
        // command above the error.
        mReport += QLatin1Char('>') + Rendering(program, arguments) + mLineEnd;
        // Emptied first, so that after a failed start or a timeout Output() does not give the
        // previous tool's text; MakeCode relies on this when a link fails.
        mOutput.clear();
        QProcess process;
        // Errors and normal output arrive as one text in the order written, so a compiler's
        // messages reach the report whichever channel it uses.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // The time limit counts afresh for the start and for the finish.
        if (!process.waitForStarted(mTimeoutMs)) {
            Fail(Tr("%1 could not be started: %2").arg(QFileInfo(program).fileName(), process.errorString()));
            return false;
        }
        if (!process.waitForFinished(mTimeoutMs)) {
            process.kill();
            // Waits without limit for the killed process to end, so that it no longer uses the
            // work folder when the caller removes it.
            process.waitForFinished(-1);
            Fail(Tr("%1 did not finish within %2 s and was stopped.")
                     .arg(QFileInfo(program).fileName())
                     .arg(mTimeoutMs / 1000));
            return false;
        }
        mOutput = QString::fromLocal8Bit(process.readAll());
        if (process.exitStatus() != QProcess::NormalExit) {
            Fail(Tr("%1 stopped unexpectedly.").arg(QFileInfo(program).fileName()) + mOutput);
            return false;
        }
        // A tool that ran but failed shows its code and its text: exit code 1 with the output "x"
        // gives "Error...1:x".
        if (process.exitCode() != 0) {
            mReport += QStringLiteral("Error...") + QString::number(process.exitCode()) + QLatin1Char(':') + mOutput
                       + mLineEnd;
            return false;
        }
        // A listing stays out of the report and is read through Output(); messages are trimmed, so
        // a silent tool adds no blank line.
        if (prints == Prints::Messages)
            Note(mOutput.trimmed());
        return true;
    }

    void Fail(const QString& why) { mReport += QStringLiteral("Error... ") + why + mLineEnd; }
    // A warning line, when there is one.
    void Note(const QString& warning)
    {
        if (!warning.isEmpty())
            mReport += warning + mLineEnd;
    }
    // The text of the latest Run only: what is needed from it must be taken before the next Run.
    const QString& Output() const { return mOutput; }

private:
    QString& mReport;
    QString mLineEnd;
    int mTimeoutMs;
    QString mOutput;
};

// The names an object file uses that another file is to define.
QStringList UsedNotDefined(const QList<ObjdumpListing::Symbol>& symbols)
{
    QStringList names;
    for (const ObjdumpListing::Symbol& symbol : symbols) {
        // objdump gives *UND* as the section of a symbol that the file refers to but does not
        // define.
        if (symbol.section == QLatin1String("*UND*"))
            names.append(symbol.name);
    }
    return names;
}

// The word the script's -o option takes for a notation; a value other than bin or dec counts as
// hex.
QString FormName(int form)
{
    switch (form) {
    case B2PModule::kBin: return QStringLiteral("bin");
    case B2PModule::kDec: return QStringLiteral("dec");
    default: return QStringLiteral("hex");
    }
}

} // namespace

bool HasBin2Poke(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(kScript)).isFile();
}

// For reading only: Run hands the tool the argument list itself, so the quoting here has no effect
// on what is executed. The arguments -o and my file show as -o "my file", an empty argument shows
// as "", and a quote inside an argument gets a backslash.
QString Rendering(const QString& program, const QStringList& arguments)
{
    QStringList parts;
    for (const QString& part : QStringList{program} + arguments) {
        if (part.isEmpty() || part.contains(QLatin1Char(' ')) || part.contains(QLatin1Char('"')))
            parts.append(QLatin1Char('"') + QString(part).replace(QLatin1Char('"'), QLatin1String("\\\""))
                         + QLatin1Char('"'));
        else
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

// Works in a fixed order: compile, read the object, choose the entry function, write the linker
// script, raise alignments, link, check the linked file, extract the image. Each step uses files
// or listings of the ones before it.
Code MakeCode(const QString& source, const Tools& tools, const QString& lineEnd)
{
    Code code;
    Runner runner(code.report, lineEnd, tools.timeoutMs);
    const QString gcc = runner.Locate(kGcc, tools.armNoneFolder);
    // Each search runs only if the one before succeeded, so the report names just the first
    // missing tool, and an empty python path at the end stands for any of the four.
    const QString objdump = gcc.isEmpty() ? QString() : runner.Locate(kObjdump, tools.armNoneFolder);
    const QString objcopy = objdump.isEmpty() ? QString() : runner.Locate(kObjcopy, tools.armNoneFolder);
    code.python = objcopy.isEmpty() ? QString() : runner.Locate(kPython, tools.pythonFolder);
    if (code.python.isEmpty())
        return code;

    // Removed with its contents when the function returns, on each path; the image therefore
    // leaves as bytes in code, not as a file.
    QTemporaryDir work;
    if (!work.isValid()) {
        runner.Fail(Tr("No folder for the work files: %1").arg(work.errorString()));
        return code;
    }
    const QString stamp = QString::number(QDateTime::currentSecsSinceEpoch());
    // The work files share one stem and differ in extension, so a later step finds an earlier
    // one's file by its extension alone. The folder, not the time stamp, keeps two runs apart.
    auto file = [&](const char* extension) { return work.filePath(stamp + QLatin1String(extension)); };
    QString error;
    if (!AtomicFile::Write(file(".c"), source.toUtf8(), {}, &error)) {
        runner.Fail(error);
        return code;
    }

    // Each function and each piece of data in a section of its own, so that
    // the one USR runs can be placed first and the link can leave out what
    // the code does not reach; static and static inline functions that
    // nothing calls are made all the same, so that a usr among them can be
    // placed. Loops stay loops, and switches jumps, rather than calls of
    // memset or memcpy and tables of fixed addresses. The compiler's list of
    // the source's functions names those it made no code for.
    if (!runner.Run(gcc, QStringList{QStringLiteral("-c")} + kTargetFlags
                             + QStringList{QStringLiteral("-mno-unaligned-access"), QStringLiteral("-Os"),
                                           QStringLiteral("-ffunction-sections"), QStringLiteral("-fdata-sections"),
                                           QStringLiteral("-fkeep-static-functions"),
                                           QStringLiteral("-fkeep-inline-functions"),
                                           QStringLiteral("-fno-tree-loop-distribute-patterns"),
                                           QStringLiteral("-fno-tree-switch-conversion"), QStringLiteral("-aux-info"),
                                           file(".aux"), QStringLiteral("-o"), file(".o"), file(".c")}))
        return code;
    const QList<SourceFunctions::Function> functions =
        SourceFunctions::Read(QString::fromLocal8Bit(FileReader::ReadWhole(file(".aux")).bytes), file(".c"));
    // Asks for section headers, symbols, disassembly and relocations in one listing, which the
    // symbol and alignment readers below share.
    if (!runner.Run(objdump,
                    {QStringLiteral("-h"), QStringLiteral("-t"), QStringLiteral("-d"), QStringLiteral("-r"), file(".o")},
                    Runner::Prints::Listing))
        return code;
    // Kept beyond the link: if that fails, these symbols tell which names the source used without
    // defining them.
    const QList<ObjdumpListing::Symbol> objectSymbols = ObjdumpListing::Symbols(runner.Output());
    const LoadAlignment::Sections underaligned = LoadAlignment::Underaligned(runner.Output());
    // Decides which section goes first in the link. The compiler's function list goes in with the
    // symbols, since a function without code has no symbol to find it by.
    const EntryFunction::Choice entry = EntryFunction::Choose(objectSymbols, functions);
    if (!entry.refusal.isEmpty()) {
        runner.Fail(entry.refusal);
        return code;
    }
    if (!AtomicFile::Write(file(".ld"), EntryFunction::LinkerScript(entry.section), {}, &error)) {
        runner.Fail(error);
        return code;
    }
    // Must come before the link, which places sections by the alignment recorded in the object.
    // objcopy is given one file and so rewrites it in place.
    if (!underaligned.names.isEmpty()) {
        runner.Note(underaligned.note);
        QStringList arguments;
        for (const QString& section : underaligned.names)
            arguments << QStringLiteral("--set-section-alignment")
                      << section + QLatin1Char('=') + QString::number(CodeStart::kWordAlignment);
        if (!runner.Run(objcopy, arguments << file(".o")))
            return code;
    }
    // The C library gives what the compiler may still call (memset, memcpy,
    // memmove, memcmp) and libgcc the arithmetic the processor lacks
    // (division, 64-bit shifts and products). The relocations stay in the
    // linked file, for the check of fixed addresses on what the link kept,
    // the libraries' code included.
    if (!runner.Run(gcc, kTargetFlags
                             + QStringList{QStringLiteral("-nostdlib"), QStringLiteral("-nostartfiles"),
                                           QStringLiteral("-T"), file(".ld"), QStringLiteral("-Wl,-e,0"),
                                           QStringLiteral("-Wl,--gc-sections"), QStringLiteral("-Wl,--emit-relocs"),
                                           QStringLiteral("-o"), file(".elf"), file(".o"),
                                           QStringLiteral("-Wl,--start-group"), QStringLiteral("-lc"),
                                           QStringLiteral("-lgcc"), QStringLiteral("-Wl,--end-group")})) {
        // Empty when the linker never started or was stopped at the time limit; then there is no
        // linker text to explain and Run's own error line stands.
        if (!runner.Output().isEmpty())
            runner.Note(LinkFailure::Explain(runner.Output(), UsedNotDefined(objectSymbols), functions));
        return code;
    }
    if (!runner.Run(objdump,
                    {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("-h"), QStringLiteral("-d"),
                     file(".elf")},
                    Runner::Prints::Listing))
        return code;
    const QList<ObjdumpListing::Symbol> linkedSymbols = ObjdumpListing::Symbols(runner.Output());
    // Assembly written by hand may read any word of the stack.
    static const QRegularExpression assembly(QStringLiteral("\\b(?:__asm__|__asm|asm)\\b"));
    // Looks for the word in the plain text of the source, so asm counts wherever it stands, while
    // a longer name such as asmx does not.
    const CodeAlignment::Need start = CodeAlignment::Of(runner.Output(), source.contains(assembly));
    // Checked on the linked file, as only the link settles where the entry function lies. Fixed
    // addresses are looked at only if the placement is accepted, so one reason is given.
    QString refusal = EntryFunction::PlacementRefusal(linkedSymbols, entry);
    if (refusal.isEmpty())
        refusal = FixedAddresses::Refusal(linkedSymbols, ObjdumpListing::LoadedRelocations(runner.Output()));
    if (!refusal.isEmpty()) {
        runner.Fail(refusal);
        return code;
    }
    // The binary format drops headers, symbols and relocations and leaves the bytes to be loaded,
    // which is why the checks on the linked file come first.
    if (!runner.Run(objcopy, {QStringLiteral("-O"), QStringLiteral("binary"), file(".elf"), file(".bin")}))
        return code;
    const FileReader::WholeFile image = FileReader::ReadWhole(file(".bin"));
    if (!image.isRead()) {
        runner.Fail(Tr("objcopy wrote no image: %1").arg(image.error));
        return code;
    }
    code.image = image.bytes;
    code.start = start;
    // Set last, so that code from any earlier return counts as not made while its report still
    // says why.
    code.made = true;
    return code;
}

namespace {

// The conversion of the code that make gives, made only when the start
// address leaves room for code.
Outcome Convert(const std::function<Code()>& make, const B2PModule::OptionTexts& texts, bool useRem, int target,
                const Tools& tools, const QString& lineEnd)
{
    // Starts as Failed, so each early return below reports a failure without setting the status;
    // only the last step changes it to Converted.
    Outcome outcome;
    if (!HasBin2Poke(tools.bin2pokeFolder)) {
        outcome.status = Status::NoBin2Poke;
        return outcome;
    }
    // The runner and the lines added directly go to the same string, which keeps the log in the
    // order of the work.
    QString& report = outcome.result.report;
    Runner runner(report, lineEnd, tools.timeoutMs);
    const B2PModule::Options options = B2PModule::ReadOptions(texts, target);
    const bool jam = target != B2PModule::kIchigoLatte;
    if (jam)
        runner.Note(B2PModule::AddressNote(texts.address));
    if (options.address < 0) {
        runner.Fail(Tr("The start address is below 0: no program is made."));
        return outcome;
    }
    // Whether the code can run from the start waits for the code: its size
    // and the alignment the link lays it out for.
    if (jam && options.address > 0) {
        // A count of 0 tests the start alone, as the size is not known yet. Address 0 is left out
        // because it selects the LET form, which has no start address of its own.
        if (const QString outside = BoardMemory::Refusal(options.address, 0); !outside.isEmpty()) {
            runner.Fail(outside);
            return outcome;
        }
    }
    // Called only now, so a start that is refused costs no compiler run.
    const Code code = make();
    // Taken over before the test of made, so that compiler and linker errors reach the user when
    // there is no code.
    report += code.report;
    if (!code.made)
        return outcome;
    const qint64 size = code.image.size();
    if (jam && options.address > 0) {
        // The link laid the code out from 0: code that reads where it lies
        // runs only from a start that keeps the alignment it was laid out for.
        if (const QString placement =
                CodeStart::PlacementRefusal(options.address, size, code.start.alignment, code.start.reliance);
            !placement.isEmpty()) {
            runner.Fail(placement);
            return outcome;
        }
        // These three only warn: the conversion goes on, and an empty text adds no line.
        runner.Note(CodeAlignment::UnplacedNote(code.start, options.address));
        runner.Note(BoardMemory::Overrun(options.address, size));
        runner.Note(BoardMemory::BoardWrites(options.address, size));
    }

    // The image is written out afresh because MakeCode's own folder is gone by now, and code made
    // before a call brings only its bytes.
    QTemporaryDir work;
    if (!work.isValid()) {
        runner.Fail(Tr("No folder for the work files: %1").arg(work.errorString()));
        return outcome;
    }
    const QString stamp = QString::number(QDateTime::currentSecsSinceEpoch());
    auto file = [&](const char* extension) { return work.filePath(stamp + QLatin1String(extension)); };
    QString error;
    if (!AtomicFile::Write(file(".bin"), code.image, {}, &error)) {
        runner.Fail(error);
        return outcome;
    }
    // Hex with a 0x prefix for the script, so 1792 becomes 0x700; 0 stays a plain 0.
    const QString address = options.address == 0
                                ? QStringLiteral("0")
                                : QStringLiteral("0x") + QString::number(options.address, 16).toUpper();
    if (!runner.Run(code.python, {QDir(tools.bin2pokeFolder).filePath(kScript), QStringLiteral("-a"), address,
                                  QStringLiteral("-s"), QString::number(options.lineNumber), QStringLiteral("-d"),
                                  QString::number(options.step), QStringLiteral("-o"), FormName(options.form),
                                  QStringLiteral("-c"), QString::number(options.perLine), file(".bin"),
                                  file(".bas")}))
        return outcome;

    const FileReader::WholeFile program = FileReader::ReadWhole(file(".bas"));
    if (!program.isRead()) {
        runner.Fail(Tr("bin2poke wrote no program: %1").arg(program.error));
        return outcome;
    }
    const QString text = QString::fromLatin1(program.bytes);
    // Only IchigoJam gets a BASE16 loader and the checks of program limits; for the other target
    // the script's text is converted and base16 stays empty.
    if (jam) {
        if (options.address > 0)
            runner.Note(PokeProgram::OverwrittenLines(text, options.address, size));
        outcome.result.basic = text;
        // A refused loader still fills base16, with the reason as its text, and does not fail the
        // conversion. The limits are reported only for a real loader, as a reason is no program to
        // measure.
        const Base16Loader::Loader loader = Base16Loader::Build({text, options.form, options.address, useRem}, lineEnd);
        outcome.result.base16 = loader.text;
        report += ProgramLimits::Report(Tr("The BASIC program"), text, lineEnd);
        if (!loader.refused)
            report += ProgramLimits::Report(Tr("The BASE16 loader"), loader.text, lineEnd);
    } else {
        outcome.result.basic = LatteAsm::ConvertLatteAsm(text);
    }
    outcome.status = Status::Converted;
    return outcome;
}

} // namespace

Outcome ConvertBin2Poke(const QString& source, const B2PModule::OptionTexts& texts, bool useRem, int target,
                        const Tools& tools, const QString& lineEnd)
{
    // The lambda holds references to the arguments, which is sound because Convert calls it before
    // returning.
    return Convert([&] { return MakeCode(source, tools, lineEnd); }, texts, useRem, target, tools, lineEnd);
}

Outcome ConvertBin2Poke(const Code& code, const B2PModule::OptionTexts& texts, bool useRem, int target,
                        const Tools& tools, const QString& lineEnd)
{
    // Hands over a copy of the finished code, so no compiler runs and its report is repeated in
    // each outcome.
    return Convert([&] { return code; }, texts, useRem, target, tools, lineEnd);
}

} // namespace Bin2PokeRun
