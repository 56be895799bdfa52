// Printing a program to a PDF file, read back page by page with poppler's
// pdftoppm: the pages a long program takes, the editor's background on every
// page, and text that stays within the printable width.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "controls/ijlistef.h"
#include "controls/txbbb.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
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

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestEditPrint)
#include "tst_editprint.moc"
