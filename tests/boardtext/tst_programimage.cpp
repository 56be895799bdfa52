// The program image of 1024 bytes and memory-stack files of several images.
#include "boardtext/memorystack.h"
#include "boardtext/programimage.h"

#include <QtTest>

using namespace IJPKModule;

namespace {

QByteArray Filled(qsizetype size, char byte) { return QByteArray(size, byte); }

// A recognisable image: its first record carries the line number.
QByteArray ImageOf(int lineNumber)
{
    return ConvertBasicToMem(QByteArray::number(lineNumber) + " PRINT " + QByteArray::number(lineNumber)).image;
}

} // namespace

class TestProgramImage : public QObject {
    Q_OBJECT
private slots:
    void emptyProgram();
    void recordLayout_data();
    void recordLayout();
    void linesKeepTheirOrderAndBytes();
    void leadingZerosAreAccepted();
    void skippedLines();
    void refusedPrograms_data();
    void refusedPrograms();
    void fullImageFitsExactly();
    void readingStopsInsideTheImage_data();
    void readingStopsInsideTheImage();
    void lineNumber65535IsRead();
    void trailingZeroOfEvenTextIsLost();
    void slotSelection_data();
    void slotSelection();
    void writeSlot_data();
    void writeSlot();
    void appendOnStacks();
    void insertAndDelete_data();
    void insertAndDelete();
    void noSlotInsertsNothing();
    void buildStackReversesOrder();
};

void TestProgramImage::emptyProgram()
{
    const ProgramImage image = ConvertBasicToMem({});
    QVERIFY(image.isValid());
    QCOMPARE(image.image, Filled(1024, char(0xFF)));
    QCOMPARE(ConvertMemToBasic(image.image, 0), QByteArray());
}

void TestProgramImage::recordLayout_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("odd text is padded") << QByteArray("10 PRINT 1")
                                        << QByteArray("\x0A\x00\x08PRINT 1\x00\x00", 12);
    QTest::newRow("even text has only the terminator") << QByteArray("10 PRINT 12")
                                                       << QByteArray("\x0A\x00\x08PRINT 12\x00", 12);
    QTest::newRow("high byte of the number") << QByteArray("300 A")
                                             << QByteArray("\x2C\x01\x02" "A\x00\x00", 6);
    QTest::newRow("further spaces belong to the text") << QByteArray("5  X")
                                                       << QByteArray("\x05\x00\x02 X\x00", 6);
    QTest::newRow("a CR left at the end stays") << QByteArray("7 A\r")
                                                << QByteArray("\x07\x00\x02" "A\r\x00", 6);
}

void TestProgramImage::recordLayout()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, record);
    const ProgramImage image = ConvertBasicToMem(line + '\n');
    QVERIFY2(image.isValid(), qPrintable(image.refusal));
    QCOMPARE(image.image.size(), 1024);
    QCOMPARE(image.image.left(record.size()), record);
    QCOMPARE(image.image.mid(record.size()), Filled(1024 - record.size(), 0));
    QCOMPARE(ConvertMemToBasic(image.image, 0), line + '\n');
}

void TestProgramImage::linesKeepTheirOrderAndBytes()
{
    QByteArray program = "20 GOTO 10\n10 PRINT \"\x81\xB1\"\n30 A=";
    program.append(char(0x7F));
    const ProgramImage image = ConvertBasicToMem(program);
    QVERIFY(image.isValid());
    QCOMPARE(ConvertMemToBasic(image.image, 0), program + '\n');
}

void TestProgramImage::leadingZerosAreAccepted()
{
    const ProgramImage image = ConvertBasicToMem("000010 A\n0065535 B");
    QVERIFY2(image.isValid(), qPrintable(image.refusal));
    QCOMPARE(ConvertMemToBasic(image.image, 0), QByteArray("10 A\n65535 B\n"));
}

