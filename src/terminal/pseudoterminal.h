#pragma once
// A pseudo-terminal between us and a program that writes as it goes only to
// a terminal (C's standard output waits in a buffer while it is a pipe): the
// program starts with the terminal's side as its standard input and output
// and as its controlling terminal, as a terminal window starts its shell, and
// we read and write the other side. The terminal is raw, so bytes pass
// unchanged both ways, as they would through pipes: no echo, no line editing,
// no line-end translation.

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;
class QSocketNotifier;

class PseudoTerminal : public QObject {
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;

    // A new pair (one open before is closed); false, with errorString(), when
    // the system gives none.
    bool open();
    void close();
    bool isOpen() const { return mOurs >= 0; }
    QString errorString() const { return mError; }

    // The process, started after this, has the terminal as its standard input
    // and output and as its controlling terminal; its standard error stays as
    // the process was told. The terminal must stay open while it runs: our
    // copy of its side keeps what it wrote last readable after it ended.
    void attach(QProcess& process) const;

    // readyRead() is signalled from here on (not after open()), so whoever
    // starts the program hears of its output only once it has heard of its
    // start.
    void watchOutput();
    // What the program wrote and was not taken yet; never waits.
    QByteArray readAll();
    // For the program's input; what the terminal cannot take at once goes
    // when it can, in order.
    void write(const QByteArray& bytes);
    // Our side, for a poll() of whoever must wait for the program's answer.
    int fd() const { return mOurs; }

signals:
    // The program wrote something (once output is watched).
    void readyRead();

private:
    void flush();

    int mOurs = -1;     // the master
    int mTheirs = -1;   // the slave, also held here (see attach)
    QSocketNotifier* mReadNotifier = nullptr;
    QSocketNotifier* mWriteNotifier = nullptr;
    QByteArray mUnwritten;
    QString mError;
};
