// The receive path: record-only mode, the display switch, the views (a 19
// that ends a read among them) and the feeds of the monitors and the
// MixJuice simulator.

#include "terminal/receiveprocessor.h"
#include "terminal/terminalcore.h"
#include "terminal/terminalview.h"
#include "testmain.h"

#include <QtTest>

namespace {

struct Path {
    Path()
    {
        processor.setMonitorFeed([this](const QByteArray& bytes) { fed << "monitor:" + bytes; });
        processor.setMixJuiceFeed([this](const QByteArray& bytes) { fed << "mixjuice:" + bytes; });
    }
    TerminalView text{TerminalCore::kTextViewCutAbove, TerminalCore::kTextViewKeep};
    TerminalView hex{TerminalCore::kHexViewCutAbove, TerminalCore::kHexViewKeep};
    ReceiveProcessor processor{text, hex};
    QList<QByteArray> fed;
};

} // namespace

class TestReceiveProcessor : public QObject {
    Q_OBJECT

private slots:
    void boardOutputReachesViewsAndEveryFeed()
    {
        Path path;
        path.processor.SetReceiveData("\x13\x0cOK\r\n", ReceiveSource::Board);
        QCOMPARE(path.text.text(), u"OK\n"_qs);
        QCOMPARE(path.hex.text(), u"130C4F4B0D0A"_qs);  // the bytes as received
        // The screen monitor takes the bytes as they came: a lone CR is not a new line there.
        const QList<QByteArray> expected{"monitor:\x13\x0cOK\r\n", "mixjuice:\x13\x0cOK\n"};
        QCOMPARE(path.fed, expected);
    }

    void emulatorOutputIsNotDrawnOnTheMonitor()
    {
        Path path;
        path.processor.SetReceiveData("A", ReceiveSource::Emulator);
        QCOMPARE(path.text.text(), u"A"_qs);
        QCOMPARE(path.fed, QList<QByteArray>{"mixjuice:A"});
    }

    void feedsThatAreOffGetNothing()
    {
        Path path;
        path.processor.setMonitorFeed({});
        path.processor.SetReceiveData("A", ReceiveSource::Board);
        QCOMPARE(path.fed, QList<QByteArray>{"mixjuice:A"});
    }

    void displaySwitchOffLeavesTheViewsButFeeds()
    {
        Path path;
        path.processor.setDisplayOn(false);
        path.processor.SetReceiveData("OK\r\n", ReceiveSource::Board);
        QVERIFY(path.text.text().isEmpty());
        QVERIFY(path.hex.text().isEmpty());
        QCOMPARE(path.fed.size(), 2);
    }

    void recordingTakesEverythingUnchanged()
    {
        Path path;
        path.processor.SetReceiveData("before", ReceiveSource::Board);
        path.fed.clear();
        path.processor.startRecording();
        path.processor.SetReceiveData("0\r\n1", ReceiveSource::Board);
        path.processor.SetReceiveData("\x13\x0c\r\nOK\r\n", ReceiveSource::Board);
        QCOMPARE(path.processor.record(), QByteArray("0\r\n1\x13\x0c\r\nOK\r\n"));
        QCOMPARE(path.text.text(), u"before"_qs);
        QCOMPARE(path.hex.text(), u"6265666F7265"_qs);
        QVERIFY(path.fed.isEmpty());
        path.processor.stopRecording();
        path.processor.SetReceiveData("after", ReceiveSource::Board);
        QCOMPARE(path.text.text(), u"beforeafter"_qs);
        path.processor.startRecording();
        QVERIFY(path.processor.record().isEmpty());
    }

