// The directory of shared windows: a window is reached as the interface it
// registered under and only then; asking whether a window is there never
// creates it; a link to a window goes null when the window is destroyed.

#include "app/windowdirectory.h"
#include "stubwindows.h"
#include "testmain.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

class TestWindowDirectory : public QObject {
    Q_OBJECT
private:
    QPointer<StubPalette> mPalette;
    int mMade = 0;

    StubPalette* palette()
    {
        if (!mPalette) {
            ++mMade;
            mPalette = new StubPalette;
        }
        return mPalette.data();
    }

private slots:
    void cleanup()
    {
        WindowDirectory::Unregister(WindowName::toolwin);
        delete mPalette;
        mMade = 0;
    }

    void aWindowIsReachedAsItsInterface()
    {
        QVERIFY(!WindowDirectory::Has<ToolPalette>());
        QVERIFY(!WindowDirectory::Get<ToolPalette>());
        WindowDirectory::Register<ToolPalette>([this] { return palette(); });
        QVERIFY(WindowDirectory::Has(WindowName::toolwin));
        QVERIFY(WindowDirectory::Has<ToolPalette>());
        QCOMPARE(mMade, 0);  // asking does not create it

        const WindowLink<ToolPalette> link = WindowDirectory::Get<ToolPalette>();
        QVERIFY(link);
        link->DoFileNew(3);
        QCOMPARE(mPalette->calls, QStringList{"DoFileNew 3"});
        QCOMPARE(link.window(), static_cast<QWidget*>(mPalette.data()));
        QCOMPARE(WindowDirectory::Get(WindowName::toolwin), link.window());
        WindowDirectory::Get<ToolPalette>();
        QCOMPARE(mMade, 1);
    }

    // A window registered by name only (the palette's placeholder) is shown
    // but not taken for the interface.
    void aWindowRegisteredByNameOnlyIsNotItsInterface()
    {
        WindowDirectory::Register(WindowName::toolwin, [this]() -> QWidget* { return palette(); });
        QVERIFY(WindowDirectory::Has(WindowName::toolwin));
        QVERIFY(!WindowDirectory::Has<ToolPalette>());
        QVERIFY(!WindowDirectory::Get<ToolPalette>());
        QVERIFY(WindowDirectory::Show(WindowName::toolwin));
        QVERIFY(mPalette->isVisible());
    }

    void aLinkGoesNullWhenItsWindowIsDestroyed()
    {
        WindowDirectory::Register<ToolPalette>([this] { return palette(); });
        const WindowLink<ToolPalette> link = WindowDirectory::Get<ToolPalette>();
        delete mPalette;
        QVERIFY(!link);
        QVERIFY(!link.get());
        QVERIFY(!link.window());
        // The getter makes a new one on the next call.
        QVERIFY(WindowDirectory::Get<ToolPalette>());
        QCOMPARE(mMade, 2);
    }

    void anUnregisteredWindowIsGone()
    {
        WindowDirectory::Register<ToolPalette>([this] { return palette(); });
        WindowDirectory::Unregister(WindowName::toolwin);
        QVERIFY(!WindowDirectory::Has(WindowName::toolwin));
        QVERIFY(!WindowDirectory::Has<ToolPalette>());
        QVERIFY(!WindowDirectory::Get(WindowName::toolwin));
        QVERIFY(!WindowDirectory::Show(WindowName::toolwin));
        QCOMPARE(mMade, 0);
    }
};

HALVICK_TEST_MAIN(TestWindowDirectory)
#include "tst_windowdirectory.moc"
