#include "nodecheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace NodeCheck {
namespace {

// How long one answer may take before node counts as stuck; a program that
// runs longer is stopped inside node first.
constexpr int kAnswerMs = 30000;

// What node runs: one request a line on its input ({"check": text} or
// {"run": text}), one answer a line on its output ({"error": complaint,
// "output": printed}). A check compiles the text as node --check compiles a
// file, as the body of a CommonJS module's function, without running it; a
// run calls that function in a global scope of its own, where console.log
// prints into the answer.
const char* const kServer = R"js(
const vm = require('vm');
const util = require('util');
const readline = require('readline');
const moduleParameters = ['exports', 'require', 'module', '__filename', '__dirname'];
const complaint = (error) => String((error && error.stack) || error).split('\n    at ')[0];
const answer = (request) => {
  const printed = [];
  try {
    if (request.check !== undefined) {
      vm.compileFunction(request.check, moduleParameters, {filename: 'program.js'});
    } else {
      const context = vm.createContext({console: {log: (...values) => printed.push(util.format(...values))}});
      context.program = vm.compileFunction(request.run, moduleParameters,
                                           {filename: 'program.js', parsingContext: context});
      vm.runInContext('program()', context, {timeout: 20000});
    }
    return {error: '', output: printed.join('\n')};
  } catch (error) {
    return {error: complaint(error), output: printed.join('\n')};
  }
};
readline.createInterface({input: process.stdin}).on('line', (line) => {
  process.stdout.write(JSON.stringify(answer(JSON.parse(line))) + '\n');
});
)js";

} // namespace

QString NodePath()
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    return node.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("nodejs")) : node;
}

Node::~Node()
{
    stop();
}

QString Node::syntaxError(const QString& javaScript)
{
    QString output;
    return ask(QStringLiteral("check"), javaScript, output);
}

QString Node::run(const QString& prelude, const QString& javaScript, QString& output)
{
    return ask(QStringLiteral("run"), prelude + u'\n' + javaScript, output);
}

bool Node::start(QString& error)
{
    if (mProcess.state() == QProcess::Running)
        return true;
    const QString node = NodePath();
    if (node.isEmpty()) {
        error = QStringLiteral("node is not installed (Debian package nodejs)");
        return false;
    }
    // Its complaints about itself would break the answers' lines.
    mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mProcess.start(node, {QStringLiteral("-e"), QString::fromUtf8(kServer)});
    if (!mProcess.waitForStarted(kAnswerMs)) {
        error = QStringLiteral("node could not be started: ") + mProcess.errorString();
        return false;
    }
    return true;
}

void Node::stop()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.closeWriteChannel();
    if (!mProcess.waitForFinished(kAnswerMs)) {
        mProcess.kill();
        mProcess.waitForFinished(-1);
    }
}

QString Node::ask(const QString& kind, const QString& javaScript, QString& output)
{
    QString error;
    if (!start(error))
        return error;
    mProcess.write(QJsonDocument(QJsonObject{{kind, javaScript}}).toJson(QJsonDocument::Compact) + '\n');
    while (!mProcess.canReadLine()) {
        if (!mProcess.waitForReadyRead(kAnswerMs)) {
            // Stuck or gone: the next request starts a node of its own.
            mProcess.kill();
            mProcess.waitForFinished(-1);
            return QStringLiteral("node did not answer");
        }
    }
    const QByteArray line = mProcess.readLine();
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    if (!answer.value(QStringLiteral("error")).isString())
        return QStringLiteral("node answered what is no answer: ") + QString::fromUtf8(line);
    output = answer.value(QStringLiteral("output")).toString();
    return answer.value(QStringLiteral("error")).toString();
}

} // namespace NodeCheck
