// The contents of the terminal's views: cut by their limits (also within one
// large read), and handed to the widget in batches that bring it level with
// the model.

#include "terminal/terminalcore.h"
#include "terminal/terminalview.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// What a widget fed by the view's changes holds.
struct Mirror {
    explicit Mirror(TerminalView& view)
    {
        QObject::connect(&view, &TerminalView::changed, [this](qsizetype removed, const QString& appended) {
            QVERIFY(removed <= text.size());
            text.remove(0, removed);
            text.append(appended);
            ++changes;
        });
    }
    QString text;
    int changes = 0;
};

} // namespace

class TestTerminalView : public QObject {
    Q_OBJECT

private slots:
    void viewsAreCutPastTheirLimits_data()
    {
        QTest::addColumn<qsizetype>("cutAbove");
        QTest::addColumn<qsizetype>("keep");
        QTest::addColumn<qsizetype>("before");
        QTest::addColumn<qsizetype>("after");
        const qsizetype text = TerminalCore::kTextViewCutAbove;
        const qsizetype textKeep = TerminalCore::kTextViewKeep;
        const qsizetype hex = TerminalCore::kHexViewCutAbove;
        const qsizetype hexKeep = TerminalCore::kHexViewKeep;
        QTest::newRow("text view at 20000 is not cut") << text << textKeep << qsizetype(20000) << qsizetype(20002);
        QTest::newRow("text view at 20001 keeps 10000") << text << textKeep << qsizetype(20001) << qsizetype(10002);
        QTest::newRow("hex view at 40000 is not cut") << hex << hexKeep << qsizetype(40000) << qsizetype(40002);
        QTest::newRow("hex view at 40001 keeps 20000") << hex << hexKeep << qsizetype(40001) << qsizetype(20002);
    }

    void viewsAreCutPastTheirLimits()
    {
        QFETCH(qsizetype, cutAbove);
        QFETCH(qsizetype, keep);
        QFETCH(qsizetype, before);
        QFETCH(qsizetype, after);
        QCOMPARE(TerminalCore::kTextViewCutAbove, 20000);
        QCOMPARE(TerminalCore::kHexViewCutAbove, 40000);
        TerminalView view(cutAbove, keep);
        QString old;
        for (qsizetype i = 0; i < before; ++i)
            old.append(QChar(char16_t(u'a' + i % 26)));
        view.append(old);
        view.append(u"XY"_qs);
        QCOMPARE(view.text().size(), after);
        QVERIFY(view.text().endsWith(u"XY"_qs));
        QVERIFY(old.endsWith(view.text().chopped(2)));  // only the oldest text goes
    }

    // One read far larger than the views keep is cut as it is appended:
    // neither view, nor any batch handed to its widget, ever holds more
    // than its limit and one line (a line there no longer than a cut takes
    // away), and each keeps the read's end.
    void aReadLargerThanTheLimitsIsCutWithinIt_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qsizetype>("textLine");  // the longest line the text view may add past its limit
        QTest::newRow("lines") << QByteArray("10 PRINT \"HELLO\"\r\n") << qsizetype(17);
        QTest::newRow("no line end at all") << QByteArray("ABCDEFGHIJ")
                                            << TerminalCore::kTextViewCutAbove - TerminalCore::kTextViewKeep;
    }

    void aReadLargerThanTheLimitsIsCutWithinIt()
    {
        QFETCH(QByteArray, line);
        QFETCH(qsizetype, textLine);
        TerminalCore core;
        Mirror text(core.textView());
        Mirror hex(core.hexView());
        qsizetype largestTextBatch = 0;
        qsizetype largestHexBatch = 0;
        connect(&core.textView(), &TerminalView::changed, this, [&](qsizetype, const QString& appended) {
            largestTextBatch = qMax(largestTextBatch, appended.size());
        });
        connect(&core.hexView(), &TerminalView::changed, this, [&](qsizetype, const QString& appended) {
            largestHexBatch = qMax(largestHexBatch, appended.size());
        });
        const QByteArray read = line.repeated(4 * 1024 * 1024 / line.size()) + "END";
        core.SetReceiveData(read, ReceiveSource::Board);
        const qsizetype textLimit = TerminalCore::kTextViewCutAbove + textLine;
        const qsizetype hexLimit = TerminalCore::kHexViewCutAbove + TerminalCore::kHexViewCutAbove
                                   - TerminalCore::kHexViewKeep;
        QVERIFY2(core.textView().text().size() <= textLimit, qPrintable(QString::number(core.textView().text().size())));
        QVERIFY2(core.hexView().text().size() <= hexLimit, qPrintable(QString::number(core.hexView().text().size())));
        core.textView().flush();
        core.hexView().flush();
        QVERIFY(largestTextBatch <= textLimit);
        QVERIFY(largestHexBatch <= hexLimit);
        QVERIFY(core.textView().text().endsWith(u"END"_qs));
        QVERIFY(core.hexView().text().endsWith(u"454E44"_qs));
        QCOMPARE(text.text, core.textView().text());
        QCOMPARE(hex.text, core.hexView().text());
    }

    void appendsReachTheWidgetInOneBatch()
    {
        TerminalView view(20000, 10000);
        Mirror mirror(view);
        for (int i = 0; i < 100; ++i)
            view.append(QString::number(i));
        QCOMPARE(mirror.changes, 0);
        QTRY_COMPARE(mirror.changes, 1);
        QCOMPARE(mirror.text, view.text());
        view.append(u"more"_qs);
        QTRY_COMPARE(mirror.changes, 2);
        QCOMPARE(mirror.text, view.text());
    }

    void aCutReachesTheWidgetAsACutFromTheFront()
    {
        TerminalView view(10, 5);
        Mirror mirror(view);
        view.append(u"0123456789A"_qs);
        view.flush();
        QCOMPARE(mirror.text, u"0123456789A"_qs);
        QSignalSpy changed(&view, &TerminalView::changed);
        view.append(u"B"_qs);
        view.flush();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].value<qsizetype>(), qsizetype(6));
        QCOMPARE(changed[0][1].toString(), u"B"_qs);
        QCOMPARE(mirror.text, u"6789AB"_qs);
    }

    // Cuts that reach into text the widget has not been given yet, and
    // clears, still leave the widget level with the model.
    void theWidgetStaysLevelThroughCutsAndClears()
    {
        TerminalView view(12, 4);
        Mirror mirror(view);
        const QStringList pieces{u"abcdefghijklm"_qs, u"n"_qs, u"opqrstuvwxyz0123"_qs, u"4"_qs, u"56"_qs};
        for (int round = 0; round < 3; ++round) {
            for (const QString& piece : pieces) {
                view.append(piece);
                if (piece.size() == 1)
                    view.flush();
            }
            view.flush();
            QCOMPARE(mirror.text, view.text());
            view.append(u"x"_qs);
            view.clear();
            view.append(u"after clear"_qs);
            view.flush();
            QCOMPARE(mirror.text, u"after clear"_qs);
        }
    }
};

HALVICK_TEST_GUILESS_MAIN(TestTerminalView)
#include "tst_terminalview.moc"
