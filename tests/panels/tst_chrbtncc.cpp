// A character page on screen: its 32 buttons' places, faces, tooltips and
// focus order, and what a click types into a text area or sends to the terminal.
#include "panels/chrbtncc.h"
#include "testmain.h"

#include "services/appmodule.h"
#include "controls/ijlistef.h"
#include "controls/textareaex.h"
#include "prefs/preferclass.h"
#include "recordingnaviterminal.h"
#include "panels/chrbtncodes.h"
#include "testenvironment.h"

#include <QPushButton>
#include <QTest>

namespace {

// These names serve both as font families of the buttons and as the font argument of
// ChrBtnCodes::Face, so they must match the registered fonts exactly.
const QString kIchigoJamFont = QStringLiteral("IchigoJam-per-Kesmit 1.4");
const QString kLatteFont = QStringLiteral("IchigoLatte-per-Kesmit");

// Takes the icon at the full button size, 25 x 22, and in one fixed format. QImage's == compares
// the format too, so without the conversion equal pictures could count as different.
QImage FaceOf(QPushButton* button)
{
    return button->icon().pixmap(QSize(25, 22)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Select(QPlainTextEdit& area, int start, int length)
{
    // The cursor works on the document but is not the one the area types with; setTextCursor makes
    // its selection the area's own. The first position is the anchor and the second extends the
    // selection from there.
    QTextCursor cursor(area.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
}

void Click(ChrBtnCC& page, int index)
{
    // A real mouse event rather than a call to click handling, so a disabled button ignores it as
    // it would for a user.
    QTest::mouseClick(page.Chr80BB(index), Qt::LeftButton);
}

} // namespace

// The tests share the preferences and the registered fonts, which initTestCase sets up once.
// Pages, text areas and terminals are made new in each test.
class TestChrBtnCC : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        // If no font can be registered, initTestCase fails and the tests do not run, so they never
        // compare faces drawn in a substitute font.
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        mPref = new PreferClass();
        // The tests pass board numbers 1 and 2 to InitBtn and expect the font at that place in
        // this list: IchigoJam for 1 and IchigoLatte for 2.
        mPref->mIchigoJamFont = {kIchigoJamFont, kIchigoJamFont, kLatteFont, QStringLiteral("IchigonQuest-per-Kesmit")};
        AppModule::gPref = mPref;
    }
    void cleanupTestCase()
    {
        // The global pointer is cleared before the object goes, so that it never points to deleted
        // preferences.
        AppModule::gPref = nullptr;
        delete mPref;
    }

    void buttonsFillThePageInTwoRowsOf16()
    {
        ChrBtnCC page;
        page.show();
        QCOMPARE(page.size(), QSize(400, 44));
        // Sixteen columns of 25 and two rows of 22 give the page's 400 x 44. Index 17, for
        // example, is column 1 of row 1 and lies at (25, 22).
        for (int index = 0; index < 32; ++index)
            QCOMPARE(page.Chr80BB(index)->geometry(), QRect(25 * (index % 16), 22 * (index / 16), 25, 22));
        // The page itself takes no focus; only its buttons do.
        QCOMPARE(page.focusPolicy(), Qt::NoFocus);
    }

    void theKeyboardGoesDownEachColumnThenOn()
    {
        ChrBtnCC page;
        QList<int> order;
        QWidget* widget = page.Chr80BB(0);
        // Follows the focus chain for 32 steps from the first button. Another widget in the chain
        // would add no number, so the order would come out too short and the comparison would
        // fail.
        for (int step = 0; step < 32; ++step) {
            for (int index = 0; index < 32; ++index)
                if (page.Chr80BB(index) == widget)
                    order.append(index);
            widget = widget->nextInFocusChain();
        }
        QList<int> expected;
        // The upper button of a column is followed by the one below it: 0, 16, 1, 17 and so on up
        // to 15, 31.
        for (int column = 0; column < 16; ++column)
            expected << column << column + 16;
        QCOMPARE(order, expected);
        QCOMPARE(page.Chr80BB(5)->focusPolicy(), Qt::StrongFocus);
    }

    void eachButtonShowsItsCode_data()
    {
        // The code of a button is the base of its page plus its index: base 96 and index 31 give
        // 127.
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("helpTag");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("blank");
        // Enabled and blank are separate columns because they do not go together: code 0 is blank
        // and disabled, 32 and 128 are blank but work, and 127 has a face but is disabled.
        QTest::newRow("code 0: disabled, blank") << 0 << 0 << "#0 (0)" << false << true;
        QTest::newRow("code 10: a glyph") << 0 << 10 << "#A (10)" << true << false;
        QTest::newRow("code 32: blank, enabled") << 32 << 0 << "#20 (32)" << true << true;
        QTest::newRow("code 65") << 64 << 1 << "#41 (65)" << true << false;
        QTest::newRow("code 127: disabled, with a face") << 96 << 31 << "#7F (127)" << false << false;
        QTest::newRow("code 128: blank but enabled") << 128 << 0 << "#80 (128)" << true << true;
        QTest::newRow("code 255") << 224 << 31 << "#FF (255)" << true << false;
    }
    void eachButtonShowsItsCode()
    {
        QFETCH(int, base);
        QFETCH(int, index);
        QFETCH(QString, helpTag);
        QFETCH(bool, enabled);
        QFETCH(bool, blank);
        ChrBtnCC page;
        page.InitBtn(1, base, NaviTextArea());
        QPushButton* button = page.Chr80BB(index);
        QCOMPARE(button->toolTip(), helpTag);
        QCOMPARE(button->isEnabled(), enabled);
        // The character is only in the icon; a button text would be drawn in addition to it.
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->font().family(), kIchigoJamFont);
        const QImage face = FaceOf(button);
        QCOMPARE(face, ChrBtnCodes::Face(base + index, kIchigoJamFont));
        // The face of code 32 serves as the picture of an empty button.
        QCOMPARE(face == ChrBtnCodes::Face(32, kIchigoJamFont), blank);
    }

