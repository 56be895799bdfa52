/*
 * Runs C sources through the conversion to BASIC and takes apart what comes back: commands from
 * reports, bytes from POKE lines, symbols from the linked file. The two classes that run rows side
 * by side work in two phases: start only queues a request, and the first take launches what is
 * queued on the thread pool, then waits for its own future. Their maps and queues are touched by
 * the calling thread alone; a job hands its result over through a promise.
 */
#include "bin2pokefixture.h"

#include "buildpaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace Bin2PokeFixture {
namespace {
const QString kLineEnd = QStringLiteral("\n");
}

B2PModule::OptionTexts Initial()
{
    return {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0x700"), B2PModule::kHex, QStringLiteral("16")};
}

Bin2PokeRun::Tools Shipped()
{
    Bin2PokeRun::Tools tools;
    tools.bin2pokeFolder = BuildPaths::Bin2Poke();
    return tools;
}

Bin2PokeRun::Outcome Convert(const QString& source, const B2PModule::OptionTexts& texts,
                             const Bin2PokeRun::Tools& tools, int target)
{
    return Bin2PokeRun::ConvertBin2Poke(source, texts, false, target, tools, kLineEnd);
}

QStringList Commands(const QString& report)
{
    QStringList commands;
    for (const QString& line : report.split(kLineEnd)) {
        if (line.startsWith(QLatin1Char('>')))
            commands.append(line.mid(1));
    }
    return commands;
}

// A line such as 10 POKE #700,#1F,#2 splits at its commas: the first field gives the address
// 0x700, and the others put 0x1F at 0x700 and 2 at 0x701. An address filled twice keeps the later
// byte.
QMap<qint64, quint8> Poked(const QString& basic)
{
    QMap<qint64, quint8> memory;
    for (const QString& line : basic.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(','));
        qint64 address = fields[0].section(QLatin1Char('#'), 1).toLongLong(nullptr, 16);
        for (const QString& field : fields.mid(1))
            memory[address++] = quint8(field.mid(1).toUInt(nullptr, 16));
    }
    return memory;
}

// Gaps are kept: bytes at 0x700 and 0x702 moved to 0x710 land at 0x710 and 0x712. An empty map
// gives an empty one, as firstKey, which needs an entry, is called only inside the loop.
QMap<qint64, quint8> Moved(const QMap<qint64, quint8>& memory, qint64 start)
{
    QMap<qint64, quint8> moved;
    for (auto at = memory.cbegin(); at != memory.cend(); ++at)
        moved.insert(at.key() - memory.firstKey() + start, at.value());
    return moved;
}

QStringList Offered(const QString& report)
{
    static const QRegularExpression choose(QStringLiteral("Choose (#[0-9A-F]+)(?: or (#[0-9A-F]+))?\\."));
    const QRegularExpressionMatch match = choose.match(report);
    QStringList starts;
    // With a single start offered, the second group captures nothing and the last index is 1.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        starts.append(match.captured(i));
    return starts;
}

bool WriteScript(const QString& folder, const QString& name, const QByteArray& body)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body);
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

ToolsKeepingTheLinkedFile::ToolsKeepingTheLinkedFile()
{
    for (const char* name : {"arm-none-eabi-gcc", "arm-none-eabi-objdump", "arm-none-eabi-objcopy"}) {
        const QString real = QStandardPaths::findExecutable(QLatin1String(name));
        QByteArray body;
        // The linked file is the third argument, after -O and binary, and is copied before the
        // real tool runs.
        if (QByteArray(name) == "arm-none-eabi-objcopy")  // objcopy -O binary linked.elf image.bin
            body = "cp \"$3\" '" + linkedFile().toUtf8() + "'\n";
        // exec puts the real tool in the shell's place, so the caller gets its exit code; the full
        // path keeps the script from finding itself by name.
        body += "exec '" + real.toUtf8() + "' \"$@\"\n";
        // One missing tool or failed write leaves mReady false for good, and the scripts after it
        // are not written.
        mReady = mReady && !real.isEmpty() && WriteScript(mFolder.path(), QLatin1String(name), body);
    }
}

Bin2PokeRun::Tools ToolsKeepingTheLinkedFile::tools() const
{
    Bin2PokeRun::Tools tools = Shipped();
    // The scripts lie in a temporary folder that is removed with this object, so the object must
    // outlive any conversion using these tools.
    tools.armNoneFolder = mFolder.path();
    return tools;
}

