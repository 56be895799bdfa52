#pragma once
// What the tests of the C road share: the window's first options, the
// shipped script, a conversion through the real tools, the memory its POKE
// lines fill, a view of the linked file they make, and the conversions of a
// table side by side, rows that put one source at several starts sharing its
// code.

#include "machinecode/b2pmodule.h"
#include "machinecode/bin2pokerun.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QThreadPool>

#include <future>
#include <map>
#include <memory>
#include <vector>

namespace Bin2PokeFixture {

// The options the window opens with: POKE lines in hexadecimal from #700.
B2PModule::OptionTexts Initial();

// The tools found on this computer and the script this build ships.
Bin2PokeRun::Tools Shipped();

Bin2PokeRun::Outcome Convert(const QString& source, const B2PModule::OptionTexts& texts = Initial(),
                             const Bin2PokeRun::Tools& tools = Shipped(), int target = B2PModule::kIchigoJam);

// The command lines a report shows (its lines that begin with ">").
QStringList Commands(const QString& report);

// The board's memory as POKE lines in hexadecimal fill it.
QMap<qint64, quint8> Poked(const QString& basic);

// The same bytes put from start.
QMap<qint64, quint8> Moved(const QMap<qint64, quint8>& memory, qint64 start);

// The starts a refusal offers ("Choose #700 or #704."); none when it offers
// none.
QStringList Offered(const QString& report);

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

// A conversion through the real tools, with the linked file's functions and
// data when it converted and its tools kept the file.
struct Conversion {
    bool toolsReady = false;  // the tools keeping the linked file could be set up
    Bin2PokeRun::Outcome outcome;
    QMap<QString, qint64> symbols;
};

// The conversions of a table's sources, side by side. One conversion runs
// the outside tools one after another, each alone for a while: the rows of
// a table one after another leave most of the machine to others and take a
// long time on a busy one. A data function asks for each row's conversion as
// it adds the row; the row takes its own when it runs, and the first row
// that does starts them all. Every tool script is written before any
// conversion starts: a script still open for writing when another thread
// starts a program is held open in that program's fork, and running the
// script then fails ("Text file busy").
class SideBySide {
public:
    enum class Tools { Shipped, KeepingTheLinkedFile };

    // Asks for the conversion of source with the window's first options.
    void start(const QString& source, Tools tools);
    // The conversion of source that start asked for, once it has ended.
    Conversion take(const QString& source);

private:
    struct Asked {
        QString source;
        std::shared_ptr<ToolsKeepingTheLinkedFile> keeping;  // none for the shipped tools
    };

    void launchAsked();

    std::vector<Asked> mAsked;
    std::multimap<QString, std::future<Conversion>> mStarted;
    QThreadPool mPool;  // waits for every conversion before the futures go
};

// Conversions of a table's rows that put a few sources at many starts. The
// code of a source does not depend on its start: each source is compiled
// and linked once, side by side with the others, and each row's conversion
// is that of the source's code (Bin2PokeRun::ConvertBin2Poke of a Code),
// the rows side by side too. A data function asks for each row's conversion
// as it adds the row; the first row that takes its own starts them all.
class SharedCode {
public:
    // Asks for the conversion of source with texts, for IchigoJam.
    void start(const QString& source, const B2PModule::OptionTexts& texts);
    // The conversion that start asked for, once it has ended; one not asked
    // for is made now, of the source's code.
    Bin2PokeRun::Outcome take(const QString& source, const B2PModule::OptionTexts& texts);

private:
    struct Asked {
        QString source;
        B2PModule::OptionTexts texts;
    };

    // The code of source, its making started when it is new.
    std::shared_future<Bin2PokeRun::Code> codeOf(const QString& source);
    void launchAsked();

    std::vector<Asked> mAsked;
    std::map<QString, std::shared_future<Bin2PokeRun::Code>> mCode;
    std::multimap<QString, std::future<Bin2PokeRun::Outcome>> mStarted;  // by source and texts
    QThreadPool mPool;  // waits for every job before the futures go
};

} // namespace Bin2PokeFixture
