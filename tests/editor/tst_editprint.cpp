// Printing a program to a PDF file, read back page by page with poppler's
// pdftoppm and pdftotext: the pages a long program takes, the editor's
// background on every page, text that stays within the printable width, and
// every line on one page only, whole, and copied from the PDF once.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "app/pagesetuptext.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

constexpr int kDpi = 36;
constexpr int kPdftoppmMs = 60000;

// The pages of the PDF as pictures, rendered by pdftoppm; empty with a
// reason when that fails.
QList<QImage> Pages(const QString& pdf, const QString& folder, QString* error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (program.isEmpty()) {
        *error = QStringLiteral("pdftoppm (Debian package poppler-utils) is not installed");
        return {};
    }
    QProcess process;
    process.start(program, {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"), pdf,
                            QDir(folder).filePath(QStringLiteral("page"))});
    if (!process.waitForFinished(kPdftoppmMs) || process.exitCode() != 0) {
        *error = QStringLiteral("pdftoppm failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    QList<QImage> pages;
    const QStringList names = QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pages << QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

// Whether every pixel of the columns from left on is the colour.
bool ColumnsAre(const QImage& page, int left, QRgb colour)
{
    for (int y = 0; y < page.height(); ++y) {
        for (int x = std::max(left, 0); x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) != qGray(colour))
                return false;
        }
    }
    return true;
}

// What a poppler tool prints for the PDF; empty with a reason when it fails.
QString PopplerOutput(const char* tool, const QStringList& arguments, QString* error)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty()) {
        *error = QStringLiteral("%1 (Debian package poppler-utils) is not installed").arg(QLatin1String(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kPdftoppmMs) || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2").arg(QLatin1String(tool),
                                                     QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text a user copies from each page of the PDF, page by page, its rows
// as they stand on the page.
QStringList PageTexts(const QString& pdf, QString* error)
{
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                              QRegularExpression::MultilineOption);
    const int pages = pagesLine.match(PopplerOutput("pdfinfo", {pdf}, error)).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages && error->isEmpty(); ++page) {
        const QString number = QString::number(page);
        texts << PopplerOutput("pdftotext",
                               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")},
                               error);
    }
    return texts;
}

// A word of the PDF's text with its box, in points from the page's top left.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

QList<PdfWord> Words(const QString& pdf, QString* error)
{
    const QString table = PopplerOutput("pdftotext", {QStringLiteral("-tsv"), pdf, QStringLiteral("-")}, error);
    QList<PdfWord> words;
    // Columns: level, page, paragraph, block, line, word, left, top, width, height, confidence, text;
    // level 5 is a word.
    for (const QString& row : table.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = row.split(u'\t');
        if (cells.size() < 12 || cells[0] != QLatin1String("5"))
            continue;
        words << PdfWord{cells[1].toInt(),
                         QRectF(cells[6].toDouble(), cells[7].toDouble(), cells[8].toDouble(), cells[9].toDouble()),
                         cells[11]};
    }
    return words;
}

QString WithoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Where the copied text first differs from the program, with what follows on both sides.
QString FirstDifference(const QString& copied, const QString& program)
{
    qsizetype at = 0;
    while (at < copied.size() && at < program.size() && copied[at] == program[at])
        ++at;
    if (at == copied.size() && at == program.size())
        return QString();
    return QStringLiteral("at %1: copied \"%2\", printed from \"%3\"")
        .arg(at)
        .arg(copied.mid(std::max<qsizetype>(0, at - 20), 60), program.mid(std::max<qsizetype>(0, at - 20), 60));
}

bool HasPixelUnlike(const QImage& page, QRgb colour)
{
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qAbs(qGray(page.pixel(x, y)) - qGray(colour)) > 64)
                return true;
        }
    }
    return false;
}

} // namespace

class TestEditPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup() { mFixture.reset(); }

    void everyPageIsFilledAndTheTextStaysInsideThePrintableWidth_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("black background") << true;
        QTest::newRow("white background") << false;
    }

    void everyPageIsFilledAndTheTextStaysInsideThePrintableWidth()
    {
        QFETCH(bool, dark);
        QStringList lines;
        for (int line = 1; line <= 150; ++line)
            lines << QStringLiteral("%1 PRINT \"%2\"").arg(line * 10).arg(QString(line % 7 == 0 ? 120 : 20, u'W'));
        EditWin* editor = mFixture->Make(1, lines.join(u'\n'), mFixture->Path("long.txt"));
        if (dark)
            editor->BwBB()->click();
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("program.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(editor->PrintTo(printer));
        QCOMPARE(editor->PrintEF()->toPlainText(), editor->ProgramText());

        QString error;
        const QList<QImage> pages = Pages(pdf, folder.path(), &error);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        const QRgb background = dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        const QRectF printable = printer.pageLayout().paintRectPoints();
        const int rightEdge = int(printable.right() * kDpi / 72.0) + 1;
        for (const QImage& page : pages) {
            QCOMPARE(qGray(page.pixel(0, 0)), qGray(background));
            QCOMPARE(qGray(page.pixel(page.width() - 1, page.height() - 1)), qGray(background));
            QVERIFY(HasPixelUnlike(page, background));
            QVERIFY(ColumnsAre(page, rightEdge, background));
        }
    }

    // Each line goes on one page, drawn whole, and is copied from that page
    // alone: a line that wraps stays together unless it is longer than a
    // page, when it breaks between its rows.
    void eachLineIsOnOnePageOnly_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("pageSetup");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<bool>("linesFitAPage");

        const auto numbered = [](int count, int longEvery, int longLength) {
            QStringList lines;
            for (int line = 1; line <= count; ++line) {
                const int length = longEvery > 0 && line % longEvery == 0 ? longLength : 12;
                lines << QStringLiteral("%1 PRINT \"[%2]%3\"")
                             .arg(line * 10)
                             .arg(line, 4, 10, QLatin1Char('0'))
                             .arg(QString(length, QChar(u'A' + line % 26)));
            }
            return lines;
        };
        QTest::newRow("short lines, A4") << numbered(180, 0, 0) << "A4;Portrait;10,10,10,10;mm" << "9" << true;
        QTest::newRow("short lines, letter landscape, wide margins")
            << numbered(120, 0, 0) << "Letter;Landscape;30,25,30,40;mm" << "12" << true;
        QTest::newRow("wrapped lines, A6") << numbered(90, 4, 130) << "A6;Portrait;8,8,8,8;mm" << "9" << true;
        QTest::newRow("wrapped lines, large print")
            << numbered(60, 3, 90) << "A5;Portrait;15,15,15,15;mm" << "24" << true;
        // The board's own characters beyond ASCII stand at U+0100 and above.
        QStringList boardCharacters = numbered(80, 5, 40);
        for (int line = 2; line < boardCharacters.size(); line += 3) {
            for (char16_t code = 0x80; code < 0x100; code += 9)
                boardCharacters[line] += QChar(char16_t(0x100 + code));
        }
        QTest::newRow("the board's characters") << boardCharacters << "B6;Portrait;10,10,10,10;mm" << "11" << true;
        QStringList longer = numbered(30, 0, 0);
        longer.insert(12, QStringLiteral("125 REM ") + QString(2400, u'L'));
        QTest::newRow("a line longer than a page") << longer << "A6;Portrait;8,8,8,8;mm" << "12" << false;
        // Page heights half a millimetre apart, over more than a row's
        // height, bring the page's foot onto every part of a row: pages
        // that the rows fill to within half a millimetre among them.
        for (int halves = 0; halves < 14; ++halves) {
            const QString height = QString::number(100 + halves / 2.0);
            QTest::newRow(qPrintable("page " + height + " mm high"))
                << numbered(40, 0, 0) << "Custom.100x" + height + "mm;Portrait;5,5,5,5;mm" << "10" << true;
        }
    }

    void eachLineIsOnOnePageOnly()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, pageSetup);
        QFETCH(QString, fontSize);
        QFETCH(bool, linesFitAPage);
        mFixture->pref->mFontSize[2] = fontSize;
        EditWin* editor = mFixture->Make(1, lines.join(u'\n'), mFixture->Path("pages.txt"));
        QCOMPARE(editor->ProgramText().trimmed(), lines.join(u'\n'));  // the editor keeps every character
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("program.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageLayout(PageSetupText::ToLayout(pageSetup, printer.pageLayout()));
        QCOMPARE(PageSetupText::FromLayout(printer.pageLayout()), pageSetup);
        QVERIFY(editor->PrintTo(printer));

        QString error;
        const QStringList pages = PageTexts(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QStringList pagesWithoutBlanks;
        for (const QString& page : pages)
            pagesWithoutBlanks << WithoutBlanks(page);
        // Every character once, in the program's order.
        const QString difference =
            FirstDifference(pagesWithoutBlanks.join(QString()), WithoutBlanks(lines.join(QString())));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        if (linesFitAPage) {
            for (const QString& line : std::as_const(lines)) {
                const QString copied = WithoutBlanks(line);
                int pagesWithLine = 0;
                for (const QString& page : std::as_const(pagesWithoutBlanks))
                    pagesWithLine += page.contains(copied) ? 1 : 0;
                QVERIFY2(pagesWithLine == 1, qPrintable(line.left(40)));
            }
        }
        // Whole: no word reaches past the printable area's foot.
        const QList<PdfWord> words = Words(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!words.isEmpty());
        const qreal foot = printer.pageLayout().paintRectPoints().bottom();
        for (const PdfWord& word : words)
            QVERIFY2(word.box.bottom() <= foot, qPrintable(QStringLiteral("page %1: %2 ends at %3, below %4")
                                                                .arg(word.page).arg(word.text)
                                                                .arg(word.box.bottom()).arg(foot)));
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestEditPrint)
#include "tst_editprint.moc"