QMap<QString, qint64> ToolsKeepingTheLinkedFile::symbols() const
{
    QProcess nm;
    nm.start(QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-nm")), {linkedFile()});
    nm.waitForFinished(30000);
    QMap<QString, qint64> found;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // An undefined symbol has no address and so only two fields, which drops it here.
        if (fields.size() == 3 && QByteArray("TtWDdBbRr").contains(fields[1]))
            found.insert(QString::fromLatin1(fields[2]), fields[0].toLongLong(nullptr, 16));
    }
    return found;
}

void SideBySide::start(const QString& source, Tools tools)
{
    // No conversion runs while the scripts are written.
    mPool.waitForDone();
    mAsked.push_back({source, tools == Tools::KeepingTheLinkedFile
                                  ? std::make_shared<ToolsKeepingTheLinkedFile>()
                                  : nullptr});
}

void SideBySide::launchAsked()
{
    for (Asked& asked : std::exchange(mAsked, {})) {
        auto promise = std::make_shared<std::promise<Conversion>>();
        mStarted.emplace(asked.source, promise->get_future());
        // The job holds keeping as well, so the script folder lasts until the conversion and the
        // reading of its symbols are over.
        mPool.start([promise, source = asked.source, keeping = asked.keeping] {
            Conversion conversion;
            if (!keeping) {
                conversion.toolsReady = true;
                conversion.outcome = Convert(source);
            } else {
                conversion.toolsReady = keeping->ready();
                if (conversion.toolsReady)
                    conversion.outcome = Convert(source, Initial(), keeping->tools());
                if (conversion.outcome.status == Bin2PokeRun::Status::Converted)
                    conversion.symbols = keeping->symbols();
            }
            promise->set_value(std::move(conversion));
        });
    }
}

// Each take uses up one started conversion: a source started twice can be taken twice, and a third
// take gets the report that none was started.
Conversion SideBySide::take(const QString& source)
{
    launchAsked();
    const auto found = mStarted.find(source);
    if (found == mStarted.end()) {
        Conversion none;
        none.outcome.result.report = QStringLiteral("No conversion of this source was started.");
        return none;
    }
    Conversion conversion = found->second.get();
    mStarted.erase(found);
    return conversion;
}

namespace {

// What tells two conversions of SharedCode apart.
QString Key(const QString& source, const B2PModule::OptionTexts& texts)
{
    return QStringList{texts.lineNumber, texts.step, texts.address, QString::number(texts.form), texts.perLine,
                       source}
        .join(QLatin1Char('\n'));
}

Bin2PokeRun::Outcome ConvertCode(const Bin2PokeRun::Code& code, const B2PModule::OptionTexts& texts)
{
    return Bin2PokeRun::ConvertBin2Poke(code, texts, false, B2PModule::kIchigoJam, Shipped(), kLineEnd);
}

} // namespace

void SharedCode::start(const QString& source, const B2PModule::OptionTexts& texts)
{
    mAsked.push_back({source, texts});
}

std::shared_future<Bin2PokeRun::Code> SharedCode::codeOf(const QString& source)
{
    // The map keeps a source's code as long as this object lives, so a source asked for again,
    // even after a take, is not compiled again.
    if (const auto found = mCode.find(source); found != mCode.end())
        return found->second;
    auto promise = std::make_shared<std::promise<Bin2PokeRun::Code>>();
    std::shared_future<Bin2PokeRun::Code> code = promise->get_future().share();
    mCode.emplace(source, code);
    mPool.start([promise, source] { promise->set_value(Bin2PokeRun::MakeCode(source, Shipped(), kLineEnd)); });
    return code;
}

void SharedCode::launchAsked()
{
    const std::vector<Asked> asked = std::exchange(mAsked, {});
    // Every source's code is started before any conversion that waits for
    // one, so that no waiting conversion holds the thread a code needs.
    for (const Asked& row : asked)
        codeOf(row.source);
    // Here codeOf finds each code in the map. On a pool of one thread, a row queued ahead of its
    // code would wait for it forever.
    for (const Asked& row : asked) {
        auto promise = std::make_shared<std::promise<Bin2PokeRun::Outcome>>();
        mStarted.emplace(Key(row.source, row.texts), promise->get_future());
        mPool.start([promise, code = codeOf(row.source), texts = row.texts] {
            promise->set_value(ConvertCode(code.get(), texts));
        });
    }
}

Bin2PokeRun::Outcome SharedCode::take(const QString& source, const B2PModule::OptionTexts& texts)
{
    launchAsked();
    const auto found = mStarted.find(Key(source, texts));
    if (found == mStarted.end())
        return ConvertCode(codeOf(source).get(), texts);
    // The entry is removed, so a row started once and taken twice is converted the second time on
    // the calling thread, from the kept code.
    std::future<Bin2PokeRun::Outcome> outcome = std::move(found->second);
    mStarted.erase(found);
    return outcome.get();
}

} // namespace Bin2PokeFixture
