// A line cut into stretches by what they are to the board over every reading
// it may make of the line, read in one pass where the line's form allows.

#include "boardtext/linestretches.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace IJPKModule;

namespace {

// The stretches as letters, one a unit: s skipped, c code, l label,
// m comment, q string.
QString Kinds(const LineStretches& read, qsizetype size)
{
    QString kinds(size, u'?');
    for (const LineStretch& stretch : read.stretches) {
        for (qsizetype at = stretch.start; at < stretch.end; ++at)
            kinds[at] = QStringView(u"sclmq")[stretch.kind];
    }
    return kinds;
}

QString References(const LineStretches& read)
{
    QStringList places;
    for (const qsizetype at : read.references)
        places << QString::number(at);
    return places.join(u',');
}

// A line of pieces that turn the board's reading: labels, strings, comments,
// IF, THEN, ELSE, REM, jumps and numbers, run together or not.
QString RandomLine(QRandomGenerator& random)
{
    static const QStringList pieces = {
        u"10 "_qs, u"@L"_qs,    u"@Ab"_qs,   u"@LABELSE"_qs, u"@x1"_qs,  u"IF "_qs,  u"if"_qs,    u"A"_qs,
        u"THEN "_qs, u"ELSE "_qs, u"E LSE"_qs, u"el"_qs,      u"REM"_qs,  u"R E M"_qs, u"OR"_qs,   u"EM"_qs,
        u"GOTO "_qs, u"gsb"_qs, u"?"_qs,     u"="_qs,        u"+"_qs,    u":"_qs,    u"'"_qs,     u"\""_qs,
        u" "_qs,    u"1"_qs,    u"#1E"_qs,   u"`10"_qs,      u"x"_qs,    u"("_qs,    u")"_qs,     u"\u0122"_qs,
        u"\u0140"_qs, u"ｱ"_qs,  u"\t"_qs,    u"F"_qs,        u"I"_qs,    u"M"_qs,
    };
    QString line;
    for (int count = random.bounded(1, 14); count > 0; --count)
        line += pieces[random.bounded(int(pieces.size()))];
    return line;
}

} // namespace

class TestLineStretches : public QObject {
    Q_OBJECT

private slots:
    void stretches_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("references");
        QTest::newRow("code, a string and a comment")
            << u"10 ?\"a'b\":'c\"d"_qs << u"ccccqqqqqcmmmm"_qs << QString();
        QTest::newRow("the text after REM, REM itself code")
            << u"10 REM \"x"_qs << u"ccccccmmm"_qs << QString();
        QTest::newRow("OREM is OR, E and M") << u"A=1 OREM\"x\""_qs << u"ccccccccqqq"_qs << QString();
        QTest::newRow("a label line: its label, what its statement passes over, code")
            << u"10 @A'm:GOTO @B"_qs << u"cccllssccccccll"_qs << u"13"_qs;
        QTest::newRow("a label statement after a colon is passed over")
            << u"?1:@L\"x:?\"y\""_qs << u"cccssssccqqq"_qs << QString();
        QTest::newRow("a false IF runs on after the ELSE behind a label statement after THEN")
            << u"IF 0 THEN @A ELSE GOTO @B"_qs << u"cccccccccccccccccccccccll"_qs << u"23"_qs;
        QTest::newRow("where an IF's condition ends a label statement begins")
            << u"IF 1 @A\"x:?\"y\""_qs << u"cccccccqqccqqq"_qs << QString();
        QTest::newRow("a glyph quote opens a string")
            << u"?\u0122ab\u0122:c"_qs << u"cqqqqcc"_qs << QString();
    }

    void stretches()
    {
        QFETCH(QString, line);
        QFETCH(QString, kinds);
        QFETCH(QString, references);
        LineStretches read;
        ReadLineStretches(line, read);
        QCOMPARE(Kinds(read, line.size()), kinds);
        QCOMPARE(References(read), references);
    }

    // One pass reads each line it reads as the readings in full do, and
    // writes it out alike.
    void onePassReadsAsTheReadingsInFull()
    {
        QRandomGenerator random(72);
        for (int i = 0; i < 20000; ++i) {
            const QString line = RandomLine(random);
            LineStretches fast;
            LineStretches full;
            QString fastCopy(line.size(), u'.');
            QString fullCopy(line.size(), u'.');
            const bool upper = i % 2;
            ReadLineStretches(line, fast, {reinterpret_cast<char16_t*>(fastCopy.data()), upper, i % 3 == 0, i % 4 < 2});
            ReadLineStretchesInFull(line, full, {reinterpret_cast<char16_t*>(fullCopy.data()), upper, i % 3 == 0, i % 4 < 2});
            QVERIFY2(Kinds(fast, line.size()) == Kinds(full, line.size()),
                     qPrintable(line + u'\n' + Kinds(fast, line.size()) + u'\n' + Kinds(full, line.size())));
            QVERIFY2(fast.defined == full.defined && fast.definedEnd == full.definedEnd, qPrintable(line));
            QVERIFY2(References(fast) == References(full), qPrintable(line));
            QVERIFY2(fast.afterRem == full.afterRem, qPrintable(line));
            QVERIFY2(fast.referenceRunsOn == full.referenceRunsOn, qPrintable(line));
            QVERIFY2(fastCopy == fullCopy, qPrintable(line));
        }
    }
};

HALVICK_TEST_MAIN(TestLineStretches)
#include "tst_linestretches.moc"
