#include "machinecode/loadalignment.h"

#include "machinecode/codestart.h"
#include "machinecode/objdumplisting.h"

#include <QCoreApplication>

namespace LoadAlignment {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("LoadAlignment", text);
}

} // namespace

Sections Underaligned(const QString& objectListing)
{
    const QMap<QString, qint64> alignments = ObjdumpListing::SectionAlignments(objectListing);
    Sections found;
    QStringList said;
    QString name;
    QStringList instructions;
    const auto say = [&] {
        if (!instructions.isEmpty())
            said.append(Tr("%1 loads relative to the program counter (%2) in a section laid out for a start on a "
                           "multiple of %3 bytes.")
                            .arg(name, instructions.join(QStringLiteral("; ")))
                            .arg(alignments.value(found.names.last(), 1)));
        instructions.clear();
    };
    for (const ObjdumpListing::PcRelativeLoad& load : ObjdumpListing::PcRelativeLoads(objectListing)) {
        if (alignments.value(load.section, 1) >= CodeStart::kWordAlignment)
            continue;
        if (found.names.isEmpty() || found.names.last() != load.section) {
            say();
            found.names.append(load.section);
            name = load.function.isEmpty() ? load.section : load.function;
        }
        if (!instructions.contains(load.instruction))
            instructions.append(load.instruction);
    }
    say();
    if (!said.isEmpty())
        found.note = said.join(QLatin1Char(' ')) + QLatin1Char(' ')
                     + Tr("Such a load reads from the word boundary at or below it: the link puts the code on a "
                          "word boundary, and it runs only from a multiple of 4 bytes.");
    return found;
}

} // namespace LoadAlignment