void TestProgramImage::skippedLines()
{
    const ProgramImage image = ConvertBasicToMem("NOSPACE\n  10 X\n20 \n\n");
    QVERIFY(image.isValid());
    QCOMPARE(image.image, Filled(1024, 0));
    QCOMPARE(ConvertMemToBasic(image.image, 0), QByteArray());
}

void TestProgramImage::refusedPrograms_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("named");
    QTest::newRow("not a number") << QByteArray("10 PRINT\nA=1 B") << QStringLiteral("Line 2");
    QTest::newRow("line 0") << QByteArray("0 END") << QStringLiteral("Line 1");
    QTest::newRow("65536 would wrap to 0") << QByteArray("65536 END") << QStringLiteral("Line 1");
    QTest::newRow("65535 first would read as the empty program") << QByteArray("65535 END\n1 A") << QStringLiteral("Line 1");
    QTest::newRow("negative") << QByteArray("-5 END") << QStringLiteral("Line 1");
    QTest::newRow("far too large") << QByteArray("10 A\n99999999999999 END") << QStringLiteral("Line 2");
    QTest::newRow("too long for the length byte") << QByteArray("10 ") + QByteArray(255, 'A')
                                                  << QStringLiteral("Line 1");
    QByteArray tooMany;
    for (int line = 1; line <= 100; ++line)
        tooMany += QByteArray::number(line) + " PRINT 123\n";  // 14 bytes a record: 73 lines fit
    QTest::newRow("does not fit in 1024 bytes") << tooMany << QStringLiteral("Line 74");
}

void TestProgramImage::refusedPrograms()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, named);
    const ProgramImage image = ConvertBasicToMem(program);
    QVERIFY(!image.isValid());
    QVERIFY(image.image.isEmpty());
    QVERIFY2(image.refusal.contains(named), qPrintable(image.refusal));
}

void TestProgramImage::fullImageFitsExactly()
{
    // Four records of 254 text bytes take 4 x 258 = 1032 bytes: the fourth
    // does not fit, the first three (774 bytes) and one of 246 bytes (250) do.
    const QByteArray longText(254, 'A');
    QByteArray program = "1 " + longText + "\n2 " + longText + "\n3 " + longText + "\n4 " + QByteArray(246, 'B');
    const ProgramImage fits = ConvertBasicToMem(program);
    QVERIFY2(fits.isValid(), qPrintable(fits.refusal));
    QCOMPARE(fits.image.size(), 1024);
    QCOMPARE(ConvertMemToBasic(fits.image, 0), program + '\n');
    QVERIFY(!ConvertBasicToMem(program + "B").isValid());
}

void TestProgramImage::readingStopsInsideTheImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("program");
    const QByteArray first("\x0A\x00\x02" "AB\x00", 6);
    QTest::newRow("line number 0 ends") << first + QByteArray("\x00\x00\x02XY\x00", 6) + QByteArray(1012, '\x01')
                                        << QByteArray("10 AB\n");
    QTest::newRow("record length 0 ends") << first + QByteArray("\x14\x00\x00", 3) + QByteArray(1015, '\x01')
                                          << QByteArray("10 AB\n");
    // Three full records (774 bytes), then one whose 254 bytes of text run
    // 7 bytes past the image.
    const QByteArray longLines = "1 " + QByteArray(254, 'A') + "\n2 " + QByteArray(254, 'A') + "\n3 " + QByteArray(254, 'A');
    const QByteArray runsPast = ConvertBasicToMem(longLines).image.left(774) + QByteArray("\x28\x00\xFE", 3)
        + QByteArray(247, 'B');
    QTest::newRow("text running past the end is cut there") << runsPast
                                                           << longLines + "\n40 " + QByteArray(247, 'B') + '\n';
}

void TestProgramImage::readingStopsInsideTheImage()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, program);
    QCOMPARE(image.size(), 1024);
    QCOMPARE(ConvertMemToBasic(image, 0), program);
}

