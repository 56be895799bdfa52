// Joining chosen programs into a memory-stack file: slot 0 is the first
// chosen program, only programs go in, each as an editor's memory save
// writes it, and a program that cannot be read, does not fit an image or
// holds a line the image would cut refuses the whole stack.

#include "boardtext/memorystack.h"
#include "boardtext/programimage.h"
#include "noreadaccess.h"
#include "recordingmessageservice.h"
#include "services/localize.h"
#include "testfiles.h"
#include "viewers/programstack.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProgramStack;

namespace {

QByteArray Image(const QByteArray& program)
{
    return IJPKModule::ConvertBasicToMem(program).image;
}

QByteArray Slot(const QByteArray& content, qint64 slot)
{
    return content.mid(content.size() - (slot + 1) * 1024, 1024);
}

} // namespace

class TestProgramStack : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstChosenProgramIsSlotZero();
    void onlyProgramFilesGoIn();
    void emptyProgramIsAnEmptySlot();
    void stackFileGivesItsSlotZero();
    void binIsAnImageEvenWhenBasIsText();
    void aTextNamedLikeAnImageIsStackedAsItsProgram();
    void programTooLongForAnImageRefusesTheStack();
    void unreadableProgramRefusesTheStack();
    void aUtf16ProgramGoesInAsTheEditorSavesIt();
    void aLineTheImageWouldCutRefusesTheStack_data();
    void aLineTheImageWouldCutRefusesTheStack();
    void reopeningFollowsHowTheNameIsRead_data();
    void reopeningFollowsHowTheNameIsRead();

private:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        if (!TestFiles::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    std::unique_ptr<QTemporaryDir> mTemp;
};

void TestProgramStack::init()
{
    // Readable by all, so a test that reads as another user reaches its files.
    mTemp = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::setPermissions(mTemp->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                     | QFileDevice::ExeOther));
}

void TestProgramStack::firstChosenProgramIsSlotZero()
{
    const QString a = Write(QStringLiteral("A.txt"), "10 PRINT \"A\"\n");
    const QString b = Write(QStringLiteral("B.TXT"), "10 PRINT \"B\"\n");
    const QString c = Write(QStringLiteral("C.bas"), Image("10 PRINT \"C\"\n"));
    const Stack stack = Build({a, b, c}, false);
    QVERIFY(!stack.isRefused());
    QCOMPARE(stack.programs, 3);
    QCOMPARE(stack.content.size(), 3072);
    QCOMPARE(Slot(stack.content, 0), Image("10 PRINT \"A\"\n"));
    QCOMPARE(Slot(stack.content, 1), Image("10 PRINT \"B\"\n"));
    QCOMPARE(Slot(stack.content, 2), Image("10 PRINT \"C\"\n"));
}

void TestProgramStack::onlyProgramFilesGoIn()
{
    QDir dir(mTemp->path());
    QVERIFY(dir.mkdir(QStringLiteral("folder.txt")));
    const QStringList chosen{
        dir.filePath(QStringLiteral("folder.txt")), Write(QStringLiteral("p.png"), "x"),
        Write(QStringLiteral("page.html"), "<p>"), Write(QStringLiteral("s.c"), "int x;"),
        Write(QStringLiteral("l.js"), "10 LED 1"), dir.filePath(QStringLiteral("gone.txt")),
        Write(QStringLiteral("prog.TxT"), "10 END\n")};
    const Stack stack = Build(chosen, false);
    QCOMPARE(stack.programs, 1);
    QCOMPARE(stack.content, Image("10 END\n"));
    QVERIFY(Build({chosen.first()}, false).content.isEmpty());
    QVERIFY(!Qualifies(chosen.first()));
}

void TestProgramStack::emptyProgramIsAnEmptySlot()
{
    const Stack stack = Build({Write(QStringLiteral("empty.txt"), QByteArray())}, false);
    QCOMPARE(stack.content, QByteArray(1024, char(0xFF)));
}

void TestProgramStack::stackFileGivesItsSlotZero()
{
    const QString old = Write(QStringLiteral("old.BIN"),
                              MemoryStack::BuildStack({Image("10 ? 0\n"), Image("10 ? 1\n"), Image("10 ? 2\n")}));
    const QString next = Write(QStringLiteral("next.txt"), "10 ? 9\n");
    const Stack stack = Build({next, old}, false);
    QCOMPARE(stack.content.size(), 2048);
    QCOMPARE(Slot(stack.content, 1), Image("10 ? 0\n"));
}

void TestProgramStack::binIsAnImageEvenWhenBasIsText()
{
    const QString image = Write(QStringLiteral("img.bin"), Image("10 ? 7\n"));
    const QString text = Write(QStringLiteral("text.bas"), "10 ? 8\n");
    const Stack stack = Build({image, text}, true);
    QVERIFY(!stack.isRefused());
    QCOMPARE(Slot(stack.content, 0), Image("10 ? 7\n"));
    QCOMPARE(Slot(stack.content, 1), Image("10 ? 8\n"));
}

