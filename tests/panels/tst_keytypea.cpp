// The special-key pad on screen: its keys' places and captions, and what a
// click sends through the terminal on each board, the screen monitor's step
// coming after the key.
#include "panels/keytypea.h"
#include "testmain.h"

#include "controls/txbbb.h"
#include "recordingnaviterminal.h"

#include <QTest>

namespace {

// The data rows name a key by its object name, since the pad with its buttons is built only later,
// in the test function. An unknown name gives nullptr.
TxBBB* KeyNamed(const KeyTypeA& pad, const QString& name)
{
    const QList<TxBBB*> keys = {pad.IndBB(), pad.EcsBB(), pad.PupBB(), pad.PdwnBB(), pad.EndBB(), pad.HomeBB()};
    for (TxBBB* key : keys)
        if (key->objectName() == name)
            return key;
    return nullptr;
}

// Closes itself when the first key is sent, as a terminal window closed
// while a send waits would.
class ClosingTerminal : public RecordingNaviTerminal {
public:
    void DoSendHex(const QByteArray& raw) override
    {
        // The call is recorded first, because the object no longer exists once the lines below
        // have run.
        RecordingNaviTerminal::DoSendHex(raw);
        deleteLater();
        // Handles the deferred deletion at once instead of waiting for the event loop. The
        // terminal is destroyed inside this call, so nothing after it may touch a member.
        QCoreApplication::sendPostedEvents(this, QEvent::DeferredDelete);
    }
};

} // namespace

// Each click test builds its own pad, gives it a terminal and a board type, and compares the
// recorded calls. The pad looks at both when a key is clicked, so they can be set after it is
// shown.
class TestKeyTypeA : public QObject {
    Q_OBJECT
private slots:
    void keysSitInOneRowWithTheirCaptions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        // The keys stand in groups along the row: Home ends at 54 + 45 = 99, where End begins,
        // while ESC ends at 45 and leaves a gap of 9. The last key ends at 334 + 64 = 398, inside
        // the pad's width of 400.
        QTest::newRow("ESC") << "EcsBB" << "ESC" << QRect(0, 2, 45, 18);
        QTest::newRow("Home") << "HomeBB" << "Home" << QRect(54, 2, 45, 18);
        QTest::newRow("End") << "EndBB" << "End" << QRect(99, 2, 45, 18);
        QTest::newRow("PageUp") << "PupBB" << "PageUp" << QRect(194, 2, 64, 18);
        QTest::newRow("PageDown") << "PdwnBB" << "PageDown" << QRect(259, 2, 70, 18);
        QTest::newRow("Ins/Over") << "IndBB" << "Ins/Over" << QRect(334, 2, 64, 18);
    }
    void keysSitInOneRowWithTheirCaptions()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        KeyTypeA pad;
        pad.show();
        QCOMPARE(pad.size(), QSize(400, 22));
        TxBBB* button = KeyNamed(pad, key);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), rect);
        // Neither the keys nor the pad take the focus, so a click leaves the keyboard with the
        // text being edited.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->font().pixelSize(), 11);
        QCOMPARE(pad.focusPolicy(), Qt::NoFocus);
    }

    void aClickSendsTheKeyOfTheBoard_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QStringList>("calls");
        // The lists are compared in order, so the key's code must be sent before the monitor's
        // step.
        QTest::newRow("IchigoJam Ins/Over, then the monitor") << "IndBB" << 1 << QStringList{"hex 11", "ins"};
        QTest::newRow("IchigoJam ESC, then the monitor") << "EcsBB" << 1 << QStringList{"hex 1B", "esc"};
        QTest::newRow("IchigoJam Home") << "HomeBB" << 1 << QStringList{"hex 12"};
        QTest::newRow("IchigoJam End") << "EndBB" << 1 << QStringList{"hex 17"};
        QTest::newRow("IchigoJam PageUp") << "PupBB" << 1 << QStringList{"hex 13"};
        QTest::newRow("IchigoJam PageDown") << "PdwnBB" << 1 << QStringList{"hex 14"};
        QTest::newRow("IchigoLatte Ins/Over") << "IndBB" << 2 << QStringList{"hex 11", "ins"};
        QTest::newRow("IchigoLatte ESC") << "EcsBB" << 2 << QStringList{"hex 1B", "esc"};
        QTest::newRow("IchigoLatte Ctrl+D") << "HomeBB" << 2 << QStringList{"hex 04"};
        QTest::newRow("IchigoLatte End sends nothing") << "EndBB" << 2 << QStringList{};
        QTest::newRow("IchigoLatte vi") << "PupBB" << 2 << QStringList{"plain vi\n"};
        QTest::newRow("IchigoLatte ms") << "PdwnBB" << 2 << QStringList{"plain ms\n"};
        QTest::newRow("IchigonQuest ESC sends nothing") << "EcsBB" << 3 << QStringList{};
        QTest::newRow("no board: ESC sends nothing") << "EcsBB" << 0 << QStringList{};
    }
    void aClickSendsTheKeyOfTheBoard()
    {
        QFETCH(QString, key);
        QFETCH(int, boardType);
        QFETCH(QStringList, calls);
        RecordingNaviTerminal terminal;
        KeyTypeA pad;
        pad.show();
        pad.mTw = &terminal;
        pad.mTargetOS = boardType;
        QTest::mouseClick(KeyNamed(pad, key), Qt::LeftButton);
        QCOMPARE(terminal.calls, calls);
    }

    void withoutATerminalAClickDoesNothing()
    {
        KeyTypeA pad;
        pad.show();
        // ESC does send on board 1, so a silent click here can come only from the missing
        // terminal.
        pad.mTargetOS = 1;
        {
            // The terminal is destroyed at the end of this block, before the click, and the pad's
            // pointer must have become null by itself.
            RecordingNaviTerminal terminal;
            pad.mTw = &terminal;
        }
        QTest::mouseClick(pad.EcsBB(), Qt::LeftButton);
        QVERIFY(pad.mTw.isNull());
    }

    void aTerminalClosedBySendingGetsNoMonitorStep()
    {
        // Made with new because it deletes itself during the click; the test must not delete it
        // again.
        auto* terminal = new ClosingTerminal;
        KeyTypeA pad;
        pad.show();
        pad.mTw = terminal;
        pad.mTargetOS = 1;
        // On board 1 this key has a monitor step after its code. The terminal is gone when the
        // send returns, so the pad must look at its pointer again before it takes that step.
        QTest::mouseClick(pad.IndBB(), Qt::LeftButton);
        QVERIFY(pad.mTw.isNull());
    }
};

HALVICK_TEST_MAIN(TestKeyTypeA)
#include "tst_keytypea.moc"