    void onlyCodes0And127AreDisabled()
    {
        // Eight pages with bases 0, 32 and so on up to 224 cover the codes 0 to 255 without a gap.
        for (int base = 0; base < 256; base += 32) {
            ChrBtnCC page;
            page.InitBtn(1, base, NaviTextArea());
            for (int index = 0; index < 32; ++index) {
                const int code = base + index;
                QCOMPARE(page.Chr80BB(index)->isEnabled(), code != 0 && code != 127);
            }
        }
    }

    void aClickInAnEditorTypesTheDisplayCharacter_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        // Code 10 would be a line end as a plain character. The area gets U+010A instead, which is
        // 0x100 + 10, so the line is not broken.
        QTest::newRow("code 10 types its glyph, not a line end") << 0 << 10 << QString(QChar(0x10A));
        QTest::newRow("code 32 types a plain space") << 32 << 0 << " ";
        QTest::newRow("code 65 types A") << 64 << 1 << "A";
        QTest::newRow("code 128 types its glyph") << 128 << 0 << QString(QChar(0x180));
        QTest::newRow("code 255 types its glyph") << 224 << 31 << QString(QChar(0x1FF));
    }
    void aClickInAnEditorTypesTheDisplayCharacter()
    {
        QFETCH(int, base);
        QFETCH(int, index);
        QFETCH(QString, typed);
        IjListEF field;
        field.setPlainText(QStringLiteral("10 PRINT"));
        // The cursor goes to the end first, since the click types at the cursor and the test
        // expects the character after the existing text.
        field.moveCursor(QTextCursor::End);
        ChrBtnCC page;
        page.InitBtn(1, base, &field);
        Click(page, index);
        QCOMPARE(field.toPlainText(), QStringLiteral("10 PRINT") + typed);
    }

    void aClickReplacesTheSelection()
    {
        IjListEF field;
        field.setPlainText(QStringLiteral("10 PRINT 123"));
        // "10 PRINT " is nine characters long, so position 9 and length 3 select 123, which the
        // typed A then replaces.
        Select(field, 9, 3);
        ChrBtnCC page;
        page.InitBtn(1, 64, &field);
        Click(page, 1);
        QCOMPARE(field.toPlainText(), QStringLiteral("10 PRINT A"));
    }

    void aClickTypesIntoARichTextAreaToo()
    {
        TextAreaEx view;
        ChrBtnCC page;
        page.InitBtn(1, 160, &view);
        // Base 160 and index 17 make code 177, or B1 in hexadecimal, which is shown as U+01B1.
        Click(page, 17);
        QCOMPARE(view.toPlainText(), QString(QChar(0x1B1)));
    }

    void aClickInTheTerminalSendsOneByteAndLeavesTheView_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("call");
        // The call carries two things: the raw byte for the board and the character for display.
        // They differ for code 10, which goes out as 0A and is shown as U+010A.
        QTest::newRow("code 10 with its glyph") << 0 << 10 << "hexasc 0A U+010A";
        QTest::newRow("code 32 with a space") << 32 << 0 << "hexasc 20 U+0020";
        QTest::newRow("code 65 with A") << 64 << 1 << "hexasc 41 U+0041";
        QTest::newRow("code 128 with its glyph") << 128 << 0 << "hexasc 80 U+0180";
        QTest::newRow("code 255 with its glyph") << 224 << 31 << "hexasc FF U+01FF";
    }
    void aClickInTheTerminalSendsOneByteAndLeavesTheView()
    {
        QFETCH(int, base);
        QFETCH(int, index);
        QFETCH(QString, call);
        TextAreaEx view;
        RecordingNaviTerminal terminal;
        ChrBtnCC page;
        page.InitBtn(1, base, &view);
        // With a terminal set, the click goes there, and the view given to InitBtn must stay
        // empty, as the last check shows.
        page.mTw = &terminal;
        Click(page, index);
        QCOMPARE(terminal.calls, QStringList{call});
        QVERIFY(view.toPlainText().isEmpty());
    }

    void aDisabledButtonSendsNothing()
    {
        TextAreaEx view;
        RecordingNaviTerminal terminal;
        ChrBtnCC page;
        page.InitBtn(1, 96, &view);
        page.mTw = &terminal;
        // Base 96 and index 31 are code 127, whose button is disabled, so the mouse click must not
        // reach the terminal.
        Click(page, 31);
        QVERIFY(terminal.calls.isEmpty());
    }

    void withoutATextAreaTheClickAsksTheHostAndKeepsTheAnswer()
    {
        IjListEF first;
        IjListEF second;
        // The host function reads this pointer at the time of the call, so the test can change the
        // answer between clicks and see whether it is asked for again.
        IjListEF* hosted = &first;
        int asked = 0;
        ChrBtnCC page;
        page.SetTargetEF([&] {
            ++asked;
            return NaviTextArea(hosted);
        });
        page.InitBtn(1, 64, NaviTextArea());
        // InitBtn does not ask the host; the question waits until the first click.
        QVERIFY(page.EF().isNull());
        Click(page, 1);
        hosted = &second;
        Click(page, 2);
        // The second click still types into the first area although the host would now name the
        // other one: the answer of the first click is kept. Indices 1 and 2 on base 64 are A and
        // B.
        QCOMPARE(asked, 1);
        QCOMPARE(first.toPlainText(), QStringLiteral("AB"));
        QVERIFY(second.toPlainText().isEmpty());

        // An empty text area in InitBtn drops the kept answer, so the next click asks again and
        // reaches the second area.
        page.InitBtn(1, 64, NaviTextArea());
        Click(page, 3);
        QCOMPARE(second.toPlainText(), QStringLiteral("C"));
    }

    void withNoTextAreaAnywhereAClickDoesNothingEvenWithATerminal()
    {
        RecordingNaviTerminal terminal;
        ChrBtnCC page;
        // The host is asked but has no area to offer. The click then ends without sending, even
        // though a terminal is set.
        page.SetTargetEF([] { return NaviTextArea(); });
        page.InitBtn(1, 64, NaviTextArea());
        page.mTw = &terminal;
        Click(page, 1);
        QVERIFY(terminal.calls.isEmpty());
    }

    void eachInitBtnReplacesTheTextArea()
    {
        ChrBtnCC page;
        page.InitBtn(1, 0, NaviTextArea());
        QVERIFY(page.EF().isNull());
        IjListEF field;
        page.InitBtn(1, 0, &field);
        QVERIFY(page.EF() == NaviTextArea(&field));
        // An empty area is a value like any other here: it replaces the field instead of leaving
        // it in place.
        page.InitBtn(1, 0, NaviTextArea());
        QVERIFY(page.EF().isNull());
    }

    void aClosedTextAreaTakesNoClicks()
    {
        auto* field = new IjListEF;
        ChrBtnCC page;
        page.InitBtn(1, 64, field);
        // The page still has its reference to the field when this is deleted. The click must
        // notice that the field is gone, and EF() must be null afterwards.
        delete field;
        Click(page, 1);
        QVERIFY(page.EF().isNull());
    }

    void anotherBoardRedrawsTheFacesInItsFontAndKeepsTheRest()
    {
        ChrBtnCC page;
        page.InitBtn(1, 96, NaviTextArea());
        // The base is the same and only the board changes, so faces and button fonts must change
        // while tooltips and the disabled code 127 stay as they were.
        page.InitBtn(2, 96, NaviTextArea());
        QCOMPARE(page.TargetOS(), 2);
        for (int index = 0; index < 32; ++index) {
            QCOMPARE(FaceOf(page.Chr80BB(index)), ChrBtnCodes::Face(96 + index, kLatteFont));
            QCOMPARE(page.Chr80BB(index)->font().family(), kLatteFont);
            QCOMPARE(page.Chr80BB(index)->toolTip(), ChrBtnCodes::HelpTag(96 + index));
        }
        QVERIFY(!page.Chr80BB(31)->isEnabled());
        // Shows that the two fonts draw code 97 differently; otherwise the comparison above would
        // also pass with faces that were never redrawn.
        QVERIFY(FaceOf(page.Chr80BB(1)) != ChrBtnCodes::Face(97, kIchigoJamFont));
    }

    void setHelpTagRewritesTheTooltipsForItsBase()
    {
        ChrBtnCC page;
        page.InitBtn(1, 128, NaviTextArea());
        // A wrong text is put in by hand, so that the next check can only pass if SetHelpTag
        // really writes the tooltip.
        page.Chr80BB(3)->setToolTip(QStringLiteral("stale"));
        page.SetHelpTag(128);
        QCOMPARE(page.Chr80BB(3)->toolTip(), QStringLiteral("#83 (131)"));
        // The base given here counts, not the 128 from InitBtn: 224 + 3 is 227, or E3.
        page.SetHelpTag(224);
        QCOMPARE(page.Chr80BB(3)->toolTip(), QStringLiteral("#E3 (227)"));
    }

private:
    // Owned by the test and lent to AppModule::gPref from initTestCase to cleanupTestCase.
    PreferClass* mPref = nullptr;
};

HALVICK_TEST_MAIN(TestChrBtnCC)
#include "tst_chrbtncc.moc"
