// The web emulator bridge's files without a window: what each of the six
// types opens as, that only addresses on the two sites are taken from
// shortcuts, and the bytes each of the five saved types holds.
#include "boardcases.h"
#include "boardtext/programimage.h"
#include "boardtext/webemulator.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "support/testfiles.h"
#include "webemu/ravarfiles.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

using RAVarFiles::Kind;

namespace {
const QString kMaker = QStringLiteral("https://ichigojam.github.io/app/IchigoJam");
const QString kPublic = QStringLiteral("https://ichigojam.github.io/web");
} // namespace

// Each opening test writes its bytes into a fresh temporary folder, hands the path and a kind to
// RAVarFiles::Open and judges the returned Opened. The saving tests need no file, because
// SaveContent returns the bytes, or an error, instead of writing them.
class TestRAVarFiles : public QObject {
    Q_OBJECT
private slots:
    // The site bases are state shared by the whole process. They are set again before each test,
    // so that no test sees bases another one left, and the expectations are written against kMaker
    // and kPublic.
    void init() { IJPKModule::SetRAVarBaseURLs(QString(), QString()); }

    void eachTypeOpensAsItsPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("base");
        // A program names no site, so the base handed to Open is used. The blanks become %20 and
        // the line end %0A: "10 PRINT 1\n" gives "#10%20PRINT%201%0A".
        QTest::newRow("program text") << "p.txt" << QByteArray("10 PRINT 1\n") << int(Kind::ProgramText)
                                      << kMaker + "/#10%20PRINT%201%0A" << kMaker;
        // The literal is split after the byte order mark because \xBF followed directly by 10
        // would be read as one longer hex escape. The bytes C6 80 are UTF-8 for U+0180, which is
        // 384 = 128 + 256, the glyph of board code 128; they must stay one character (%C6%80) and
        // not become two codes, and the mark must not reach the address.
        QTest::newRow("utf-8 program is not read byte by byte")
            << "u.txt" << QByteArray("\xEF\xBB\xBF" "10 ?\"\xC6\x80\"\n") << int(Kind::ProgramText)
            << kMaker + "/#10%20%3F%22%C6%80%22%0A" << kMaker;
        // Open is given kMaker, yet the base comes out as kPublic: for a shortcut the address in
        // the file decides the site. The CR before the line end must not become part of the
        // address.
        QTest::newRow("internet shortcut with CR LF")
            << "s.url" << ("[InternetShortcut]\r\nURL=" + kPublic.toUtf8() + "/#10%20A\r\n") << int(Kind::InternetShortcut)
            << kPublic + "/#10%20A" << kPublic;
        // The content comes from RAVarShortcut, so this row also holds the writer and the reader
        // of the property list together.
        QTest::newRow("property list") << "s.webloc"
                                       << IJPKModule::RAVarShortcut(kPublic.toUtf8() + "/#1", QStringLiteral("Webloc TYPE"))
                                       << int(Kind::PropertyList) << kPublic + "/#1" << kPublic;
        // The line end after the address is dropped on reading.
        QTest::newRow("address text") << "a.txt" << (kMaker.toUtf8() + "/#2\n") << int(Kind::AddressText)
                                      << kMaker + "/#2" << kMaker;
        // The content is ignored for this kind: the page opens with nothing after the "#", on the
        // base handed in.
        QTest::newRow("other type is an empty page") << "x.c" << QByteArray("int x;") << int(Kind::Other)
                                                     << kMaker + "/#" << kMaker;
    }
    void eachTypeOpensAsItsPage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(QString, address);
        QFETCH(QString, base);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(TestFiles::WriteAll(path, content));
        const RAVarFiles::Opened opened = RAVarFiles::Open(path, Kind(kind), kMaker);
        QVERIFY2(opened.isOpened(), qPrintable(opened.error));
        QCOMPARE(opened.address, address);
        QCOMPARE(opened.base, base);
    }

    void aMemoryImageOpensAsItsLastProgram()
    {
        // The image is made by the same converter that saving is compared with below, so a change
        // in the image format needs no new bytes here.
        const IJPKModule::ProgramImage image = IJPKModule::ConvertBasicToMem("10 PRINT 1\n");
        QVERIFY(image.isValid());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("m.bin"));
        QVERIFY(TestFiles::WriteAll(path, image.image));
        const RAVarFiles::Opened opened = RAVarFiles::Open(path, Kind::MemoryImage, kPublic);
        QVERIFY2(opened.isOpened(), qPrintable(opened.error));
        // The line end comes back as %0A, so the program read from the image equals the text it
        // was made from.
        QCOMPARE(opened.address, kPublic + "/#10%20PRINT%201%0A");
        QCOMPARE(opened.base, kPublic);
    }

    // A program file is read by what its bytes hold, and saved again in that
    // form: an image named .bas as an image, a text named .bin as text.
    void aProgramIsReadAndSavedAsItsBytesSay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("readAs");
        QTest::addColumn<QString>("typeName");
        // One image serves two rows under different names, so the bytes are the same and only the
        // name and the asked kind differ.
        const QByteArray image = IJPKModule::ConvertBasicToMem("10 PRINT 1\n").image;
        QTest::newRow("an image named .bas") << "m.bas" << image << int(Kind::ProgramText) << int(Kind::MemoryImage)
                                             << FileTypes1::MEMTYPE().Name;
        QTest::newRow("a text named .bin") << "t.bin" << QByteArray("10 PRINT 1\n") << int(Kind::MemoryImage)
                                           << int(Kind::ProgramText) << FileTypes1::TXTBASIC().Name;
        QTest::newRow("a text named .bas") << "t.bas" << QByteArray("10 PRINT 1\n") << int(Kind::ProgramText)
                                           << int(Kind::ProgramText) << FileTypes1::TXTBASIC().Name;
        // The asked type already fits the bytes here, so its own name, that of BinHex, is kept.
        // The image named .bas gets MEMTYPE instead, because the type asked there was a text.
        QTest::newRow("an image named .bin") << "m.bin" << image << int(Kind::MemoryImage) << int(Kind::MemoryImage)
                                             << FileTypes1::BinHex().Name;
    }
    void aProgramIsReadAndSavedAsItsBytesSay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(int, readAs);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(TestFiles::WriteAll(path, content));
        // The kind handed in is what the file's name suggests; opened.kind is what the bytes
        // turned out to be, and a later save has to go by the second.
        const RAVarFiles::Opened opened = RAVarFiles::Open(path, Kind(kind), kPublic);
        QVERIFY2(opened.isOpened(), qPrintable(opened.error));
        QCOMPARE(opened.address, kPublic + "/#10%20PRINT%201%0A");
        QCOMPARE(int(opened.kind), readAs);
        // This is the type the user would have picked for the kind asked. TypeNameFor keeps it
        // when the bytes agree and otherwise gives one that fits: TXTBASIC asked for an image
        // becomes MEMTYPE, BinHex asked for a text becomes TXTBASIC.
        const QString asked = Kind(kind) == Kind::ProgramText ? FileTypes1::TXTBASIC().Name : FileTypes1::BinHex().Name;
        QTEST(RAVarFiles::TypeNameFor(opened.kind, asked), "typeName");
    }

    void aShortcutToAnotherSiteIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::newRow("url elsewhere") << QByteArray("[InternetShortcut]\nURL=https://evil.example/web/#1\n")
                                       << int(Kind::InternetShortcut);
        QTest::newRow("address elsewhere") << QByteArray("file:///etc/passwd") << int(Kind::AddressText);
        // As text this address begins with the public base, but /web/../../evil/ resolves to
        // /evil/, so the dots must be resolved before the comparison.
        QTest::newRow("climbs out") << (kPublic.toUtf8() + "/../../evil/") << int(Kind::AddressText);
    }
    void aShortcutToAnotherSiteIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QTemporaryDir folder;
        // The name stays s.url even in the rows read as address text: the kind handed to Open
        // decides how the file is read, not its ending.
        const QString path = folder.filePath(QStringLiteral("s.url"));
        QVERIFY(TestFiles::WriteAll(path, content));
        const RAVarFiles::Opened opened = RAVarFiles::Open(path, Kind(kind), kMaker);
        QVERIFY(!opened.isOpened());
        // A refused address must not be handed on either, or a caller that looked only at the
        // address could still show it.
        QVERIFY(opened.address.isEmpty());
    }

    void anUnreadableFileSaysWhy()
    {
        // A folder that does not exist makes the read fail for every user, whereas a file with its
        // read permission taken away would still open for root.
        const RAVarFiles::Opened opened =
            RAVarFiles::Open(QStringLiteral("/nonexistent/p.txt"), Kind::ProgramText, kMaker);
        QVERIFY(!opened.isOpened());
    }

    void eachTypeSavesItsForm()
    {
        const QString address = kPublic + "/#10%20PRINT%201%0A";
        // The shortcut is written with bare line feeds, although reading also takes CR LF, as the
        // row with CR LF above shows.
        QCOMPARE(RAVarFiles::SaveContent(Kind::InternetShortcut, address, kPublic).bytes,
                 "[InternetShortcut]\nURL=" + address.toUtf8() + "\n");
        const QByteArray plist = RAVarFiles::SaveContent(Kind::PropertyList, address, kPublic).bytes;
        // Only the line with the address is pinned, so the lines around it in the property list
        // may change without failing this test.
        QVERIFY(plist.contains("\t<string>" + address.toUtf8() + "</string>\n"));
        // The address is saved without a line end, so the whole file is the address.
        QCOMPARE(RAVarFiles::SaveContent(Kind::AddressText, address, kPublic).bytes, address.toUtf8());
        QCOMPARE(RAVarFiles::SaveContent(Kind::ProgramText, address, kPublic).bytes, QByteArray("10 PRINT 1\n"));
        const RAVarFiles::Content image = RAVarFiles::SaveContent(Kind::MemoryImage, address, kPublic);
        QCOMPARE(image.bytes, IJPKModule::ConvertBasicToMem("10 PRINT 1\n").image);
        // An empty program gives a full image of 1024 bytes of 0xFF, not an empty file, and not
        // the zero bytes that the tab test below expects behind a program.
        QCOMPARE(RAVarFiles::SaveContent(Kind::MemoryImage, kPublic + "/#", kPublic).bytes,
                 QByteArray(1024, char(0xFF)));
    }

    // A tab in a string or a comment is typed as two blanks, by a send as
    // by the board: the image holds what the board's SAVE wrote after the
    // same lines were typed, not a code 9.
    void aTabIsSavedInTheImageAsTheBoardTypesIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a tab in a string") << "tab-in-string";
        QTest::newRow("tabs in a REM") << "tabs-in-rem";
        QTest::newRow("tabs in a comment") << "tabs-in-comment";
        QTest::newRow("tabs in code and a string") << "tabs-in-code-and-string";
    }
    void aTabIsSavedInTheImageAsTheBoardTypesIt()
    {
        QFETCH(QString, name);
        const BoardCase board = BoardCaseNamed(name);
        // A case whose typed lines hold no tab would pass without testing anything, so the tab is
        // required first.
        QVERIFY(board.loaded && board.typed.contains('\t'));
        // MakeRAVarURL turns the typed bytes into the part after the "#", which is how SaveContent
        // gets its program.
        const QString address = kPublic + "/#" + QString::fromLatin1(IJPKModule::MakeRAVarURL(board.typed));
        const RAVarFiles::Content image = RAVarFiles::SaveContent(Kind::MemoryImage, address, kPublic);
        QVERIFY2(image.isWritable(), qPrintable(image.error));
        // The board's file may be shorter than the image, so it is filled up with zero bytes to
        // 1024; leftJustified leaves a longer one as it is, and the comparison then fails. The hex
        // form makes a differing byte readable in the test log.
        QCOMPARE(image.bytes.toHex(), board.file.leftJustified(1024, '\0').toHex());
    }

    void aProgramTheBoardCannotHoldIsNotSavedAsAnImage()
    {
        // "PRINT 1" has no line number, so there is no numbered line to put into an image.
        const RAVarFiles::Content image = RAVarFiles::SaveContent(Kind::MemoryImage, kPublic + "/#PRINT%201", kPublic);
        QVERIFY(!image.isWritable());
        // Kind::Other has no saved form, so even an empty program is refused.
        QVERIFY(!RAVarFiles::SaveContent(Kind::Other, kPublic + "/#", kPublic).isWritable());
    }

    // The page holds numbered lines only, and its address writes a code 10
    // in a line as a line end: a line with no number after a numbered one is
    // the rest of that line. The image would lose it, or take it for a line
    // of its own, so nothing is written and the line is named; as for a code
    // 0, where the board ends its line, and a 13, which ends the line the
    // image reads back.
    void aLineTheImageWouldChangeIsNamed_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("code 10, the rest without a blank") << "10%20?%22A%0AB%22%0A20%20PRINT%202%0A"
                                                           << qsizetype(1) << 10;
        // The faulty line is the second, after 5 CLS. Its rest, B C", holds a blank, so it could
        // pass for a line of its own.
        QTest::newRow("code 10, the rest with a blank") << "5%20CLS%0A10%20?%22A%0AB%20C%22%0A" << qsizetype(2) << 10;
        QTest::newRow("code 10 twice") << "10%20?%22A%0A%0AB%22%0A" << qsizetype(1) << 10;
        QTest::newRow("code 10 before a blank") << "10%20?%22A%0A%20B%22%0A" << qsizetype(1) << 10;
        QTest::newRow("code 0") << "10%20CLS%0A20%20?%22A%00B%22%0A" << qsizetype(2) << 0;
        QTest::newRow("code 13") << "10%20?%22A%0DB%22%0A20%20END" << qsizetype(1) << 13;
    }
    void aLineTheImageWouldChangeIsNamed()
    {
        QFETCH(QString, fragment);
        QFETCH(qsizetype, line);
        QFETCH(int, code);
        const RAVarFiles::Content image = RAVarFiles::SaveContent(Kind::MemoryImage, kPublic + "/#" + fragment, kPublic);
        QVERIFY(!image.isWritable());
        // The error and the bytes exclude each other: a refused save leaves no partial image that
        // a caller could write.
        QVERIFY(image.bytes.isEmpty());
        // Each arg() fills the lowest numbered placeholder left, so the line must come before the
        // code.
        QCOMPARE(image.error, Localize::kLineEndInImage().arg(line).arg(code));
        // The program text keeps every byte.
        QVERIFY(RAVarFiles::SaveContent(Kind::ProgramText, kPublic + "/#" + fragment, kPublic).isWritable());
    }

    void theChosenFilterDecidesASharedExtension()
    {
        // Both the address text and the program text use .txt, so the ending alone cannot tell
        // them apart. With the web text filter the choice is IJWEBTXTTYPE; with no filter it falls
        // back to TXTBASIC.
        const QString webText = FileTypes1::NameFilter(FileTypes1::IJWEBTXTTYPE());
        QCOMPARE(RAVarFiles::TypeOfChoice(QStringLiteral("a.txt"), webText), FileTypes1::IJWEBTXTTYPE().Name);
        QCOMPARE(RAVarFiles::TypeOfChoice(QStringLiteral("a.txt"), QString()), FileTypes1::TXTBASIC().Name);
        QCOMPARE(RAVarFiles::KindOf(RAVarFiles::TypeOfChoice(QStringLiteral("a.bin"), QString())), Kind::MemoryImage);
        // An ending that belongs to none of the types gives an empty name, which a caller has to
        // check for.
        QVERIFY(RAVarFiles::TypeOfChoice(QStringLiteral("a.png"), QString()).isEmpty());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestRAVarFiles)
#include "tst_ravarfiles.moc"
