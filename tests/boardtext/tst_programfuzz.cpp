// Any bytes given to the image reader and to the program reader: no crash,
// no read outside the data (Qt's asserting accessors and a sanitizer build
// catch one), and results in proportion to what was given.
#include "boardtext/ijpkmodule.h"
#include "boardtext/memorystack.h"
#include "boardtext/programfile.h"
#include "boardtext/programimage.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace IJPKModule;

namespace {

QByteArray RandomBytes(QRandomGenerator& random, int maxSize)
{
    QByteArray bytes(random.bounded(maxSize + 1), 0);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Images that look like programs more often than plain noise does: records
// with random numbers and lengths, some of them broken.
QByteArray RandomImage(QRandomGenerator& random)
{
    QByteArray image;
    while (image.size() < 1100 && random.bounded(20) != 0) {
        const int length = random.bounded(256);
        image.append(char(random.bounded(256)));
        image.append(char(random.bounded(256)));
        image.append(char(length));
        image.append(RandomBytes(random, random.bounded(2) ? length : 300));
    }
    return image;
}

// A program the board would take: up to 20 numbered lines of printable text.
QByteArray RandomProgram(QRandomGenerator& random)
{
    QByteArray program;
    const int lines = random.bounded(0, 20);
    for (int line = 1; line <= lines; ++line) {
        QByteArray text(random.bounded(1, 30), 0);
        for (char& byte : text)
            byte = char(random.bounded(0x21, 0x7F));
        if (text[0] >= '0' && text[0] <= '9')
            text[0] = 'd';  // a digit there would go on with the line number
        program += QByteArray::number(line * 10) + ' ' + text + '\n';
    }
    return program;
}

} // namespace

class TestProgramFuzz : public QObject {
    Q_OBJECT
private slots:
    void imageReaderTakesAnyBytes();
    void programReaderTakesAnyBytes();
    void fileReaderTakesAnyFile();
    void builtImagesReadBack();
};

void TestProgramFuzz::imageReaderTakesAnyBytes()
{
    QRandomGenerator random(20261213);
    for (int round = 0; round < 4000; ++round) {
        const QByteArray data = round % 2 ? RandomBytes(random, 3000) : RandomImage(random);
        const qint64 slot = random.bounded(-1, 5);
        const QByteArray program = ConvertMemToBasic(data, slot);
        // A record of at least 5 bytes gives at most 5 digits, a space, its
        // text and LF: the result stays in proportion to the slot's bytes.
        QVERIFY(program.size() <= 2 * 1024);
        QVERIFY(program.isEmpty() || (program.front() >= '1' && program.front() <= '9'));
        QVERIFY(program.isEmpty() || program.endsWith('\n'));
    }
}

void TestProgramFuzz::programReaderTakesAnyBytes()
{
    QRandomGenerator random(1105);
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = RandomBytes(random, 400);
        // Give the marks their share of the rounds.
        static const QByteArray marks[] = {"\xEF\xBB\xBF", "\xEF\xBB", "\xFF\xFE", "\xFE\xFF", ""};
        bytes.prepend(marks[round % 5]);
        const BoardText text = LoadIJPK(bytes);
        QVERIFY(text.size() <= bytes.size());
        QCOMPARE(U16toASCII(text, false).size() <= bytes.size() * 2, true);
    }
}

void TestProgramFuzz::fileReaderTakesAnyFile()
{
    // Any content under a program name or a memory-stack name reads, in
    // proportion to its bytes; what is read as an image is the chosen slot's
    // program, and only a memory-stack name is ever read so. An image this
    // program builds is read as one whatever the preferences say.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    static const char* const names[] = {"any.txt", "any.bin", "any.Bas", "any.BIN", "any"};
    QRandomGenerator random(1705);
    for (int round = 0; round < 600; ++round) {
        const bool built = round % 3 == 2;
        const QByteArray bytes = built ? MemoryStack::BuildStack({ConvertBasicToMem(RandomProgram(random)).image})
                                 : round % 3 ? RandomBytes(random, 3000)
                                             : RandomImage(random);
        const QString name = QLatin1String(names[round % 5]);
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const qint64 slot = built ? 0 : random.bounded(0, 4);
        const bool basIsText = random.bounded(2) == 1;
        const ProgramLoad load = LoadIJPK(path, slot, basIsText);
        QVERIFY(load.isRead());
        const bool stackName = name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)
                               || name.endsWith(QLatin1String(".bas"), Qt::CaseInsensitive);
        if (!stackName)
            QCOMPARE(load.form, ProgramForm::Text);
        if (stackName && built)
            QCOMPARE(load.form, ProgramForm::MemoryImage);
        if (load.form == ProgramForm::MemoryImage)
            QCOMPARE(load.text, LoadIJPK(ConvertMemToBasic(bytes, slot)));
        else
            QVERIFY(load.text.size() <= bytes.size());
    }
}

void TestProgramFuzz::builtImagesReadBack()
{
    // Lines typed in any order, numbers repeated: the image reads back as the
    // board lists what it then holds, in order, the last of a number winning.
    QRandomGenerator random(1104);
    for (int round = 0; round < 2000; ++round) {
        QByteArray program;
        std::map<int, QByteArray> held;
        const int lines = random.bounded(1, 40);
        for (int i = 0; i < lines; ++i) {
            QByteArray text = RandomBytes(random, 60).replace('\n', 'x').replace('\0', 'y');
            if (text.isEmpty() || text == "\r")
                text = "z";  // a number alone, or before a CR LF line end, is no line
            qsizetype first = 0;
            while (first < text.size() && (text[first] == ' ' || text[first] == '\t'))
                ++first;
            if (first < text.size() && text[first] >= '0' && text[first] <= '9')
                text[first] = 'd';  // a digit after the blanks and tabs would go on with the line number
            const int number = random.bounded(2) ? random.bounded(1, 32768) : random.bounded(1, 20);
            program += QByteArray::number(number) + ' ' + text + '\n';
            held[number] = text;
        }
        QByteArray listing;
        for (const auto& [number, text] : held)
            listing += QByteArray::number(number) + ' ' + text + '\n';
        const ProgramImage image = ConvertBasicToMem(program);
        if (!image.isValid())
            continue;  // too long for 1024 bytes: refused, nothing to read back
        QCOMPARE(image.image.size(), 1024);
        const QByteArray stack = MemoryStack::WriteSlot(RandomBytes(random, 2048), random.bounded(3), image.image);
        bool found = false;
        for (qint64 slot = 0; slot < MemoryStack::SlotCount(stack); ++slot)
            found = found || ConvertMemToBasic(stack, slot) == listing;
        QVERIFY(found);
    }
}

HALVICK_TEST_GUILESS_MAIN(TestProgramFuzz)
#include "tst_programfuzz.moc"
