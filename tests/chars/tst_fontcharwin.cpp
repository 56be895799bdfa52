// The font character window: it offers the board fonts, draws the first at
// once, and, drawing a generated board font, gives back exactly the set the
// font was made from; another choice redraws; the canvas shows each picture
// pixel as a 2 x 2 block; File Close closes it; without board fonts it stays
// empty; the menu item opens the one window.

#include "app/windowdirectory.h"
#include "chars/fontcharwin.h"
#include "controls/canvas.h"
#include "menus/menurouter.h"
#include "prefs/builtincharsets.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testmain.h"
#include "windowset.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

namespace {

// A character-set text as the window writes it: one decimal per line, each
// line ended by LF.
QString AsWindowText(const QString& set)
{
    QString text;
    for (const QString& number : set.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        text += QString::number(number.toInt()) + QLatin1Char('\n');
    return text;
}

} // namespace

class TestFontCharWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        InstalledFonts::SetSource([] {
            return QStringList{"DejaVu Sans", "IchigoJam 1.4", "Ichig", "IchigonQuest-per-Kesmit"};
        });
    }

    void cleanupTestCase() { InstalledFonts::SetSource({}); }

    void cleanup()
    {
        delete mWindow;
        QTest::qWait(1);
    }

    void itOffersTheBoardFontsAndDrawsTheFirst()
    {
        mWindow = FontCharWin::instance();
        QCOMPARE(mWindow->windowTitle(), u"Font Char code"_qs);
        QCOMPARE(mWindow->PopupMenu1()->count(), 2);
        QCOMPARE(mWindow->PopupMenu1()->itemText(0), u"IchigoJam 1.4"_qs);
        QCOMPARE(mWindow->PopupMenu1()->itemText(1), u"IchigonQuest-per-Kesmit"_qs);
        QCOMPARE(mWindow->PopupMenu1()->currentIndex(), 0);
        QCOMPARE(mWindow->mPic().size(), QSize(128, 128));
        QCOMPARE(mWindow->ch()->toPlainText(), AsWindowText(BuiltinCharsets::kChrIJ14()));
    }

    void anotherFontGivesBackItsOwnSet()
    {
        mWindow = FontCharWin::instance();
        mWindow->PopupMenu1()->setCurrentIndex(1);
        const QString quest = AsWindowText(BuiltinCharsets::kChrQuest());
        QVERIFY(quest != AsWindowText(BuiltinCharsets::kChrIJ14()));
        QCOMPARE(mWindow->ch()->toPlainText(), quest);
        QCOMPARE(mWindow->ch()->toPlainText().count(QLatin1Char('\n')), 2048);
        // The same font again: the same picture and text; the user's edits go.
        const QImage picture = mWindow->mPic();
        mWindow->ch()->setPlainText(u"edited"_qs);
        mWindow->DrawFont(u"IchigonQuest-per-Kesmit"_qs);
        QCOMPARE(mWindow->mPic(), picture);
        QCOMPARE(mWindow->ch()->toPlainText(), quest);
    }

    void theCanvasShowsThePictureTwiceItsSize()
    {
        mWindow = FontCharWin::instance();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow));
        const QImage shown = mWindow->cv()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(256, 256));
        const QImage& picture = mWindow->mPic();
        for (int y = 0; y < 128; y += 3) {
            for (int x = 0; x < 128; x += 5) {
                const QRgb pixel = picture.pixel(x, y);
                QCOMPARE(shown.pixel(2 * x, 2 * y), pixel);
                QCOMPARE(shown.pixel(2 * x + 1, 2 * y + 1), pixel);
            }
        }
    }

    void fileCloseClosesTheWindow()
    {
        mWindow = FontCharWin::instance();
        QVERIFY(MenuRouter::Choose(mWindow, u"FileClose"_qs, 0));
        QTRY_VERIFY(!mWindow);
    }

    void withoutBoardFontsTheWindowStaysEmpty()
    {
        InstalledFonts::SetSource([] { return QStringList{"DejaVu Sans"}; });
        mWindow = FontCharWin::instance();
        QCOMPARE(mWindow->PopupMenu1()->count(), 0);
        QVERIFY(mWindow->mPic().isNull());
        QVERIFY(mWindow->ch()->toPlainText().isEmpty());
        InstalledFonts::SetSource([] { return QStringList{"IchigoJam 1.4"}; });
    }

    void theMenuItemOpensTheOneWindow()
    {
        WindowSet::RegisterAll();
        QVERIFY(WindowDirectory::Show(WindowName::FontCharWin));
        mWindow = FontCharWin::instance();
        QCOMPARE(WindowDirectory::Get(WindowName::FontCharWin), mWindow.data());
        QVERIFY(mWindow->isVisible());
    }

private:
    QPointer<FontCharWin> mWindow;
};

HALVICK_TEST_MAIN(TestFontCharWin)
#include "tst_fontcharwin.moc"