void TestProgramImage::lineNumber65535IsRead()
{
    QByteArray image = Filled(1024, 0);
    image.replace(0, 12, QByteArray("\x01\x00\x02GO\x00\xFF\xFF\x02OK\x00", 12));
    QCOMPARE(ConvertMemToBasic(image, 0), QByteArray("1 GO\n65535 OK\n"));
    QCOMPARE(ConvertMemToBasic(ConvertBasicToMem("1 GO\n65535 OK").image, 0), QByteArray("1 GO\n65535 OK\n"));
}

void TestProgramImage::trailingZeroOfEvenTextIsLost()
{
    const QByteArray program("10 A\x00\n", 6);
    QCOMPARE(ConvertMemToBasic(ConvertBasicToMem(program).image, 0), QByteArray("10 A\n"));
}

void TestProgramImage::slotSelection_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("program");
    for (int slotCount = 1; slotCount <= 4; ++slotCount) {
        QList<QByteArray> images;
        for (int i = 0; i < slotCount; ++i)
            images.append(ImageOf(100 + i));
        const QByteArray stack = MemoryStack::BuildStack(images);
        for (int slot = 0; slot < slotCount; ++slot)
            QTest::addRow("%d slots, slot %d", slotCount, slot)
                << stack << qint64(slot) << QByteArray::number(100 + slot) + " PRINT " + QByteArray::number(100 + slot) + '\n';
        QTest::addRow("%d slots, slot past the start", slotCount) << stack << qint64(slotCount) << QByteArray();
        QTest::addRow("%d slots, bytes in front are read as a partial slot", slotCount)
            << QByteArray("\x07\x00\x02OK\x00", 6) + stack << qint64(slotCount) << QByteArray("7 OK\n");
    }
    QTest::newRow("a line number without its length byte") << QByteArray("\x05\x00", 2) << qint64(0) << QByteArray();
    QTest::newRow("a short file is read from the bytes it has")
        << QByteArray("\x0A\x00\x02OK\x00", 6) << qint64(0) << QByteArray("10 OK\n");
    QTest::newRow("an image longer than its slot reads its last 1024 bytes")
        << QByteArray(1024, 0).prepend(QByteArray("\x01\x00\x02" "AB\x00", 6)) << qint64(0) << QByteArray();
    QTest::newRow("negative slot") << ImageOf(1) << qint64(-1) << QByteArray();
    QTest::newRow("huge slot") << ImageOf(1) << std::numeric_limits<qint64>::max() << QByteArray();
    QTest::newRow("empty data") << QByteArray() << qint64(0) << QByteArray();
}

void TestProgramImage::slotSelection()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, slot);
    QFETCH(QByteArray, program);
    QCOMPARE(ConvertMemToBasic(data, slot), program);
}

void TestProgramImage::writeSlot_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray oldImage = ImageOf(1);
    const QByteArray newImage = ImageOf(2);
    const QByteArray empty = Filled(1024, char(0xFF));
    QTest::newRow("slot 2 into one image grows in front") << oldImage << qint64(2) << newImage + empty + oldImage;
    QTest::newRow("slot 0 of two replaces the last") << ImageOf(3) + oldImage << qint64(0) << ImageOf(3) + newImage;
    QTest::newRow("slot 1 of two replaces the first") << ImageOf(3) + oldImage << qint64(1) << newImage + oldImage;
    QTest::newRow("empty content") << QByteArray() << qint64(1) << newImage + empty;
    QTest::newRow("bytes in front stay") << QByteArray("xyz") + oldImage << qint64(0) << QByteArray("xyz") + newImage;
    QTest::newRow("a partial slot is filled in front") << QByteArray("xyz") + oldImage << qint64(1)
                                                      << newImage + oldImage;
    QTest::newRow("a negative slot changes nothing") << oldImage << qint64(-1) << oldImage;
    QTest::newRow("a slot past the limit changes nothing") << oldImage << MemoryStack::kSlotLimit << oldImage;
    QTest::newRow("the highest slot") << QByteArray() << MemoryStack::kSlotLimit - 1
                                      << newImage + QByteArray((MemoryStack::kSlotLimit - 1) * 1024, char(0xFF));
}

