// The shared services: the event pause, the re-entry guard, the URL opener's
// rules, the message shorthands and the rule of one dialog at a time.

#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "services/messageservice.h"
#include "services/urlopener.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <utility>

// Drives the application-wide helpers in AppModule and UrlOpener and checks both what they return
// and what reached the user or the desktop. Recorders take the place of message boxes, file
// dialogs and the browser, so nothing here needs a person to answer. A test sets up its recorder
// or handler, calls the helper, then compares the captured requests. The line-end values, the URL
// handler and the message service outlive a single test, so tests that install a handler take it
// out again. Qt Test runs the slots in the order written, which puts the test that clears the
// message service last.
class TestAppServices : public QObject {
    Q_OBJECT
private slots:
    void doEventsKeepsTimersRunning()
    {
        bool fired = false;
        // The timer falls due well inside the 50 ms pause, but its callback runs only if the pause
        // dispatches events. A plain sleep of the same length would leave fired false.
        QTimer::singleShot(10, this, [&] { fired = true; });
        AppModule::DoEvents(50);
        QVERIFY(fired);
    }

    void doEventsWithoutTimeProcessesPendingEvents()
    {
        bool ran = false;
        // A queued call is posted to the event queue even on the same thread, so ran cannot turn
        // true on this line. It takes DoEvents(0) to deliver it, which shows that a pause of no
        // length still empties the queue.
        QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
        AppModule::DoEvents(0);
        QVERIFY(ran);
    }

    void reentryGuardRefusesASecondEntry()
    {
        bool busy = false;
        {
            // The guard works on the caller's flag: the first one finds it clear, sets it and
            // counts as entered, the second finds it set and does not. The inner braces end both
            // guards, second before first, so the check after them sees the flag as the guards
            // leave it.
            AppModule::ReentryGuard first(busy);
            QVERIFY(first.entered());
            QVERIFY(busy);
            AppModule::ReentryGuard second(busy);
            QVERIFY(!second.entered());
        }
        QVERIFY(!busy);
    }

    void lineEnds()
    {
        // Given a value other than a line feed beforehand, so that the last comparison proves
        // InitLineEnds overwrote it and did not merely find it right.
        AppModule::gRTR = "\r\n";
        AppModule::InitLineEnds();
        QCOMPARE(AppModule::gLF, QByteArray("\n"));
        QCOMPARE(AppModule::gCR, QByteArray("\r"));
        QCOMPARE(AppModule::gEOM, QByteArray("\r"));
        QCOMPARE(AppModule::gEOW, QByteArray("\r\n"));
        QCOMPARE(AppModule::gRTR, AppModule::gLF);
    }

