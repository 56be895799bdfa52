#include "machinecode/assemblyconversion.h"

#include "machinecode/base16loader.h"
#include "machinecode/handassembleclass.h"
#include "machinecode/latteasm.h"
#include "machinecode/pokeprogram.h"

#include <QCoreApplication>

namespace AssemblyConversion {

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
    QString program;
    if (options.address > 0) {
        program = PokeProgram::Poke(bytes, options);
    } else if (options.address == 0) {
        const PokeProgram::LetProgram let = PokeProgram::Let(words, comments, options);
        program = let.text;
        if (!let.error.isEmpty())
            result.report += let.error + QStringLiteral("\r\n");
    } else {
        result.report += QCoreApplication::translate("AssemblyConversion",
                                                     "The start address is below 0: no program is made.")
                         + QStringLiteral("\r\n");
    }

    if (target == B2PModule::kIchigoJam) {
        result.basic = program;
        result.base16 = Base16Loader::ConvBASE16({program, options.form, options.address, useRem}, loaderLineEnd);
    } else if (target == B2PModule::kIchigoLatte) {
        result.basic = LatteAsm::ConvertLatteAsm(program);
    }
    return result;
}

} // namespace AssemblyConversion
