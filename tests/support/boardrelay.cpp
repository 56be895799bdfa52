#include "boardrelay.h"

#include "boardkeyreports.h"
#include "buildpaths.h"
#include "terminal/pseudoterminal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kStopMs = 1000;
// How often a wait for the program's answer looks whether it still runs.
constexpr int kLookMs = 100;
const char* const kCommandVariable = "HALVICK_BOARD_COMMAND";
const char* const kDefaultCommandVariable = "HALVICK_BOARD_DEFAULT_COMMAND";
// Every program line, those a plain LIST hides too.
const QByteArray kListEverything = "LIST 0,32767";
// A question every board answers with a line that no echo of it holds: what
// comes before that line is the greeting, or what the board said before it
// took a later question.
const QByteArray kMarkQuestion = "?12345+11111";
// Page up, then clear from the cursor on: the questions asked for the
// listing land on an empty screen, whatever its rows and cursor were.
const QByteArray kClearScreen = "\x13\x0c";
const QRegularExpression kMarkAnswer(QStringLiteral("(?:^|\n)(23456)\r?\nOK\r?\n"));
// The board's "OK" on a line of its own, which ends a listing.
const QRegularExpression kOkLine(QStringLiteral("(?:^|\n)(OK)\r?\n"));

// Where the line that re matches starts, and where the match ends, in bytes;
// none while it has not come.
std::optional<std::pair<qsizetype, qsizetype>> FindLine(const QRegularExpression& re, const QByteArray& bytes)
{
    const QRegularExpressionMatch match = re.match(QString::fromLatin1(bytes));
    if (!match.hasMatch())
        return std::nullopt;
    return std::make_pair(match.capturedStart(1), match.capturedEnd());
}

// bytes without the echo of command (its line end CR LF or LF) at their end,
// or at their start; none when it is not there.
std::optional<QByteArray> WithoutEchoAtEnd(const QByteArray& bytes, const QByteArray& command)
{
    for (const QByteArray& echo : {command + "\r\n", command + "\n"}) {
        if (bytes.endsWith(echo))
            return bytes.chopped(echo.size());
    }
    return std::nullopt;
}

std::optional<QByteArray> WithoutEchoAtStart(const QByteArray& bytes, const QByteArray& command)
{
    for (const QByteArray& echo : {command + "\r\n", command + "\n"}) {
        if (bytes.startsWith(echo))
            return bytes.mid(echo.size());
    }
    return std::nullopt;
}

// Bytes as a test's failure shows them: printable ASCII as it is, the rest escaped.
QByteArray Readable(const QByteArray& bytes)
{
    QByteArray text;
    for (const char byte : bytes) {
        if (byte == '\n')
            text += "\\n";
        else if (byte == '\r')
            text += "\\r";
        else if (quint8(byte) < 0x20 || quint8(byte) >= 0x7F)
            text += "\\x" + QByteArray::number(quint8(byte), 16).rightJustified(2, '0');
        else
            text += byte;
    }
    return text;
}

} // namespace

QString BoardRelay::Command()
{
    const QString named = qEnvironmentVariable(kCommandVariable).trimmed();
    return named.isEmpty() ? qEnvironmentVariable(kDefaultCommandVariable).trimmed() : named;
}

bool BoardRelay::NamesBoardProgram()
{
    return !qEnvironmentVariable(kCommandVariable).trimmed().isEmpty();
}

BoardRelay::BoardRelay(bool echo, QObject* parent) : QObject(parent), mShowEcho(echo) {}

BoardRelay::~BoardRelay()
{
    for (const int end : {mReports, mReportsHeld, mAcks}) {
        if (end >= 0)
            ::close(end);
    }
    if (!mProcess)
        return;
    mProcess->disconnect(this);
    // The program's terminal hangs up: its input ends.
    mTerminal->close();
    if (!mProcess->waitForFinished(kStopMs)) {
        mProcess->kill();
        mProcess->waitForFinished(kStopMs);
    }
}

QString BoardRelay::slotPath(int slot) const
{
    return mFolder.filePath(QString::number(slot) + QStringLiteral(".bin"));
}

