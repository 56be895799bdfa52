// The tool run against real programs: each call is its own process started
// from an argument list, the run stops at the first failing call, exit codes
// decide the outcome, a call that prints nothing for the inactivity limit is
// stopped, stop() ends a run at once, and a missing program is reported.

#include "firmware/toolrun.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks the program up in PATH and gives an empty string when it is not found, so the tests below
// need the usual Unix tools installed.
QString Program(const char* name) { return QStandardPaths::findExecutable(QLatin1String(name)); }

// Collects what a run emits. The connected lambdas hold this object's address, so a Recorder must
// stay where it was built and must not be copied.
struct Recorder {
    explicit Recorder(ToolRun& run)
    {
        QObject::connect(&run, &ToolRun::output, &run, [this](const QByteArray& bytes) { output += bytes; });
        QObject::connect(&run, &ToolRun::finished, &run, [this](ToolRun::Outcome o, const QString& r) {
            outcome = o;
            report = r;
            ++ends;
        });
    }
    QByteArray output;
    // This start value is also a real outcome, so a test has to check ends before the outcome
    // means anything.
    ToolRun::Outcome outcome = ToolRun::Outcome::Stopped;
    QString report;
    int ends = 0;
};

} // namespace

class TestToolRun : public QObject {
    Q_OBJECT

private slots:
    void argumentsReachTheProgramLiterally()
    {
        ToolRun run;
        Recorder recorder(run);
        // printf repeats its format for each further argument, so every argument shows up in its
        // own brackets. A shell in between would turn $(echo x) into x and take && as an operator.
        QVERIFY(run.start({{Program("printf"), {"[%s]", "a b", "$(echo x)", "\"q\"", "&&"}}}));
        // The comparison is retried while the event loop runs, which lets the process's signals
        // arrive; a plain QCOMPARE would look too early.
        QTRY_COMPARE(recorder.ends, 1);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::Succeeded);
        QCOMPARE(recorder.output, QByteArray("[a b][$(echo x)][\"q\"][&&]"));
    }

    void theRunStopsAtTheFirstFailingCall()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath("after");
        ToolRun run;
        Recorder recorder(run);
        // The spy is connected before start(), so the first call is counted even if its signal is
        // emitted inside start().
        QSignalSpy starts(&run, &ToolRun::callStarted);
        // The middle call fails on purpose; the file that touch would create shows whether the
        // third call ran.
        QVERIFY(run.start({{Program("true"), {}}, {Program("false"), {}}, {Program("touch"), {marker}}}));
        QTRY_COMPARE(recorder.ends, 1);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::Failed);
        QVERIFY2(recorder.report.contains("exit code 1"), qPrintable(recorder.report));
        // Two starts are expected, true and false; the failing call itself counts as started.
        QCOMPARE(starts.size(), 2);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(!run.isRunning());
    }

    void everyCallRunsWhenEachSucceeds()
    {
        QTemporaryDir dir;
        ToolRun run;
        Recorder recorder(run);
        QVERIFY(run.start({{Program("touch"), {dir.filePath("1")}}, {Program("touch"), {dir.filePath("2")}}}));
        QTRY_COMPARE(recorder.ends, 1);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::Succeeded);
        QVERIFY(QFile::exists(dir.filePath("1")) && QFile::exists(dir.filePath("2")));
    }

    void errorsAreShownWithTheOutput()
    {
        ToolRun run;
        Recorder recorder(run);
        QVERIFY(run.start({{Program("ls"), {"/no/such/folder/here"}}}));
        QTRY_COMPARE(recorder.ends, 1);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::Failed);
        // ls writes this complaint to standard error, so finding it here shows that the error
        // stream arrives through output() as well.
        QVERIFY(recorder.output.contains("/no/such/folder/here"));
    }

    void aSilentCallIsStoppedAfterTheInactivityLimit()
    {
        ToolRun run;
        // The limit is in milliseconds and must be set before the run; the report gives it in
        // seconds, 300 as "0.3 s".
        run.setInactivityLimit(300);
        Recorder recorder(run);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(run.start({{Program("sleep"), {"30"}}}));
        // The 10 s allowed here are well below the 30 s that sleep would take, so an end within
        // them cannot be the program's own.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends, 1, 10000);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::TimedOut);
        QVERIFY2(recorder.report.contains("0.3 s"), qPrintable(recorder.report));
    }

    void outputKeepsACallAlivePastTheLimit()
    {
        ToolRun run;
        // Twelve rounds of 0.2 s last longer than this limit, so the run succeeds only if output
        // restarts the count. A limit on the total time would end it after 1.5 s.
        run.setInactivityLimit(1500);
        Recorder recorder(run);
        // Prints every 0.2 s for about 2.4 s in all: never silent for 1.5 s.
        QVERIFY(run.start({{Program("sh"), {"-c", "for i in 1 2 3 4 5 6 7 8 9 10 11 12; do echo $i; sleep 0.2; done"}}}));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends, 1, 10000);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::Succeeded);
    }

    void stopEndsTheRunAtOnce()
    {
        ToolRun run;
        Recorder recorder(run);
        QVERIFY(run.start({{Program("sleep"), {"30"}}}));
        QVERIFY(run.isRunning());
        // The refused start must leave the running call alone, as the single end below confirms.
        QVERIFY(!run.start({{Program("true"), {}}}));  // one run at a time
        run.stop();
        // Compared without waiting: finished() has to be emitted before stop() returns, not later
        // from the event loop.
        QCOMPARE(recorder.ends, 1);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::Stopped);
        QVERIFY(!run.isRunning());
    }

    void aMissingProgramIsReported()
    {
        ToolRun run;
        Recorder recorder(run);
        // start() still returns true here; the failure to launch comes through finished() as a
        // failed run, with the program's name in the report.
        QVERIFY(run.start({{"/no/such/esptool", {"--help"}}}));
        QTRY_COMPARE(recorder.ends, 1);
        QCOMPARE(recorder.outcome, ToolRun::Outcome::Failed);
        QVERIFY2(recorder.report.contains("esptool could not be started"), qPrintable(recorder.report));
    }

    void anEmptyRunStartsNothing()
    {
        ToolRun run;
        // An empty list is refused by the return value, so a caller must not wait for finished()
        // after a false.
        QVERIFY(!run.start({}));
        QVERIFY(!run.isRunning());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestToolRun)
#include "tst_toolrun.moc"
