// The MixJuice simulator when the network module cannot be loaded: each
// request ends at once without an answer, and the lines after it are handled
// in turn, however many requests one read holds. A class of its own, since
// the module is loaded once for the whole process.

#include "services/networkmodule.h"
#include "terminal/mixjuicesim.h"
#include "recordingmessageservice.h"
#include "testmain.h"

#include <QtTest>

class TestMixJuiceOffline : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        NetworkModule::SetPath(u"/nonexistent/libhalvick_network.so"_qs);
        RecordingMessageService messages;
        // The message's own event loop may bring another use of the network.
        int usesWhileShown = 0;
        messages.whileShown = [&usesWhileShown](const MessageRequest&) {
            ++usesWhileShown;
            NetworkModule::Access();
        };
        QVERIFY(!NetworkModule::Access());
        QCOMPARE(usesWhileShown, 1);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, u"The network cannot be used."_qs);
    }

    // Every request fails at once; the replies of the other lines come in
    // the order of their lines, to the last line of the read.
    void aReadOfManyRequestsIsAnsweredLineByLine()
    {
        MixJuiceSim sim;
        QList<QByteArray> replies;
        sim.setReply([&replies](const QByteArray& bytes) { replies << bytes; });
        QByteArray read;
        QList<QByteArray> expected;
        for (int line = 0; line < 10000; ++line) {
            read += "MJ GET 127.0.0.1/" + QByteArray::number(line) + '\n';
            if (line % 100 == 0) {
                read += "MJ APS\n";
                expected << "1\n";
            } else if (line % 100 == 50) {
                read += "MJ FLY\n";
                expected << "'NG: MixJuice-1.2.1";
            }
        }
        read += "MJ PCT text/last-line\n";
        sim.DoMixJuiceData(read);
        QCOMPARE(replies, expected);
        QCOMPARE(sim.postContentType(), QByteArray("text/last-line"));
        QVERIFY(!sim.isWaiting());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestMixJuiceOffline)
#include "tst_mixjuiceoffline.moc"