// A text named .bas or .bin holds no image: its program is stacked, and the
// user hears how it was read; a question cancelled stacks nothing.
void TestProgramStack::aTextNamedLikeAnImageIsStackedAsItsProgram()
{
    const QString bas = Write(QStringLiteral("text.bas"), "10 PRINT \"HELLO\"\n");
    const QString bin = Write(QStringLiteral("text.BIN"), "10 ? 9\n");
    RecordingMessageService messages;
    const Stack stack = Build({bas, bin}, false);
    QVERIFY(!stack.isRefused());
    QCOMPARE(Slot(stack.content, 0), Image("10 PRINT \"HELLO\"\n"));
    QCOMPARE(Slot(stack.content, 1), Image("10 ? 9\n"));
    QCOMPARE(messages.messages.size(), 2);

    const QString plain = Write(QStringLiteral("plain.txt"), "10 ? 1\n");
    const QString kana = Write(QStringLiteral("kana.txt"), u"10 ?\"ｲ\"\n"_qs.toUtf8());
    messages.answers.enqueue(MessageAnswer::Cancel);
    const Stack cancelled = Build({plain, kana}, false);
    QVERIFY(!cancelled.isRefused());
    QVERIFY(cancelled.content.isEmpty());
}

void TestProgramStack::programTooLongForAnImageRefusesTheStack()
{
    QByteArray longProgram;
    for (int line = 1; line <= 40; ++line)
        longProgram += QByteArray::number(line * 10) + " PRINT \"" + QByteArray(40, 'X') + "\"\n";
    const QString fits = Write(QStringLiteral("fits.txt"), "10 END\n");
    const QString tooLong = Write(QStringLiteral("long.txt"), longProgram);
    const Stack stack = Build({fits, tooLong}, false);
    QVERIFY(stack.isRefused());
    QVERIFY(stack.content.isEmpty());
    QVERIFY2(stack.refusal.contains(QStringLiteral("long.txt")), qPrintable(stack.refusal));
}

void TestProgramStack::unreadableProgramRefusesTheStack()
{
    const QString secret = Write(QStringLiteral("secret.txt"), "10 END\n");
    const QString fine = Write(QStringLiteral("fine.txt"), "10 END\n");
    NoReadAccess noRead(secret);
    QVERIFY(noRead.isSet());
    const Stack stack = Build({secret, fine}, false);
    QVERIFY(stack.isRefused());
    QVERIFY(stack.content.isEmpty());
    QVERIFY(stack.refusal.contains(QStringLiteral("secret.txt")));
}

// A full-width character becomes its board code, or nothing, as in an
// editor; the low byte of its unit (」 U+300D gives a CR, ＊ U+FF0A an LF)
// would end a line of the image.
void TestProgramStack::aUtf16ProgramGoesInAsTheEditorSavesIt()
{
    const QString text = u"10 '」NEW\n20 ?\"＊上\"\n"_qs;
    QByteArray utf16("\xFF\xFE");
    for (const QChar ch : text)
        utf16.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    const Stack stack = Build({Write(QStringLiteral("wide.txt"), utf16)}, false);
    QVERIFY2(!stack.isRefused(), qPrintable(stack.refusal));
    QCOMPARE(Slot(stack.content, 0), Image("10 '\xA3NEW\n20 ?\"*\"\n"));
}

// The image ends a line at a code 10 and would lose the rest of the line,
// a line holding a code 13 reads back as two, and the board ends a line at
// a code 0: the stack names the file, the line and the code instead, as the
// editor's memory save asks before any of them.
void TestProgramStack::aLineTheImageWouldCutRefusesTheStack_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("code");
    QTest::newRow("code 10") << QByteArray("10 CLS\r\n20 'A\nNEW\r\n") << 10;
    QTest::newRow("code 13") << QByteArray("10 CLS\r\n20 ?\"A\rB\"\r\n") << 13;
    QTest::newRow("code 0") << QByteArray("10 CLS\r\n20 ?\"A\x00" "B\"\r\n", 19) << 0;
}

void TestProgramStack::aLineTheImageWouldCutRefusesTheStack()
{
    QFETCH(QByteArray, program);
    QFETCH(int, code);
    const QString kept = Write(QStringLiteral("kept.txt"), "10 ?\"AB\"\r\n");
    const QString cut = Write(QStringLiteral("cut.txt"), program);
    const Stack stack = Build({kept, cut}, false);
    QVERIFY(stack.isRefused());
    QVERIFY(stack.content.isEmpty());
    QVERIFY2(stack.refusal.contains(QStringLiteral("cut.txt"))
                 && stack.refusal.contains(Localize::kLineEndInImage().arg(2).arg(code)),
             qPrintable(stack.refusal));
}

void TestProgramStack::reopeningFollowsHowTheNameIsRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("basIsText");
    QTest::addColumn<bool>("asImage");
    QTest::newRow("bin") << "s.bin" << false << true;
    QTest::newRow("BAS") << "s.BAS" << false << true;
    QTest::newRow("bas while text") << "s.bas" << true << false;
    QTest::newRow("bin while text") << "s.BIN" << true << false;
    QTest::newRow("txt") << "s.txt" << false << false;
}

void TestProgramStack::reopeningFollowsHowTheNameIsRead()
{
    QFETCH(QString, name);
    QFETCH(bool, basIsText);
    QFETCH(bool, asImage);
    QCOMPARE(OpensAsImage(name, basIsText), asImage);
}

HALVICK_TEST_GUILESS_MAIN(TestProgramStack)
#include "tst_programstack.moc"
