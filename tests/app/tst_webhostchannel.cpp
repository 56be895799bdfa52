// The messages between the program and its web helper: whole messages come
// out however the bytes are cut, texts with line ends and any character
// pass unchanged, and a line that no helper of ours would send breaks the
// channel instead of growing without end.
#include "app/webhostchannel.h"
#include "testmain.h"

#include <QJsonArray>
#include <QtTest>

class TestWebHostChannel : public QObject {
    Q_OBJECT
private slots:
    void messagesComeOutWholeHoweverTheBytesAreCut_data();
    void messagesComeOutWholeHoweverTheBytesAreCut();
    void aLineThatIsNoMessageBreaksTheChannel_data();
    void aLineThatIsNoMessageBreaksTheChannel();
};

void TestWebHostChannel::messagesComeOutWholeHoweverTheBytesAreCut_data()
{
    QTest::addColumn<int>("pieceBytes");  // 0: all in one piece
    QTest::newRow("all at once") << 0;
    QTest::newRow("a byte at a time") << 1;
    QTest::newRow("seven bytes at a time") << 7;
}

void TestWebHostChannel::messagesComeOutWholeHoweverTheBytesAreCut()
{
    QFETCH(int, pieceBytes);
    const QList<QJsonObject> sent = {
        {{QStringLiteral("do"), QStringLiteral("script")},
         {QStringLiteral("script"), QStringLiteral("a\nb\r\n\u2028\"'\\ \u0181\U0001F600")}},
        {{QStringLiteral("is"), QStringLiteral("result")}, {QStringLiteral("value"), QJsonArray{1, true, QString()}}},
        {},
    };
    QByteArray bytes;
    for (const QJsonObject& message : sent)
        bytes += WebHostChannel::Frame(message);
    QCOMPARE(bytes.count('\n'), sent.size());

    WebHostChannel channel;
    const qsizetype step = pieceBytes == 0 ? bytes.size() : pieceBytes;
    QList<QJsonObject> received;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        channel.Feed(bytes.mid(at, step));
        received += channel.TakeMessages();
    }
    QCOMPARE(received, sent);
    QVERIFY(!channel.isBroken());
}

void TestWebHostChannel::aLineThatIsNoMessageBreaksTheChannel_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("hello\n");
    QTest::newRow("a JSON array") << QByteArray("[1,2]\n");
    QTest::newRow("a line longer than any message") << QByteArray(WebHostChannel::kMaxLineBytes + 1, 'x');
}

void TestWebHostChannel::aLineThatIsNoMessageBreaksTheChannel()
{
    QFETCH(QByteArray, bytes);
    WebHostChannel channel;
    channel.Feed(WebHostChannel::Frame({{QStringLiteral("is"), QStringLiteral("first")}}));
    channel.Feed(bytes);
    channel.Feed(WebHostChannel::Frame({{QStringLiteral("is"), QStringLiteral("after")}}));
    QVERIFY(channel.isBroken());
    const QList<QJsonObject> received = channel.TakeMessages();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().value(QStringLiteral("is")).toString(), QStringLiteral("first"));
}

HALVICK_TEST_APPLESS_MAIN(TestWebHostChannel)
#include "tst_webhostchannel.moc"
