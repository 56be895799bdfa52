#include "nodecheck.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace NodeCheck {
namespace {
constexpr int kTimeoutMs = 30000;
}

QString NodePath()
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    return node.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("nodejs")) : node;
}

namespace {

// Runs node on a file of `javaScript` with the options before it.
QString RunNode(const QStringList& options, const QString& javaScript, QString& output)
{
    const QString node = NodePath();
    if (node.isEmpty())
        return QStringLiteral("node is not installed (Debian package nodejs)");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("program.js"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(javaScript.toUtf8()) < 0)
        return QStringLiteral("cannot write %1").arg(path);
    file.close();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(node, options + QStringList{path});
    if (!process.waitForFinished(kTimeoutMs))
        return QStringLiteral("node did not finish");
    output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return output;
    return {};
}

} // namespace

QString SyntaxError(const QString& javaScript)
{
    QString output;
    return RunNode({QStringLiteral("--check")}, javaScript, output);
}

QString Run(const QString& prelude, const QString& javaScript, QString& output)
{
    return RunNode({}, prelude + u'\n' + javaScript, output);
}

} // namespace NodeCheck