bool BoardRelay::setSlotFile(int slot, const QByteArray& bytes)
{
    QFile file(slotPath(slot));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray BoardRelay::slotFile(int slot) const
{
    QFile file(slotPath(slot));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool BoardRelay::start(const QString& command)
{
    QStringList words = command.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        mError = tr("No board program is named");
        return false;
    }
    QString program = words.takeFirst();
    if (program.contains(u'/'))
        program = QFileInfo(program).absoluteFilePath();  // named from the tests' folder, run in its own
    mProcess = new QProcess(this);
    mProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mProcess->setWorkingDirectory(mFolder.path());
    if (!openReports()) {
        mError = tr("Cannot make the board program's side channel in %1").arg(mReportFolder.path());
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(BoardKeyReports::kVariable),
                       mReportFolder.filePath(QStringLiteral("keys")));
    environment.insert(QString::fromLatin1(BoardKeyReports::kAcksVariable),
                       mReportFolder.filePath(QStringLiteral("acks")));
    const QString preloaded = environment.value(QStringLiteral("LD_PRELOAD"));
    environment.insert(QStringLiteral("LD_PRELOAD"),
                       preloaded.isEmpty() ? BuildPaths::KeyWatch() : BuildPaths::KeyWatch() + u':' + preloaded);
    mProcess->setProcessEnvironment(environment);
    mTerminal = new PseudoTerminal(this);
    connect(mTerminal, &PseudoTerminal::readyRead, this, &BoardRelay::readOutput);
    if (!mTerminal->open()) {
        mError = tr("Cannot start the board program %1: %2").arg(program, mTerminal->errorString());
        return false;
    }
    mTerminal->attach(*mProcess);
    mProcess->start(program, words);
    // Starting ends in the program running or in an error, however busy the machine.
    if (!mProcess->waitForStarted(-1)) {
        mError = tr("Cannot start the board program %1 named by %2 or %3: %4")
                     .arg(program, QString::fromLatin1(kCommandVariable),
                          QString::fromLatin1(kDefaultCommandVariable), mProcess->errorString());
        return false;
    }
    mTerminal->watchOutput();
    give(kMarkQuestion + '\n');
    if (!waitFor([this] {
            takeGreeting(mTerminal->readAll());
            return mGreeted;
        })) {
        mError = program + QStringLiteral(": ") + QString::fromLatin1(unanswered(kMarkQuestion, mGreeting));
        return false;
    }
    return true;
}

// A FIFO: the program opens it for writing, which it can at once since it
// is open for reading here.
bool BoardRelay::openReports()
{
    const QByteArray path = QFile::encodeName(mReportFolder.filePath(QStringLiteral("keys")));
    if (!mReportFolder.isValid() || ::mkfifo(path.constData(), 0600) != 0)
        return false;
    mReports = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    mReportsHeld = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (mReports < 0 || mReportsHeld < 0)
        return false;
    const QByteArray acks = QFile::encodeName(mReportFolder.filePath(QStringLiteral("acks")));
    if (::mkfifo(acks.constData(), 0600) != 0)
        return false;
    // Read and write: opening it never waits for the program, which opens it
    // to read.
    mAcks = ::open(acks.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (mAcks < 0)
        return false;
    mReportNotifier = new QSocketNotifier(mReports, QSocketNotifier::Read, this);
    connect(mReportNotifier, &QSocketNotifier::activated, this, &BoardRelay::takeReports);
    return true;
}

void BoardRelay::takeReports()
{
    char reports[256];
    for (;;) {
        const ssize_t count = ::read(mReports, reports, sizeof reports);
        if (count <= 0)
            return;
        for (ssize_t i = 0; i < count; ++i) {
            const char report = reports[i];
            if (report == BoardKeyReports::kTook || report == BoardKeyReports::kTookAtPrompt
                || report == BoardKeyReports::kTookInInput || report == BoardKeyReports::kTookRunning) {
                ++mTaken;
                mWaitingAt = 0;
                if (report == BoardKeyReports::kTook) {
                    echoTaken(report);
                    continue;
                }
                // The program waits until told: what it printed before the
                // key goes first (a question's answer is read where it is
                // asked), then the key's echo.
                if (!mAsking)
                    readOutput();
                echoTaken(report);
                const char ack = 'a';
                while (::write(mAcks, &ack, 1) < 0 && errno == EINTR) {
                }
            } else {
                mWaitingAt = reports[i];
            }
        }
        mReportCount += count;
    }
}

BoardTrueState BoardRelay::state() const
{
    if (mReportCount == 0)
        return BoardTrueState::Untold;
    if (mTaken < mGiven)
        return BoardTrueState::Running;  // it has keys still to take
    switch (mWaitingAt) {
    case BoardKeyReports::kAtPrompt:
        return BoardTrueState::AtPrompt;
    case BoardKeyReports::kInInput:
        return BoardTrueState::InInput;
    default:
        return BoardTrueState::Running;
    }
}

void BoardRelay::give(const QByteArray& bytes)
{
    mGiven += bytes.size();
    mUntakenEchoes.insert(mUntakenEchoes.end(), size_t(bytes.size()), QByteArray());
    mTerminal->write(bytes);
}

void BoardRelay::take(char byte, const QByteArray& echo, bool fromPc)
{
    give(QByteArray(1, byte));
    const QByteArray shown = mShowEcho && fromPc ? echo : QByteArray();
    if (mGreeted && !mEchoes)
        mUntakenEchoes.back() = shown;
    else
        mEcho.given(echo, shown);
}

void BoardRelay::echoTaken(char report)
{
    if (mUntakenEchoes.empty())
        return;
    const QByteArray shown = std::move(mUntakenEchoes.front());
    mUntakenEchoes.pop_front();
    if (shown.isEmpty() || report == BoardKeyReports::kTookRunning)
        return;
    if (report == BoardKeyReports::kTookInInput && (shown == "\n" || shown == "\r\n"))
        return;
    emit output(shown);
}

void BoardRelay::readOutput()
{
    const QByteArray bytes = mTerminal->readAll();
    if (!mGreeted)
        takeGreeting(bytes);
    else
        emit output(forPort(bytes));
}

QByteArray BoardRelay::forPort(const QByteArray& said)
{
    return mEchoes ? mEcho.place(said) : said;
}

// The greeting's end tells whether the program echoes: when it does not,
// the simulator's echo of what was relayed meanwhile goes now, before what
// follows.
void BoardRelay::takeGreeting(const QByteArray& bytes)
{
    mGreeting += bytes;
    const auto answer = FindLine(kMarkAnswer, mGreeting);
    if (!answer)
        return;
    mGreeted = true;
    mEchoes = mGreeting.left(answer->first).contains(kMarkQuestion);
    if (!mEchoes)
        emit output(mEcho.takeShown());
    emit output(forPort(mGreeting.mid(answer->second)));
}

bool BoardRelay::waitFor(const std::function<bool()>& answered)
{
    const QScopedValueRollback<bool> asking(mAsking, true);
    QElapsedTimer waiting;
    waiting.start();
    while (!answered()) {
        takeReports();  // a program blocks on a full side channel
        const qint64 left = kAnswerMs - waiting.elapsed();
        if (left <= 0 || mProcess->state() == QProcess::NotRunning || mProcess->waitForFinished(0))
            return false;
        pollfd ready[]{{mTerminal->fd(), POLLIN, 0}, {mReports, POLLIN, 0}};
        ::poll(ready, 2, int(std::min<qint64>(left, kLookMs)));
    }
    return true;
}

QByteArray BoardRelay::unanswered(const QByteArray& question, const QByteArray& said) const
{
    const QByteArray why = mProcess->state() == QProcess::NotRunning
                               ? QByteArray("it ended")
                               : "not within " + QByteArray::number(kAnswerMs) + " ms";
    return "the board program did not answer " + question + " (" + why + "); it sent: \"" + Readable(said) + '"';
}

QByteArray BoardRelay::fail(const QByteArray& question, const QByteArray& said)
{
    mFailure = '(' + unanswered(question, said) + ')';
    return mFailure;
}

// The listing is asked on a cleared screen, after the question whose answer
// marks where what the program says for the port ends. While the questions
// are out the event loop stands still, so whatever the port sends meanwhile
// waits in the simulator's pseudo-terminal and is taken afterwards.
QByteArray BoardRelay::programText()
{
    if (hasFailed())
        return mFailure;
    readOutput();
    give(kClearScreen + kMarkQuestion + '\n' + kListEverything + '\n');
    QByteArray answer;
    QByteArray listing;
    qsizetype answerEnd = -1;
    const bool answered = waitFor([&] {
        answer += mTerminal->readAll();
        const auto mark = FindLine(kMarkAnswer, answer);
        if (!mark)
            return false;
        std::optional<QByteArray> afterMark = answer.mid(mark->second);
        if (mEchoes)
            afterMark = WithoutEchoAtStart(*afterMark, kListEverything);
        const auto end = afterMark ? FindLine(kOkLine, *afterMark) : std::nullopt;
        if (!end)
            return false;
        // What it said before it took the questions is the port's.
        QByteArray before = answer.left(mark->first);
        if (mEchoes)
            before = WithoutEchoAtEnd(before, kClearScreen + kMarkQuestion).value_or(before);
        emit output(forPort(before));
        listing = afterMark->left(end->first);
        answerEnd = answer.size() - (afterMark->size() - end->second);
        return true;
    });
    if (!answered)
        return fail(kListEverything, answer);
    // So is what it said after the listing.
    emit output(forPort(answer.mid(answerEnd)));
    return listing.replace("\r\n", "\n");
}
