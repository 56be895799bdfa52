#include "machinecode/assemblyconversion.h"

#include "machinecode/base16loader.h"
#include "machinecode/boardmemory.h"
#include "machinecode/codestart.h"
#include "machinecode/handassembleclass.h"
#include "machinecode/latteasm.h"
#include "machinecode/pokeprogram.h"
#include "machinecode/programlimits.h"
#include "machinecode/wordboundaries.h"

#include <QCoreApplication>

namespace AssemblyConversion {
namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString Tr(const char* text)
{
    return QCoreApplication::translate("AssemblyConversion", text);
}

// Adds a message, when there is one, as a line of the report.
void Note(QString& report, const QString& message)
{
    if (!message.isEmpty())
        report += message + kCRLF;
}

} // namespace

B2PResult ConvertAssemble(const QString& source, const B2PModule::OptionTexts& texts, bool useRem, int target,
                          const QString& loaderLineEnd)
{
    const HandAssembleClass assembled(source);
    B2PResult result;
    result.report = assembled.err;

    QByteArray bytes;
    QList<quint16> words;
    QStringList comments;
    for (const HandAssembleClass::Row& row : assembled.rows) {
        const quint16 word = quint16(row.bits.toUInt(nullptr, 2));
        bytes.append(char(word & 0xFF));
        bytes.append(char(word >> 8));
        words.append(word);
        comments.append(assembled.hac[size_t(row.line)].orgdata);
    }

    const B2PModule::Options options = B2PModule::ReadOptions(texts, target);
    const bool jam = target == B2PModule::kIchigoJam;
    if (jam)
        Note(result.report, B2PModule::AddressNote(texts.address));
    if (jam && bytes.isEmpty())
        Note(result.report, Tr("The source gives no machine code: no program and no loader are made."));
    // Code the board's memory cannot hold, or that cannot run from its start,
    // makes neither program nor loader. The notation has no load relative to
    // the program counter: its code runs from any even address, and what it
    // reads as words is named where it lies off a word boundary.
    const QString refusal = jam && options.address > 0
        ? CodeStart::PlacementRefusal(options.address, bytes.size(), CodeStart::kInstructionAlignment)
        : QString();
    const QList<WordBoundaries::Need> needs = WordBoundaries::Needs(assembled);
    QString program;
    if (!refusal.isEmpty()) {
        Note(result.report, refusal + QLatin1Char(' ') + Tr("No program is made."));
    } else if (options.address > 0) {
        program = PokeProgram::Poke(bytes, options);
        if (jam) {
            Note(result.report, BoardMemory::Overrun(options.address, bytes.size()));
            Note(result.report, BoardMemory::BoardWrites(options.address, bytes.size()));
            Note(result.report, PokeProgram::OverwrittenLines(program, options.address, bytes.size()));
            result.report += WordBoundaries::Report(needs, options.address, bytes.size(), true, kCRLF);
        }
    } else if (options.address == 0) {
        const PokeProgram::LetProgram let = PokeProgram::Let(words, comments, options);
        program = let.text;
        Note(result.report, let.error);
        // USR runs the words from the array's first element.
        if (jam && !program.isEmpty())
            result.report += WordBoundaries::Report(needs, Base16Loader::kArrayAddress, bytes.size(), false, kCRLF);
    } else {
        Note(result.report, Tr("The start address is below 0: no program is made."));
    }

    if (jam && !refusal.isEmpty()) {
        result.base16 = refusal + loaderLineEnd;
    } else if (jam) {
        result.basic = program;
        const Base16Loader::Loader loader = Base16Loader::Build({program, options.form, options.address, useRem},
                                                                loaderLineEnd);
        result.base16 = loader.text;
        result.report += ProgramLimits::Report(Tr("The BASIC program"), program, kCRLF);
        if (!loader.refused)
            result.report += ProgramLimits::Report(Tr("The BASE16 loader"), loader.text, kCRLF);
    } else if (target == B2PModule::kIchigoLatte) {
        result.basic = LatteAsm::ConvertLatteAsm(program);
    }
    return result;
}

} // namespace AssemblyConversion
