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
    void everyCharacterComesBackAsSent();
    void aLineAtTheBoundComesOutWhole_data();
    void aLineAtTheBoundComesOutWhole();
    void aLineThatIsNoMessageBreaksTheChannel_data();
    void aLineThatIsNoMessageBreaksTheChannel();
};

namespace {

// A message whose line, without its end, is exactly bytes long.
QJsonObject MessageOfLineBytes(qsizetype bytes)
{
    const QJsonObject empty{{QStringLiteral("value"), QString()}};
    const qsizetype frame = WebHostChannel::Frame(empty).size() - 1;
    return {{QStringLiteral("value"), QString(bytes - frame, u'x')}};
}

// The messages that came out of bytes fed in pieces of pieceBytes (0: all
// at once).
QList<QJsonObject> FeedInPieces(WebHostChannel& channel, const QByteArray& bytes, qsizetype pieceBytes)
{
    const qsizetype step = pieceBytes == 0 ? bytes.size() : pieceBytes;
    QList<QJsonObject> received;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        channel.Feed(bytes.mid(at, step));
        received += channel.TakeMessages();
    }
    return received;
}

} // namespace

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
        // The reader drops a byte order mark that starts a string.
        {{QStringLiteral("is"), QStringLiteral("\uFEFFtitle")},
         {QStringLiteral("\uFEFF"), QStringLiteral("\uFEFF\uFEFF")}},
        {{QStringLiteral("lone surrogates"), QString(QChar(0xD800)) + QChar(0xDFFF) + QChar(u'a') + QChar(0xDC00)}},
        {{QStringLiteral("is"), QStringLiteral("result")}, {QStringLiteral("value"), QJsonArray{1, true, QString()}}},
        {},
    };
    QByteArray bytes;
    for (const QJsonObject& message : sent)
        bytes += WebHostChannel::Frame(message);
    QCOMPARE(bytes.count('\n'), sent.size());

    WebHostChannel channel;
    QCOMPARE(FeedInPieces(channel, bytes, pieceBytes), sent);
    QVERIFY(!channel.isBroken());
}

void TestWebHostChannel::everyCharacterComesBackAsSent()
{
    // Every code point, lone surrogates too, at the start, in the middle
    // and at the end of a name and of a text.
    constexpr char32_t kLast = 0x10FFFF;
    constexpr char32_t kBlock = 0x100;
    for (char32_t first = 0; first <= kLast; first += kBlock) {
        QJsonObject sent;
        for (char32_t code = first; code < first + kBlock; ++code) {
            const QString character = QChar::requiresSurrogates(code) ? QString::fromUcs4(&code, 1)
                                                                      : QString(QChar(char16_t(code)));
            for (const QString& text : {character + u'a', u'b' + character + u'c', u'd' + character})
                sent.insert(text, text);
        }
        WebHostChannel channel;
        channel.Feed(WebHostChannel::Frame(sent));
        const QList<QJsonObject> received = channel.TakeMessages();
        QVERIFY2(received.size() == 1, qPrintable(QString::number(first, 16)));
        if (received.first() == sent)
            continue;
        for (auto it = sent.begin(); it != sent.end(); ++it) {
            QStringList codes;
            for (char32_t code : it.key().toUcs4())
                codes << QString::number(code, 16);
            QVERIFY2(received.first().value(it.key()) == it.value(), qPrintable(codes.join(u' ')));
        }
        QCOMPARE(received.first().size(), sent.size());
    }
}

void TestWebHostChannel::aLineAtTheBoundComesOutWhole_data()
{
    QTest::addColumn<int>("pieceBytes");
    QTest::newRow("all at once") << 0;
    QTest::newRow("64 KiB at a time") << 65536;
}

void TestWebHostChannel::aLineAtTheBoundComesOutWhole()
{
    // Messages up to the bound, however they are cut; one byte more breaks
    // the channel, however it is cut too.
    QFETCH(int, pieceBytes);
    const QJsonObject longest = MessageOfLineBytes(WebHostChannel::kMaxLineBytes);
    const QJsonObject small{{QStringLiteral("is"), QStringLiteral("small")}};
    WebHostChannel channel;
    const QByteArray bytes = WebHostChannel::Frame(small) + WebHostChannel::Frame(longest)
                             + WebHostChannel::Frame(small);
    QCOMPARE(FeedInPieces(channel, bytes, pieceBytes), QList<QJsonObject>({small, longest, small}));
    QVERIFY(!channel.isBroken());

    WebHostChannel tooLong;
    const QByteArray over = WebHostChannel::Frame(MessageOfLineBytes(WebHostChannel::kMaxLineBytes + 1));
    QCOMPARE(FeedInPieces(tooLong, over + WebHostChannel::Frame(small), pieceBytes), QList<QJsonObject>());
    QVERIFY(tooLong.isBroken());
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