    // A 19 that ends a read waits for the next, which may make it the
    // board's clear-screen pair 19 12; when the view hands its batch on
    // first, the 19 shows, before whatever came after it.
    void aReadEndingIn19_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<bool>("handedOnBetween");
        QTest::addColumn<QString>("text");
        using Reads = QList<QByteArray>;
        QTest::newRow("alone, shown when the batch is handed on")
            << Reads{"?\"A\x13"} << false << u"?\"A\u0113"_qs;
        QTest::newRow("its 12 in the next read") << Reads{"?\"A\x13", "\x0c" "B"} << false << u"?\"AB"_qs;
        QTest::newRow("the next read after the batch")
            << Reads{"?\"A\x13", "B"} << true << u"?\"A\u0113B"_qs;
        QTest::newRow("a 12 after the batch is a 12 of its own")
            << Reads{"?\"A\x13", "\x0c"} << true << u"?\"A\u0113\u010c"_qs;
        QTest::newRow("in code, where it shows nothing") << Reads{"A\x13", "B"} << true << u"AB"_qs;
    }

    void aReadEndingIn19()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(bool, handedOnBetween);
        QFETCH(QString, text);
        Path path;
        for (const QByteArray& read : reads) {
            path.processor.SetReceiveData(read, ReceiveSource::Board);
            if (handedOnBetween)
                path.text.flush();
        }
        path.text.flush();
        QCOMPARE(path.text.text(), text);
    }

    // Nothing more comes: the 19 reaches the view by itself.
    void aLast19ShowsWithoutAnotherRead()
    {
        TerminalCore core;
        QList<QString> handedOn;
        connect(&core.textView(), &TerminalView::changed, this,
                [&handedOn](qsizetype, const QString& appended) { handedOn << appended; });
        core.SetReceiveData("OK\r\n?\"\x13", ReceiveSource::Board);
        QTRY_COMPARE(core.textView().text(), u"OK\n?\"\u0113"_qs);
        QTRY_COMPARE(handedOn.join(QString()), u"OK\n?\"\u0113"_qs);
    }

    // The echo of what is typed meanwhile comes after the 19 it followed.
    void anEchoAfterA19ComesAfterIt()
    {
        TerminalCore core;
        core.SetReceiveData("?\"A\x13", ReceiveSource::Board);
        core.DoSendHexAsc("b", u"b"_qs);
        core.SetReceiveData("C", ReceiveSource::Board);
        core.textView().flush();
        QCOMPARE(core.textView().text(), u"?\"A\u0113bC"_qs);
        QCOMPARE(core.hexView().text(), u"3F2241136243"_qs);
    }

    void aCRLFSplitAcrossBatchesIsOneLineEnd()
    {
        Path path;
        path.processor.SetReceiveData("OK\r", ReceiveSource::Board);
        path.processor.SetReceiveData("\n10 ?1\r\n", ReceiveSource::Board);
        QCOMPARE(path.text.text(), u"OK\n10 ?1\n"_qs);
        QCOMPARE(path.hex.text(), u"4F4B0D0A3130203F310D0A"_qs);
        const QList<QByteArray> expected{"monitor:OK\r", "mixjuice:OK\n", "monitor:\n10 ?1\r\n",
                                         "mixjuice:10 ?1\n"};
        QCOMPARE(path.fed, expected);
    }

    // The MixJuice simulator answers inside its feed; the echo of its answer
    // comes after the text it answers, and nothing is lost.
    void anAnswerEchoedByAFeedFollowsTheBatch()
    {
        Path path;
        path.processor.setMixJuiceFeed([&path](const QByteArray&) { path.text.append(u"answer"_qs); });
        path.processor.SetReceiveData("MJ GET x\n", ReceiveSource::Board);
        QCOMPARE(path.text.text(), u"MJ GET x\nanswer"_qs);
    }

    void theTextViewIsCutWhenPastItsLimit()
    {
        Path path;
        path.processor.SetReceiveData(QByteArray(20001, 'a'), ReceiveSource::Board);
        path.processor.SetReceiveData("b", ReceiveSource::Board);
        QCOMPARE(path.text.text(), QString(10000, u'a') + u"b"_qs);
        QCOMPARE(path.hex.text(), u"61"_qs.repeated(10000) + u"62"_qs);  // 40002 digits were past 40000
    }
};

HALVICK_TEST_GUILESS_MAIN(TestReceiveProcessor)
#include "tst_receiveprocessor.moc"
