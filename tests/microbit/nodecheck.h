#pragma once
// JavaScript run by node (Debian's nodejs): the syntax check every converted
// program must pass, and a run of a converted program. One node process
// answers every check and run of a test class in turn: a node started for
// each would take most of the test's time, the more so on a busy machine.

#include <QProcess>
#include <QString>

namespace NodeCheck {

// node's path; empty when node is not installed.
QString NodePath();

class Node {
public:
    Node() = default;
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Empty when `javaScript` parses as node --check parses a file; node's
    // complaint otherwise.
    QString syntaxError(const QString& javaScript);

    // Runs `javaScript` after `prelude` (the MakeCode names it uses, made by
    // the test), as node runs a file, in a global scope of its own; what it
    // printed goes into `output`. Empty when it ran to its end; node's
    // complaint otherwise.
    QString run(const QString& prelude, const QString& javaScript, QString& output);

private:
    // Sends one request and reads node's answer.
    QString ask(const QString& kind, const QString& javaScript, QString& output);
    bool start(QString& error);
    void stop();

    QProcess mProcess;
};

} // namespace NodeCheck
