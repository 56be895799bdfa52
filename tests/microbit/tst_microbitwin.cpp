// The micro:bit window: one shared window whose text each conversion
// replaces; a conversion with JavaScript goes to the clipboard and says so,
// an empty one leaves the clipboard alone and says that nothing was copied;
// its button opens MakeCode; FileClose closes it and its text is gone.

#include "menus/menurouter.h"
#include "microbit/microbitwin.h"
#include "prefs/helplinks.h"
#include "services/localize.h"
#include "syntax/syntaxrules.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using MicroBitModule::ConvertProgram;

// The tests work on the one window that microbitWin::instance() hands out, filled by
// ShowConversion() where text is needed. The clipboard is shared too and outlives a test, so a
// test that checks it writes a known text there first.
class TstMicroBitWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest calls this after each test function, whether it passed or failed.
    void cleanup();
    void theWindowAsItOpens();
    void aConversionIsCopiedAndShown();
    void anEmptyConversionCopiesNothingAndSaysSo();
    void aSecondConversionReplacesTheText();
    void closingDiscardsTheText();
    void theButtonOpensMakeCode();
    void theTextAreaGrowsWithTheWindow();
    void tabMovesTheFocus();
};

void TstMicroBitWin::initTestCase()
{
    // Runs once before the first test, so the paths are in place before a window exists.
    TestEnvironment::UseCleanStandardPaths();
    RegModule::MakeSyntaxColor();
}

void TstMicroBitWin::cleanup()
{
    // Without this delete, text, size and focus left by one test would show up in the next, since
    // they share the window.
    if (microbitWin* window = microbitWin::instance())
        delete window;
}

void TstMicroBitWin::theWindowAsItOpens()
{
    microbitWin* window = microbitWin::instance();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("micro:bit"));
    QCOMPARE(window->JsEF()->toPlainText(), QString());
    QCOMPARE(window->Label1()->text(), Localize::kMicroBitCopy());
    QVERIFY(window->Label1()->font().bold() && window->Label1()->font().underline());
    QCOMPARE(window->PushButton1()->text(), QStringLiteral("micro:bit"));
    QCOMPARE(window->JsEF()->size(), QSize(500, 348));
    QCOMPARE(window->minimumSize(), QSize(64, 64));
    QVERIFY(!window->JsEF()->isReadOnly());
}

void TstMicroBitWin::aConversionIsCopiedAndShown()
{
    // The known text proves that the clipboard check below sees a new copy and not a leftover.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    microbitWin* window = microbitWin::ShowConversion(ConvertProgram(QStringLiteral("PRINT \"HI\"")));
    QCOMPARE(window, microbitWin::instance());
    QCOMPARE(window->JsEF()->toPlainText(), QStringLiteral("basic.showString(\"HI\")\n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("basic.showString(\"HI\")\n"));
    QCOMPARE(window->Label1()->text(), Localize::kMicroBitCopy());
}

void TstMicroBitWin::anEmptyConversionCopiesNothingAndSaysSo()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // A program holding just a remark converts to no JavaScript, so "before" has to survive on the
    // clipboard.
    microbitWin* window = microbitWin::ShowConversion(ConvertProgram(QStringLiteral("10 'NOTHING")));
    QVERIFY(window->isVisible());
    QCOMPARE(window->JsEF()->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(window->Label1()->text(), microbitWin::NothingCopiedNote());
    // If both notes had the same wording, the check above could not tell a copy from no copy.
    QVERIFY(window->Label1()->text() != Localize::kMicroBitCopy());
}

void TstMicroBitWin::aSecondConversionReplacesTheText()
{
    microbitWin* first = microbitWin::ShowConversion(ConvertProgram(QStringLiteral("CLS")));
    // If the text were appended, whatever CLS gave would still stand before the ringTone line.
    microbitWin* second = microbitWin::ShowConversion(ConvertProgram(QStringLiteral("BEEP")));
    QCOMPARE(second, first);
    QCOMPARE(second->JsEF()->toPlainText(), QStringLiteral("music.ringTone(523)\n"));
}

void TstMicroBitWin::closingDiscardsTheText()
{
    // QPointer becomes null when the window is destroyed, so it can be tested after the close; a
    // plain pointer would dangle.
    QPointer<microbitWin> window = microbitWin::ShowConversion(ConvertProgram(QStringLiteral("CLS")));
    window->JsEF()->appendPlainText(QStringLiteral("edited"));
    QVERIFY(MenuRouter::Choose(window, QStringLiteral("FileClose"), 0));
    // The deletion may wait for the event loop, which QTRY_VERIFY keeps running until the pointer
    // is null or the time is up.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(microbitWin::instance()->JsEF()->toPlainText(), QString());
}

void TstMicroBitWin::theButtonOpensMakeCode()
{
    // The recorder has to exist before the click so that it receives the address.
    TestEnvironment::UrlRecorder recorder;
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    microbitWin* window = microbitWin::instance();
    QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
    QCOMPARE(recorder.opened, QList<QUrl>{HelpLinks::MakeCodeMicroBit()});
    QCOMPARE(recorder.opened.front().scheme(), QStringLiteral("https"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TstMicroBitWin::theTextAreaGrowsWithTheWindow()
{
    microbitWin* window = microbitWin::instance();
    const QPoint button = window->PushButton1()->pos();
    const QSize area = window->JsEF()->size();
    window->resize(window->size() + QSize(100, 50));
    // The whole gain goes to the text area: 500 x 348 becomes 600 x 398. The new layout may arrive
    // with a later event, hence the retry.
    QTRY_COMPARE(window->JsEF()->size(), area + QSize(100, 50));
    QCOMPARE(window->PushButton1()->pos(), button);
}

void TstMicroBitWin::tabMovesTheFocus()
{
    microbitWin* window = microbitWin::instance();
    // A plain text edit takes Tab as a character by default; the text would then hold a tab beside
    // the "x".
    window->JsEF()->setPlainText(QStringLiteral("x"));
    window->activateWindow();
    window->JsEF()->setFocus();
    QTest::keyClick(window->JsEF(), Qt::Key_Tab);
    QCOMPARE(window->JsEF()->toPlainText(), QStringLiteral("x"));
}

// The class with Q_OBJECT is declared in this .cpp, so moc's output has to be included after it.
HALVICK_TEST_MAIN(TstMicroBitWin)
#include "tst_microbitwin.moc"