void TestProgramImage::writeSlot()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, slot);
    QFETCH(QByteArray, expected);
    QCOMPARE(MemoryStack::WriteSlot(content, slot, ImageOf(2)), expected);
}

void TestProgramImage::appendOnStacks()
{
    // Appending is writing the slot above the highest: it goes in front.
    for (int slotCount = 1; slotCount <= 4; ++slotCount) {
        QList<QByteArray> images;
        for (int i = 0; i < slotCount; ++i)
            images.append(ImageOf(10 + i));
        const QByteArray stack = MemoryStack::BuildStack(images);
        const QByteArray appended = MemoryStack::WriteSlot(stack, slotCount, ImageOf(99));
        QCOMPARE(MemoryStack::SlotCount(appended), slotCount + 1);
        QCOMPARE(appended, ImageOf(99) + stack);
        QCOMPARE(ConvertMemToBasic(appended, slotCount), QByteArray("99 PRINT 99\n"));
    }
}

void TestProgramImage::insertAndDelete_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<qint64>("slot");
    for (int slotCount = 1; slotCount <= 4; ++slotCount) {
        for (int slot = 0; slot <= slotCount; ++slot)
            QTest::addRow("%d slots at %d", slotCount, slot) << slotCount << qint64(slot);
    }
}

void TestProgramImage::insertAndDelete()
{
    QFETCH(int, slotCount);
    QFETCH(qint64, slot);
    QList<QByteArray> images;
    for (int i = 0; i < slotCount; ++i)
        images.append(ImageOf(10 + i));
    const QByteArray stack = MemoryStack::BuildStack(images);
    QCOMPARE(MemoryStack::SlotCount(stack), slotCount);

    const QByteArray inserted = MemoryStack::InsertSlot(stack, slot);
    QCOMPARE(MemoryStack::SlotCount(inserted), qMax<qint64>(slotCount, slot + 1) + 1);
    QCOMPARE(ConvertMemToBasic(inserted, slot), QByteArray());
    for (int i = 0; i < slotCount; ++i) {
        const qint64 now = i < slot ? i : i + 1;
        QCOMPARE(ConvertMemToBasic(inserted, now), ConvertMemToBasic(stack, i));
    }
    // Deleting the inserted slot gives back the stack (grown to the slot).
    QCOMPARE(MemoryStack::DeleteSlot(inserted, slot), MemoryStack::GrowToSlot(stack, slot));

    const QByteArray deleted = MemoryStack::DeleteSlot(stack, slot);
    if (slot >= slotCount) {
        QCOMPARE(deleted, stack);
        return;
    }
    QCOMPARE(MemoryStack::SlotCount(deleted), slotCount - 1);
    for (int i = 0; i < slotCount - 1; ++i)
        QCOMPARE(ConvertMemToBasic(deleted, i), ConvertMemToBasic(stack, i < slot ? i : i + 1));
}

void TestProgramImage::noSlotInsertsNothing()
{
    const QByteArray stack = ImageOf(1);
    QCOMPARE(MemoryStack::InsertSlot(stack, -1), stack);
    QCOMPARE(MemoryStack::InsertSlot(stack, std::numeric_limits<qint64>::max()), stack);
    QCOMPARE(MemoryStack::GrowToSlot(stack, std::numeric_limits<qint64>::max()), stack);
    QCOMPARE(MemoryStack::DeleteSlot(stack, std::numeric_limits<qint64>::max()), stack);
}

void TestProgramImage::buildStackReversesOrder()
{
    const QByteArray stack = MemoryStack::BuildStack({ImageOf(1), ImageOf(2), ImageOf(3)});
    QCOMPARE(stack.size(), 3072);
    QCOMPARE(stack.right(1024), ImageOf(1));
    QCOMPARE(stack.left(1024), ImageOf(3));
}

QTEST_GUILESS_MAIN(TestProgramImage)
#include "tst_programimage.moc"
