// The editor's web-emulator button: its menu names the two emulator sites,
// a choice shows the editor's program there in a web emulator window linked
// back to the editor, the window is reused while it is open and made anew
// after it was closed. The window is a stand-in made through the factory.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "boardtext/webemulator.h"
#include "editor/editwin.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// A web emulator window that records what it was asked to show; it deletes
// itself when closed, as the real one does.
class StubWebEmulator : public QWidget, public WebEmulator {
public:
    // The defaults, -1 and null, match no menu row and no editor, so a record that was not filled
    // in cannot pass for a real call.
    struct Shown {
        QString text;
        int emulator = -1;
        ProgramEditor* editor = nullptr;
    };

    // With this attribute close() posts the deletion instead of carrying it out at once, so a
    // closed window still exists until deferred deletes are processed.
    StubWebEmulator() { setAttribute(Qt::WA_DeleteOnClose); }

    QWidget* emulatorWindow() override { return this; }
    // Calls are appended, not overwritten, so a test can count them and compare the first with a
    // later one. The window is really shown, which gives close() an open window to act on.
    void ShowProgram(const QString& displayText, int emulator, ProgramEditor* editor) override
    {
        shown.append({displayText, emulator, editor});
        show();
    }
    void ToEditor() override {}
    void DoOpenRAVar(const QString&) override {}
    void DoImport(const QByteArray&) override {}

    QList<Shown> shown;
};

} // namespace

