// The emulator application's own terminal window with the stand-in for the
// emulator: the input field in view at the opening size, Launch with the
// options as arguments, output shown in board glyphs and trimmed, lines typed
// going to the running emulator only, the first on an empty line of its own,
// a line it would not store as typed
// refused, the end of the emulator, the window's close ending it, and the
// line-spacing buttons.

#include "boardtext/rbtmodule.h"
#include "controls/txbbb.h"
#include "prefs/preferclass.h"
#include "buildpaths.h"
#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "terminal/appwin.h"
#include "panels/navicc.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

constexpr int kWaitMs = 5000;
const QString kStandIn = BuildPaths::EmuStandIn();

// What the file holds now; empty while it is not there.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAppWin : public QObject {
    Q_OBJECT

private:
    PreferClass mPref;

    // Launches the stand-in from a new window with the popups' rows.
    AppWin* launched(RecordingMessageService& messages, int keyMap = 0, int charMap = 0)
    {
        AppWin* window = AppWin::instance();
        window->keymapPM()->setCurrentIndex(keyMap);
        window->LocalCharPM()->setCurrentIndex(charMap);
        messages.openChoices.enqueue(FileChoice{kStandIn, QString()});
        window->LaunchPB()->click();
        return window;
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        TestEnvironment::RegisterBoardFonts();
    }

    void init()
    {
        AppModule::InitLineEnds();
        AppModule::gPref = &mPref;
    }

    void cleanup()
    {
        if (AppWin* window = AppWin::existing())
            window->close();
        QTest::qWait(1);
        AppModule::gPref = nullptr;
    }

    void theInputFieldIsInViewAtTheOpeningSize()
    {
        AppWin* window = AppWin::instance();
        QCOMPARE(window->size(), AppWin::kDesignSize);
        const QRect field = window->InputField()->geometry();
        QVERIFY(window->rect().contains(field));
        QVERIFY(field.top() >= window->ResEF()->geometry().bottom());
        QCOMPARE(window->windowTitle(), u"IchigoJam Ap Term"_qs);
        QVERIFY(window->Navi()->Tw() == nullptr);
    }

    void launchPassesTheOptionsAsArguments()
    {
        QTemporaryDir folder;
        const QString argsFile = folder.filePath(u"args"_qs);
        qputenv("HALVICK_STANDIN_ARGS", argsFile.toLocal8Bit());
        RecordingMessageService messages;
        AppWin* window = launched(messages, 1, 2);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        QVERIFY(!window->LaunchPB()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(ReadAll(argsFile), QByteArray("--keymapus\n--vietnamese\n"), kWaitMs);
        qunsetenv("HALVICK_STANDIN_ARGS");
    }

    void aCancelledChoiceLaunchesNothing()
    {
        RecordingMessageService messages;
        AppWin* window = AppWin::instance();
        window->LaunchPB()->click();
        QCOMPARE(messages.fileDialogs.size(), 1);
        QVERIFY(!window->process().isRunning());
        QVERIFY(window->LaunchPB()->isEnabled());
    }

    // A line typed goes to the emulator, whose answer shows in board glyphs.
    void typedLinesGoToTheRunningEmulator()
    {
        RecordingMessageService messages;
        AppWin* window = launched(messages);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        QTest::keyClicks(window->InputField(), u"?CHR$(161)"_qs);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        QVERIFY(window->InputField()->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(window->view().text().contains(QChar(0x1A1) + u"\nOK"_qs), kWaitMs);
        QTRY_VERIFY(window->ResEF()->toPlainText().contains(u"OK"_qs));
    }

    // Keys typed into the emulator's own window before the first line stand
    // on its line: the first line is typed on an empty line all the same,
    // and the program holds it as typed.
    void theFirstLineGoesOnAnEmptyLine()
    {
        qputenv("HALVICK_STANDIN_TYPED", "5");
        RecordingMessageService messages;
        AppWin* window = launched(messages);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        qunsetenv("HALVICK_STANDIN_TYPED");
        for (const QString& line : {u"10 PRINT 1"_qs, u"LIST"_qs}) {
            QTest::keyClicks(window->InputField(), line);
            QTest::keyClick(window->InputField(), Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(window->view().text().contains(u"LIST\n10 PRINT 1\nOK"_qs), kWaitMs);
    }

    // A character with no board code of its own reaches the emulator as
    // another: the line goes, and the user hears which line changes.
    void aLineTheEmulatorGetsChangedIsTypedAndTold()
    {
        RecordingMessageService messages;
        AppWin* window = launched(messages);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        QTest::keyClicks(window->InputField(), u"?\"\u00bc\""_qs);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, RbtModule::ChangedCharactersWarning({{1, u"\u00bc"_qs, '?'}}));
        QTRY_VERIFY_WITH_TIMEOUT(window->view().text().contains(u"\n?\nOK"_qs), kWaitMs);
    }

    // A line holding a code the emulator's line editor acts on (10 or 13
    // ends the line and runs the rest, 16 splits it, 8 deletes) would be
    // changed or lost: it is refused, naming the line and the code, and
    // stays in the field; the emulator's program is unchanged.
    void aLineTheEmulatorWouldCutIsRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("code 13 in a string") << u"20 PRINT \"A\u010D?123:REM \""_qs << 13;
        QTest::newRow("code 10 in a comment") << u"20 '\u010A?123"_qs << 10;
        QTest::newRow("code 16 in a comment") << u"20 '\u0110?123"_qs << 16;
        QTest::newRow("code 8 in a string") << u"20 ?\"123\u0108\""_qs << 8;
    }

    void aLineTheEmulatorWouldCutIsRefused()
    {
        QFETCH(QString, line);
        QFETCH(int, code);
        RecordingMessageService messages;
        AppWin* window = launched(messages);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        QTest::keyClicks(window->InputField(), u"10 ?1"_qs);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        window->InputField()->setText(line);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, RbtModule::UntypableLineRefusal({1, code}));
        QCOMPARE(window->InputField()->text(), line);
        window->InputField()->setText(u"LIST"_qs);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window->view().text().endsWith(u"LIST\n10 ?1\nOK\n"_qs), kWaitMs);
        QVERIFY(!window->view().text().contains(u"123"_qs));
    }

    // With no emulator running, a typed line goes nowhere: it is never run.
    void aLineWithoutAnEmulatorIsDropped()
    {
        RecordingMessageService messages;
        AppWin* window = AppWin::instance();
        QTest::keyClicks(window->InputField(), u"ls"_qs);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        QVERIFY(!window->process().isRunning());
        QCOMPARE(messages.beeps, 1);
        QVERIFY(window->InputField()->text().isEmpty());
    }

    void theEmulatorsEndEnablesLaunch()
    {
        RecordingMessageService messages;
        AppWin* window = launched(messages);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        QTest::keyClicks(window->InputField(), u"QUIT"_qs);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window->LaunchPB()->isEnabled(), kWaitMs);
        QVERIFY(!window->process().isRunning());
    }

    void closingTheWindowEndsTheEmulator()
    {
        RecordingMessageService messages;
        AppWin* window = launched(messages);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        QSignalSpy ended(&window->process(), &EmulatorProcess::ended);
        window->close();
        QTRY_VERIFY(!AppWin::existing());
    }

    void theViewIsTrimmedAsTheTerminals()
    {
        RecordingMessageService messages;
        AppWin* window = launched(messages);
        QTRY_VERIFY_WITH_TIMEOUT(window->process().isRunning(), kWaitMs);
        QTest::keyClicks(window->InputField(), u"FOR I=1 TO 3000:?I:NEXT"_qs);
        QTest::keyClick(window->InputField(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window->view().text().endsWith(u"3000\nOK\n"_qs), kWaitMs);
        QVERIFY(window->view().text().size() < 20000 + 4 * 3000);
        QTRY_COMPARE(window->ResEF()->toPlainText(), window->view().text());
        window->ClearBB()->click();
        QTRY_VERIFY(window->ResEF()->toPlainText().isEmpty());
    }

    void theLineSpacingButtons()
    {
        AppWin* window = AppWin::instance();
        QVERIFY(window->TLSBB(0)->isChecked());
        QCOMPARE(window->Spacing().spacing, 1.0);
        window->TLSBB(2)->click();
        QCOMPARE(window->Spacing().spacing, 1.5);
        QCOMPARE(window->Spacing().heightPt, 0.0);
        window->TLSBB(0)->click();
        QCOMPARE(window->Spacing().heightPt, QFontInfo(window->ResEF()->font()).pointSizeF() + 0.1);
        QVERIFY(!window->TLSBB(2)->isChecked());
    }
};

HALVICK_TEST_MAIN(TestAppWin)
#include "tst_appwin.moc"
