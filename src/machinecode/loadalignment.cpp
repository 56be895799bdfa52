/*
 * Finds the sections of an object whose code reads the program counter although they are laid out
 * for less than a word boundary, and composes a note on them. Instructions are gathered section by
 * section in listing order, and a section's sentences are written once the next section begins or
 * the list ends. General explanations follow once, after the sections.
 */
#include "machinecode/loadalignment.h"

#include "machinecode/codestart.h"
#include "machinecode/objdumplisting.h"

#include <QCoreApplication>

namespace LoadAlignment {
namespace {

using Kind = ObjdumpListing::PcRelativeInstruction::Kind;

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
    QStringList loads;
    QStringList copies;
    bool anyLoad = false;
    bool anyCopy = false;
    // Takes the alignment from the last name in found.names, so it must run before the next
    // section is appended. On the first call both lists are empty and it adds nothing.
    const auto say = [&] {
        const qint64 alignment = found.names.isEmpty() ? 1 : alignments.value(found.names.last(), 1);
        if (!loads.isEmpty())
            said.append(Tr("%1 loads relative to the program counter (%2) in a section laid out for a start on a "
                           "multiple of %3 bytes.")
                            .arg(name, loads.join(QStringLiteral("; ")))
                            .arg(alignment));
        if (!copies.isEmpty())
            said.append(Tr("%1 copies the program counter into a register (%2) in a section laid out for a start "
                           "on a multiple of %3 bytes.")
                            .arg(name, copies.join(QStringLiteral("; ")))
                            .arg(alignment));
        loads.clear();
        copies.clear();
    };
    for (const ObjdumpListing::PcRelativeInstruction& read : ObjdumpListing::PcRelativeInstructions(objectListing)) {
        // A section with no header in the listing counts as aligned to 1 byte, so it is reported
        // rather than passed over.
        if (alignments.value(read.section, 1) >= CodeStart::kWordAlignment)
            continue;
        if (found.names.isEmpty() || found.names.last() != read.section) {
            say();
            found.names.append(read.section);
            name = read.function.isEmpty() ? read.section : read.function;
        }
        QStringList& instructions = read.kind == Kind::Load ? loads : copies;
        if (!instructions.contains(read.instruction))
            instructions.append(read.instruction);
        (read.kind == Kind::Load ? anyLoad : anyCopy) = true;
    }
    // The loop writes a section out only when another follows, so the last one is still waiting
    // here.
    say();
    // Each name appended above brings at least one instruction, so without sentences there are no
    // names either.
    if (said.isEmpty())
        return found;
    if (anyLoad)
        said.append(Tr("Such a load reads from the word boundary at or below it."));
    if (anyCopy)
        said.append(Tr("Such a copy depends on where the code lies: a word the code reads through it lies on a word "
                       "boundary only when the code starts on one, as it was laid out, and from elsewhere the load "
                       "faults and the board stops."));
    said.append(Tr("The link puts the code on a word boundary, and it runs only from a multiple of 4 bytes."));
    found.note = said.join(QLatin1Char(' '));
    return found;
}

} // namespace LoadAlignment