// Every test gets a fresh fixture and a fresh factory function, so no window or count carries over
// from one test to the next.
class TestEditWebEmulator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        // A failure here makes Qt Test skip all the test functions.
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init()
    {
        mFixture = std::make_unique<EditorFixture>();
        mMade.clear();
        // The function captures this and notes each window it makes, so the size of mMade tells
        // whether a menu choice made a window or reused one.
        WebEmulatorFactory::Set([this]() -> WebEmulator* {
            auto* window = new StubWebEmulator;
            mMade.append(window);
            return window;
        });
    }
    void cleanup()
    {
        // The factory is emptied first, because its function holds this. The windows go before the
        // fixture, as their records hold plain editor pointers; deleting one that is already gone
        // is a delete of null and does nothing.
        WebEmulatorFactory::Set({});
        for (const QPointer<StubWebEmulator>& window : std::as_const(mMade))
            delete window.data();
        mFixture.reset();
    }

    void theMenuNamesBothSitesFirstSiteFirst()
    {
        EditWin* editor = mFixture->Make(1);
        QMenu* menu = editor->IJwBB()->menu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        // The expected captions come from the same function by index, which ties a row's place in
        // the menu to the emulator number passed on.
        QCOMPARE(menu->actions().at(0)->text(), IJPKModule::RAVarBaseURL(0));
        QCOMPARE(menu->actions().at(1)->text(), IJPKModule::RAVarBaseURL(1));
        QVERIFY(editor->IJwBB()->isEnabled());
    }

    void onlyIchigoJamBasicEditorsShowTheButton_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<bool>("shown");
        QTest::newRow("IchigoJam BASIC") << 1 << true;
        QTest::newRow("IchigoLatte") << 2 << false;
        QTest::newRow("IchigonQuest") << 3 << false;
    }
    void onlyIchigoJamBasicEditorsShowTheButton()
    {
        QFETCH(int, boardType);
        EditWin* editor = mFixture->Make(boardType);
        // isVisibleTo() asks whether the button would show along with the editor, so the answer
        // does not depend on the editor window being on screen.
        QTEST(editor->IJwBB()->isVisibleTo(editor), "shown");
    }

    // A program without a final line end gains one, so "10 LED 1" arrives as "10 LED 1\n", while
    // an empty program stays empty.
    void aChoiceShowsTheProgramOnThatSiteLinkedToTheEditor_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("first site") << 0 << QStringLiteral("10 PRINT \"A\"\n20 GOTO 10")
                                    << QStringLiteral("10 PRINT \"A\"\n20 GOTO 10\n");
        QTest::newRow("second site") << 1 << QStringLiteral("10 LED 1") << QStringLiteral("10 LED 1\n");
        QTest::newRow("an empty program") << 0 << QString() << QString();
    }
    void aChoiceShowsTheProgramOnThatSiteLinkedToTheEditor()
    {
        QFETCH(int, row);
        QFETCH(QString, program);
        EditWin* editor = mFixture->Make(1, program, mFixture->Path(QStringLiteral("prog.txt")));
        editor->IJwBB()->menu()->actions().at(row)->trigger();

        QCOMPARE(mMade.size(), 1);
        QCOMPARE(mMade.first()->shown.size(), 1);
        const StubWebEmulator::Shown& shown = mMade.first()->shown.first();
        QTEST(shown.text, "shownText");
        QCOMPARE(shown.emulator, row);
        // The cast gives both sides of QCOMPARE the same pointer type.
        QCOMPARE(shown.editor, static_cast<ProgramEditor*>(editor));
        QCOMPARE(editor->mRAVarWin.window(), static_cast<QWidget*>(mMade.first()));
    }

    void anOpenWindowIsReusedWhicheverSiteIsChosenNext()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A=1"), mFixture->Path(QStringLiteral("a.txt")));
        editor->IJwBB()->menu()->actions().at(0)->trigger();
        // The text changes between the two choices, so the second record shows that the program is
        // read anew at each choice.
        editor->SetProgramText(QStringLiteral("10 A=2\n"));
        editor->IJwBB()->menu()->actions().at(1)->trigger();

        QCOMPARE(mMade.size(), 1);
        const QList<StubWebEmulator::Shown> shown = mMade.first()->shown;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).emulator, 1);
        QCOMPARE(shown.at(1).text, QStringLiteral("10 A=2\n"));
    }

    void aClosedWindowIsReplacedByANewOne()
    {
        EditWin* editor = mFixture->Make(1);
        editor->IJwBB()->menu()->actions().at(0)->trigger();
        // A QPointer turns null when its object is deleted, which lets the test see when the
        // closed window is really gone.
        QPointer<StubWebEmulator> first = mMade.first();
        first->close();
        // Before and after the closed window is gone.
        editor->IJwBB()->menu()->actions().at(0)->trigger();
        QCOMPARE(mMade.size(), 2);
        // No event loop runs here, so the posted deletion has to be delivered by hand; the null
        // receiver means for all objects.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        mMade.last()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editor->IJwBB()->menu()->actions().at(1)->trigger();

        QCOMPARE(mMade.size(), 3);
        QCOMPARE(editor->mRAVarWin.window(), static_cast<QWidget*>(mMade.last()));
        QCOMPARE(mMade.last()->shown.size(), 1);
        QCOMPARE(mMade.last()->shown.first().emulator, 1);
    }

    void eachEditorHasItsOwnWindow()
    {
        EditWin* one = mFixture->Make(1, QString(), QString(), 1);
        EditWin* two = mFixture->Make(1, QString(), QString(), 2);
        one->IJwBB()->menu()->actions().at(0)->trigger();
        two->IJwBB()->menu()->actions().at(0)->trigger();
        QCOMPARE(mMade.size(), 2);
        QCOMPARE(mMade.at(0)->shown.first().editor, static_cast<ProgramEditor*>(one));
        QCOMPARE(mMade.at(1)->shown.first().editor, static_cast<ProgramEditor*>(two));
    }

    void withoutAWebEmulatorTheUserIsToldAndNothingIsLinked()
    {
        WebEmulatorFactory::Set({});
        EditWin* editor = mFixture->Make(1);
        // Counted after the editor is made, so a message from opening it would not be mistaken for
        // the one expected.
        const qsizetype before = mFixture->messages.messages.size();
        editor->IJwBB()->menu()->actions().at(0)->trigger();
        QCOMPARE(mFixture->messages.messages.size(), before + 1);
        QVERIFY(!editor->mRAVarWin);
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
    // In the order of making. A deleted window leaves a null entry behind, so the size still
    // counts every window made in the test.
    QList<QPointer<StubWebEmulator>> mMade;
};

HALVICK_TEST_MAIN(TestEditWebEmulator)
#include "tst_editwebemulator.moc"
