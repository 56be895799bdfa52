// PanCake pictures that cannot be loaded: each is reported once a run, and
// what needs it draws nothing; nothing crashes.

#include "pancaketestsheets.h"
#include "recordingmessageservice.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPanCakeMissingSheets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mEmpty.isValid());
        // The folder exists but has no files in it, so loading any sheet fails for the whole run.
        ImageSet::SetFolder(mEmpty.path());
    }

    void aMissingSpriteSheetIsReportedOnceAndLeavesItsTilesEmpty()
    {
        RecordingMessageService messages;
        pancakemodule::pcinit();
        // The second build fails to load the sheet again but must not add a second message.
        pancakemodule::pcinit();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages[0].message.contains(QStringLiteral("pcspriite.png")));
        QVERIFY(pancakemodule::gPcInited);
        for (int n = 0; n < 176; ++n)
            QVERIFY(pancakemodule::gSpritePic[size_t(n)].isNull());
        // The palette does not depend on the sheet and is filled all the same.
        QCOMPARE(pancakemodule::pcpal[2], QRgb(0xFFE31B29));
    }

    void aMissingImageSheetIsReportedOnceAndDrawsNothing()
    {
        RecordingMessageService messages;
        PanCakeScreen screen;
        screen.Open();
        screen.DoClear(3);
        screen.DrawImage(2);
        screen.Execute("PC IMAGE 05");
        screen.SpriteStart(4);
        // Two image draws, one direct and one through a command, and a sprite start share a single
        // report.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages[0].message.contains(QStringLiteral("pcimage.png")));
        QCOMPARE(screen.Composed(), PanCakeTestSheets::Filled(PanCakeTestSheets::Colour(3)));
    }

    void spritesAndStampsOfAMissingSheetDrawNothing()
    {
        RecordingMessageService messages;
        PanCakeScreen screen;
        screen.Open();
        screen.DoClear(1);
        screen.DrawStamps(0, 0, 7, 1, 3);
        screen.SpriteStart(16 + 1);
        screen.SpriteCreate(0, 7);
        screen.SpriteFlip(0, 1);
        screen.SpriteRotate(0, 2);
        // The sprite counts as visible although its picture is empty, so the unchanged screen
        // comes from drawing nothing, not from a hidden sprite.
        QVERIFY(screen.mSprite[0].Visible());
        QCOMPARE(screen.Composed(), PanCakeTestSheets::Filled(PanCakeTestSheets::Colour(1)));
        // Qt Test runs the slots in the order they are declared, so the tests above have already
        // used up the one report of each sheet; this test depends on that order.
        QVERIFY(messages.messages.isEmpty());
    }

private:
    QTemporaryDir mEmpty;
};

HALVICK_TEST_MAIN(TestPanCakeMissingSheets)
#include "tst_pancakemissingsheets.moc"