    void urlOpenerAllows_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << QUrl("http://example.org/page") << true;
        QTest::newRow("https") << QUrl("https://example.org/?q=1#x") << true;
        // Three slashes make a URL that parses with an empty host, so the right scheme alone is
        // not enough.
        QTest::newRow("no host") << QUrl("https:///path") << false;
        QTest::newRow("ftp") << QUrl("ftp://example.org/") << false;
        QTest::newRow("javascript") << QUrl("javascript:alert(1)") << false;
        QTest::newRow("mailto") << QUrl("mailto:a@example.org") << false;
        // The scheme for local paths is not refused as such: an existing folder opens in a later
        // test. Here the refusal comes from the folder not being there.
        QTest::newRow("missing folder") << QUrl::fromLocalFile("/nonexistent/folder") << false;
        QTest::newRow("empty") << QUrl() << false;
    }
    void urlOpenerAllows()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, allowed);
        TestEnvironment::UrlRecorder recorder;
        QCOMPARE(UrlOpener::Open(url), allowed);
        // The return value alone would not show a refused address still being passed on, so the
        // recorder must have seen nothing in those rows and exactly one URL in the others.
        QCOMPARE(recorder.opened.size(), allowed ? 1 : 0);
    }

    void urlOpenerOpensFoldersButNotFiles()
    {
        TestEnvironment::UrlRecorder recorder;
        QTemporaryDir dir;
        QVERIFY(UrlOpener::OpenFolder(dir.path()));
        // The file is really created, so the refusal below rests on its not being a folder and not
        // on a missing path. The recorder must then hold the folder's URL and nothing else.
        QFile file(dir.filePath("program.bas"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!UrlOpener::OpenFolder(file.fileName()));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
    }

    // With no browser on the desktop the user gets the address to copy.
    void anAddressThatCannotOpenIsToldWithTheAddress_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << QUrl("https://example.org/page") << true;
        QTest::newRow("no browser") << QUrl("https://example.org/page") << false;
        // The handler would say yes here, so the failure can come only from the rule on schemes.
        // The row before has it the other way round: an allowed address and a handler that fails.
        QTest::newRow("refused") << QUrl("ftp://example.org/file") << true;
    }
    void anAddressThatCannotOpenIsToldWithTheAddress()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, opens);
        RecordingMessageService messages;
        UrlOpener::SetHandler([opens](const QUrl&) { return opens; });
        const bool opened = UrlOpener::OpenOrTell(url);
        // Taken out before the comparisons, because a failing QCOMPARE returns from the test at
        // once and would leave this handler in place for the tests that follow.
        UrlOpener::SetHandler({});
        // Both must hold. For the ftp row that is true && false, so opened is false and one
        // message is expected.
        QCOMPARE(opened, opens && UrlOpener::IsAllowed(url));
        QCOMPARE(messages.messages.size(), opened ? 0 : 1);
        if (!opened)
            QCOMPARE(messages.messages[0].explanation, url.toString());
    }

    // A web page opens; a local folder, which OpenOrTell would open, does not.
    void onlyWebPagesOpenAsPages_data()
    {
        QTest::addColumn<bool>("web");
        QTest::newRow("a web page") << true;
        QTest::newRow("a local folder") << false;
    }
    void onlyWebPagesOpenAsPages()
    {
        QFETCH(bool, web);
        QTemporaryDir folder;
        const QUrl url = web ? QUrl("https://example.org/page") : QUrl::fromLocalFile(folder.path());
        // Both URLs pass the general rule, so a different outcome below is the work of
        // OpenPageOrTell. The folder object must live until then, since a local folder is allowed
        // only while it exists.
        QVERIFY(UrlOpener::IsAllowed(url));
        RecordingMessageService messages;
        UrlOpener::SetHandler([](const QUrl&) { return true; });
        const bool opened = UrlOpener::OpenPageOrTell(url);
        UrlOpener::SetHandler({});
        QCOMPARE(opened, web);
        QCOMPARE(messages.messages.size(), web ? 0 : 1);
        if (!web)
            QCOMPARE(messages.messages[0].explanation, url.toString());
    }

    void askSaveMapsTheThreeButtons_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<SaveAnswer>("expected");
        QTest::newRow("save") << MessageAnswer::Action << SaveAnswer::Save;
        QTest::newRow("don't save") << MessageAnswer::Alternate << SaveAnswer::DontSave;
        QTest::newRow("cancel") << MessageAnswer::Cancel << SaveAnswer::Cancel;
    }
    void askSaveMapsTheThreeButtons()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(SaveAnswer, expected);
        RecordingMessageService recorder;
        // Queued before the call, because AskSave asks and returns within the one statement and
        // leaves no later moment to answer.
        recorder.answers.enqueue(answer);
        QCOMPARE(AppModule::AskSave("Save changes?"), expected);
        QCOMPARE(recorder.messages.size(), 1);
        const MessageRequest& shown = recorder.messages.first();
        // The captions tie the neutral answers to their meaning: Action must be the button reading
        // Save and Alternate the one reading Don't Save. Swapped captions would pass the mapping
        // check above and still lose the user's work.
        QCOMPARE(shown.actionCaption, QString("Save"));
        QCOMPARE(shown.alternateCaption, QString("Don't Save"));
        QCOMPARE(shown.cancelCaption, QString("Cancel"));
    }

    void fileDialogsStartInTheGivenFolderElseInDocuments()
    {
        FileDialogRequest request;
        QCOMPARE(request.startFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        request.folder = "/tmp/programs";
        QCOMPARE(request.startFolder(), QString("/tmp/programs"));
    }

    void askYesNo()
    {
        RecordingMessageService recorder;
        // Answers are used up in the order queued: Action makes the first question a yes, Cancel
        // makes the second a no.
        recorder.answers << MessageAnswer::Action << MessageAnswer::Cancel;
        QVERIFY(AppModule::AskYesNo("Quit?"));
        QVERIFY(!AppModule::AskYesNo("Quit?", QString(), MessageIcon::Question));
        // The first call names no icon, so this is the default; the second shows that an icon
        // given by the caller wins.
        QCOMPARE(recorder.messages.at(0).icon, MessageIcon::Caution);
        QCOMPARE(recorder.messages.at(1).icon, MessageIcon::Question);
    }

    // What comes while the user has a dialog before him: a notice waits for
    // it to close, a question is asked at once (its answer is needed now).
    void aNoticeWaitsForTheOpenDialog_data()
    {
        QTest::addColumn<bool>("fileDialog");
        QTest::addColumn<bool>("question");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("deepest");
        // The order would read the same if "late" appeared on top of the open question. The depth
        // of 1 is what proves that it waited; the question in the last row reaches 2.
        QTest::newRow("a notice during a question")
            << false << false << QStringList{"Quit?", "late", "last"} << 1;
        QTest::newRow("a notice during a file dialog")
            << true << false << QStringList{"late", "last"} << 1;
        QTest::newRow("a question during a question") << false << true << QStringList{"Quit?", "sure?", "last"} << 2;
    }
    void aNoticeWaitsForTheOpenDialog()
    {
        QFETCH(bool, fileDialog);
        QFETCH(bool, question);
        QFETCH(QStringList, order);
        QFETCH(int, deepest);
        RecordingMessageService recorder;
        bool nestedDone = false;
        const auto meanwhile = [&] {
            // std::exchange sets the flag and hands back its old value, so the first call goes on
            // and any later one returns. The nested message is thus raised once, whichever hook
            // fires.
            if (std::exchange(nestedDone, true))
                return;
            // No answers are queued in this test, so the recorder must say yes by itself. A
            // failure here leaves just the lambda, though Qt Test still marks the test as failed.
            if (question)
                QVERIFY(AppModule::AskYesNo("sure?"));
            else
                AppModule::Message("late");
        };
        recorder.whileShown = [&](const MessageRequest& request) {
            if (request.message == "Quit?")
                meanwhile();
        };
        recorder.whileFileDialogShown = [&](const FileDialogRequest&) { meanwhile(); };
        if (fileDialog)
            QVERIFY(AppModule::Messages().saveFile({}).isCancelled());
        else
            QVERIFY(AppModule::AskYesNo("Quit?"));
        // A notice sent once the dialog has closed. The one held back must come out ahead of it,
        // neither behind it nor lost.
        AppModule::Message("last");
        QStringList shown;
        for (const MessageRequest& request : recorder.messages)
            shown << request.message;
        QCOMPARE(shown, order);
        QCOMPARE(recorder.deepestNesting, deepest);
    }

    void chosenExtensionIsAddedToABareName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // The first pattern of the chosen filter supplies the ending: "*.url *.URL" gives ".url",
        // not the capital form.
        QTest::newRow("bare name") << "/tmp/prog" << "Url TYPE (*.url *.URL)" << "/tmp/prog.url";
        QTest::newRow("own extension kept") << "/tmp/prog.txt" << "Url TYPE (*.url)" << "/tmp/prog.txt";
        QTest::newRow("any file") << "/tmp/prog" << "AnyType (*)" << "/tmp/prog";
        // Only the part after the last slash counts, so the dot in "a.b" does not pass for an
        // extension.
        QTest::newRow("dot in folder only") << "/tmp/a.b/prog" << "PNGTYPE (*.png *.PNG)" << "/tmp/a.b/prog.png";
        // An empty path stays empty. Turned into ".png", a cancelled dialog would look like a
        // chosen file.
        QTest::newRow("cancelled") << "" << "PNGTYPE (*.png)" << "";
        QTest::newRow("a dot at the end is no ending") << "/tmp/game." << "TXTBASIC (*.txt)" << "/tmp/game.txt";
        QTest::newRow("nor are blanks") << "/tmp/game  " << "TXTBASIC (*.txt)" << "/tmp/game.txt";
        // The closing dot is dropped first and the rest looked at afterwards: "game.bas." becomes
        // "game.bas", which has an ending and gets no ".txt".
        QTest::newRow("an ending before a dot stays") << "/tmp/game.bas." << "TXTBASIC (*.txt)" << "/tmp/game.bas";
        QTest::newRow("dots alone stay as typed") << "/tmp/.." << "TXTBASIC (*.txt)" << "/tmp/..";
    }
    void chosenExtensionIsAddedToABareName()
    {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(AppModule::WithChosenExtension(path, filter), expected);
    }

    void withoutAServiceNothingBlocks()
    {
        // From here on there is no one to show a dialog, so the calls below must return by
        // themselves. A save dialog then gives an empty path, the same as a cancelled one.
        AppModule::SetMessageService(nullptr);
        AppModule::Message("hello");
        QCOMPARE(AppModule::Messages().saveFile({}).path, QString());
        AppModule::Beep();
        // Each question takes its default button: Yes, or No where Yes
        // would replace something.
        QVERIFY(AppModule::AskYesNo("Go on?"));
        QVERIFY(!AppModule::AskBeforeOverwriting("Replace it?"));
    }
};

HALVICK_TEST_MAIN(TestAppServices)
#include "tst_appservices.moc"
