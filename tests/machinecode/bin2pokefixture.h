#pragma once
// What the tests of the C road share: the window's first options, the
// shipped script, a conversion through the real tools and a view of the
// linked file they make.

#include "machinecode/b2pmodule.h"
#include "machinecode/bin2pokerun.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

namespace Bin2PokeFixture {

// The options the window opens with: POKE lines in hexadecimal from #700.
B2PModule::OptionTexts Initial();

// The tools found on this computer and the script this build ships.
Bin2PokeRun::Tools Shipped();

Bin2PokeRun::Outcome Convert(const QString& source, const B2PModule::OptionTexts& texts = Initial(),
                             const Bin2PokeRun::Tools& tools = Shipped(), int target = B2PModule::kIchigoJam);

// The command lines a report shows (its lines that begin with ">").
QStringList Commands(const QString& report);

// Writes an executable shell script of that name into folder.
bool WriteScript(const QString& folder, const QString& name, const QByteArray& body);

// The real arm-none-eabi tools behind scripts of their names, the objcopy one
// keeping a copy of the linked file it is given, so that a test can read the
// linked file's symbol table with the real nm.
class ToolsKeepingTheLinkedFile {
public:
    ToolsKeepingTheLinkedFile();
    bool ready() const { return mReady && mFolder.isValid(); }
    Bin2PokeRun::Tools tools() const;
    QString linkedFile() const { return mFolder.filePath(QStringLiteral("linked.elf")); }
    // The linked file's functions and data by name, with their addresses, as
    // the real nm lists them ("00000000 T usr").
    QMap<QString, qint64> symbols() const;

private:
    QTemporaryDir mFolder;
    bool mReady = true;
};

} // namespace Bin2PokeFixture
