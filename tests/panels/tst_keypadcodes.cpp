// What each special key sends on each board.
#include "panels/keypadcodes.h"
#include "testmain.h"

#include <QtTest>

using KeyPadCodes::Action;
using KeyPadCodes::Key;
using KeyPadCodes::MonitorStep;

// Registers the enums with Qt's meta-type system, so that they can be columns of the test data and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(MonitorStep)

class TestKeyPadCodes : public QObject {
    Q_OBJECT
private slots:
    void eachKeySendsItsBoardCode_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MonitorStep>("monitor");
        // Stands for "no single code" in rows where a key sends text or nothing at all.
        const QByteArray none;
        // An action has three parts: a code byte, a text, and a step for the screen monitor.
        // Ins/Over and ESC are the keys with a monitor step, on both boards 1 and 2.
        QTest::newRow("IchigoJam Ins/Over") << Key::IndBB << 1 << QByteArray("\x11") << "" << MonitorStep::Insert;
        QTest::newRow("IchigoJam ESC") << Key::EcsBB << 1 << QByteArray("\x1B") << "" << MonitorStep::Escape;
        QTest::newRow("IchigoJam PageUp") << Key::PupBB << 1 << QByteArray("\x13") << "" << MonitorStep::None;
        QTest::newRow("IchigoJam PageDown") << Key::PdwnBB << 1 << QByteArray("\x14") << "" << MonitorStep::None;
        QTest::newRow("IchigoJam End") << Key::EndBB << 1 << QByteArray("\x17") << "" << MonitorStep::None;
        QTest::newRow("IchigoJam Home") << Key::HomeBB << 1 << QByteArray("\x12") << "" << MonitorStep::None;
        QTest::newRow("IchigoLatte Ins/Over") << Key::IndBB << 2 << QByteArray("\x11") << "" << MonitorStep::Insert;
        QTest::newRow("IchigoLatte ESC") << Key::EcsBB << 2 << QByteArray("\x1B") << "" << MonitorStep::Escape;
        // On board 2 the two page keys send a command as text, ended by a newline, in place of a
        // code byte; the code stays empty.
        QTest::newRow("IchigoLatte vi") << Key::PupBB << 2 << none << "vi\n" << MonitorStep::None;
        QTest::newRow("IchigoLatte ms") << Key::PdwnBB << 2 << none << "ms\n" << MonitorStep::None;
        QTest::newRow("IchigoLatte End sends nothing") << Key::EndBB << 2 << none << "" << MonitorStep::None;
        QTest::newRow("IchigoLatte Ctrl+D") << Key::HomeBB << 2 << QByteArray("\x04") << "" << MonitorStep::None;
        // Six keys on three board types give 18 more rows. Board 3 has no keys of its own here,
        // and 0 and 4 lie outside the known boards. Both numbers go into the row's name to keep
        // the names distinct.
        for (Key key : {Key::IndBB, Key::EcsBB, Key::PupBB, Key::PdwnBB, Key::EndBB, Key::HomeBB}) {
            for (int boardType : {0, 3, 4})
                QTest::addRow("board %d, key %d sends nothing", boardType, int(key))
                    << key << boardType << none << "" << MonitorStep::None;
        }
    }
    void eachKeySendsItsBoardCode()
    {
        QFETCH(Key, key);
        QFETCH(int, boardType);
        QFETCH(QByteArray, code);
        QFETCH(QString, text);
        QFETCH(MonitorStep, monitor);
        const Action action = KeyPadCodes::For(key, boardType);
        QCOMPARE(action.code, code);
        QCOMPARE(action.text, text);
        QCOMPARE(action.monitor, monitor);
        // An action is nothing when code and text are both empty. The monitor step doesn't count,
        // and no row has a step without a code.
        QCOMPARE(action.isNothing(), code.isEmpty() && text.isEmpty());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestKeyPadCodes)
#include "tst_keypadcodes.moc"
