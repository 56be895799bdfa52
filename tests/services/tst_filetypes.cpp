// The named file types, filters composed from them and the type of a file.
#include "services/filetypes.h"
#include "testmain.h"

#include <QtTest>

// Pins down the table of file types and the ways of looking a type up in it. The accessors hand
// out shared records, which the tests compare by address as well as by content. Adding records
// gives a filter string, TypesOfFilter turns such a string back into records, and those serve as
// the candidates from which TypeOfFile picks by extension. NameFilters and TypeOfNameFilter do the
// same round trip for the text shown in a file dialog. Names, their spelling and the build order
// are part of the contract, so changing a record means changing rows here.
class TestFileTypes : public QObject {
    Q_OBJECT
private slots:
    void types_data();
    void types();
    void buildOrderAndSharedRecords();
    void composition();
    void filterWords_data();
    void filterWords();
    void nameFilters();
    void typeOfFile_data();
    void typeOfFile();
};

void TestFileTypes::types_data()
{
    // The column holds pointers, not copies, so a test sees the very record that the accessor
    // returns.
    QTest::addColumn<const FileType*>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extensions");
    using namespace FileTypes1;
    // Takes the record by reference and stores its address, which the test reads only after this
    // function has returned. The accessors must therefore return lasting records, never
    // temporaries.
    const auto row = [](const char* id, const FileType& type, const char* name, const char* extensions) {
        QTest::newRow(id) << &type << QString::fromLatin1(name) << QString::fromLatin1(extensions);
    };
    row("TXTBASIC", TXTBASIC(), "TXTBASIC", ".TXT;.BAS;.txt;.bas");
    row("TXTHTML", TXTHTML(), "TXTHTML", ".HTML;.html");
    row("JPEGTYPE", JPEGTYPE(), "JPEGTYPE", ".JPG;.jpg");
    row("PNGTYPE", PNGTYPE(), "PNGTYPE", ".PNG;.png");
    row("TIFFTYPE", TIFFTYPE(), "TIFFTYPE", ".TIF;.tif");
    row("BinHex", BinHex(), "BinHex", ".BIN;.HEX;.bin;.hex");
    row("CFILE", CFILE(), "CFILE", ".c");
    row("BFILE", BFILE(), "BFILE", ".BAS;.BIN;.bas;.bin");
    // The displayed name may differ from the accessor's. The row is labelled with the accessor's
    // name so that a failure can be found in the code.
    row("TFILE", TFILE(), "Text file", ".TXT;.txt");
    row("AFILE", AFILE(), "AFILE", ".ias;.IAS");
    // The name is matched letter for letter, and composed filters carry it, so a respelling here
    // would have to be made there too. The extensions are compared as one string, which fixes
    // their order as well.
    row("MEMTYPE", MEMTYPE(), "Memoy TYPE", ".bin;.bas;.BIN;.BAS");
    row("LFILE", LFILE(), "LFILE", ".js;.JS");
    row("BinFile", BinFile(), "Bin file", ".bin;.BIN");
    row("ESPInstSet", ESPInstSet(), "ESP bin setting file", ".csv;.CSV");
    row("AnyType", AnyType(), "AnyType", "");
    row("URLTYPE", URLTYPE(), "Url TYPE", ".url");
    row("WEBLOCTYPE", WEBLOCTYPE(), "Webloc TYPE", ".webloc");
    row("TEXTTYPE", TEXTTYPE(), "TEXTTYPE", ".txt");
    row("IJWEBTXTTYPE", IJWEBTXTTYPE(), "RAVarText Type", ".TXT;.txt");
}

void TestFileTypes::types()
{
    QFETCH(const FileType*, type);
    QFETCH(QString, name);
    QFETCH(QString, extensions);
    QCOMPARE(type->Name, name);
    // A record converts to its name, which is what lets it be used where a string is wanted.
    QCOMPARE(QString(*type), name);
    QCOMPARE(type->Extensions, extensions);
}

void TestFileTypes::buildOrderAndSharedRecords()
{
    const QList<const FileType*>& all = FileTypes1::AllFileTypes();
    // One for each row of types_data; a new type needs a row there and a new count here.
    QCOMPARE(all.size(), 19);
    QCOMPARE(all.first(), &FileTypes1::TXTBASIC());
    QCOMPARE(all.last(), &FileTypes1::IJWEBTXTTYPE());
    // Index 10 is the eleventh record. The order matters because several types share an extension:
    // for ".bin" without candidates, typeOfFile expects BinHex, which stands before the other
    // types that list it.
    QCOMPARE(all[10], &FileTypes1::MEMTYPE());
    // Two calls give the same address. Code that compares types by pointer, as these tests do,
    // depends on that.
    QCOMPARE(&FileTypes1::MEMTYPE(), &FileTypes1::MEMTYPE());
}

void TestFileTypes::composition()
{
    using namespace FileTypes1;
    QCOMPARE(URLTYPE() + WEBLOCTYPE(), QStringLiteral("Url TYPE;Webloc TYPE"));
    QCOMPARE(URLTYPE() + WEBLOCTYPE() + IJWEBTXTTYPE(), QStringLiteral("Url TYPE;Webloc TYPE;RAVarText Type"));
    // A string that already ends in a semicolon gets no second one, while the sums above have
    // theirs put in. An empty entry between two names is thus avoided.
    QCOMPARE(QStringLiteral("TXTBASIC;") + MEMTYPE(), QStringLiteral("TXTBASIC;Memoy TYPE"));
    QCOMPARE(URLTYPE() + WEBLOCTYPE() + IJWEBTXTTYPE() + TXTBASIC() + MEMTYPE() + BinHex(),
             QStringLiteral("Url TYPE;Webloc TYPE;RAVarText Type;TXTBASIC;Memoy TYPE;BinHex"));
}

void TestFileTypes::filterWords_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("names") << QStringLiteral("CFILE;AFILE") << QStringList{QStringLiteral("CFILE"), QStringLiteral("AFILE")};
    // A word may be the accessor's name or the displayed one: MEMTYPE finds the record called
    // "Memoy TYPE". Both forms can stand in the same filter.
    QTest::newRow("identifiers for other names")
        << QStringLiteral("TXTBASIC;MEMTYPE;LFILE")
        << QStringList{QStringLiteral("TXTBASIC"), QStringLiteral("Memoy TYPE"), QStringLiteral("LFILE")};
    // Commas separate as well as semicolons. Blanks do not, since displayed names such as "Url
    // TYPE" contain them.
    QTest::newRow("commas and identifiers")
        << QStringLiteral("TXTBASIC,AFILE,BFILE,CFILE,LFILE,URLTYPE,WEBLOCTYPE,IJWEBTXTTYPE")
        << QStringList{QStringLiteral("TXTBASIC"), QStringLiteral("AFILE"), QStringLiteral("BFILE"),
                       QStringLiteral("CFILE"), QStringLiteral("LFILE"), QStringLiteral("Url TYPE"),
                       QStringLiteral("Webloc TYPE"), QStringLiteral("RAVarText Type")};
    QTest::newRow("letter case") << QStringLiteral("anytype") << QStringList{QStringLiteral("AnyType")};
    // An unknown word is dropped without an error, so the list can come back empty and callers
    // must allow for that.
    QTest::newRow("a word naming no type") << QStringLiteral("AppFile") << QStringList();
}

void TestFileTypes::filterWords()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    QStringList found;
    for (const FileType* type : FileTypes1::TypesOfFilter(filter))
        found.append(type->Name);
    // Compared as lists, so the types must come in the order of the filter's words, not in build
    // order.
    QCOMPARE(found, names);
}

void TestFileTypes::nameFilters()
{
    // The record lists .TXT;.BAS;.txt;.bas, yet the filter has lower case first and the capital
    // form straight after it, with no pattern twice. The next check shows the capital form being
    // added where the record has just ".c".
    QCOMPARE(FileTypes1::NameFilters(QStringLiteral("TXTBASIC")),
             QStringList{QStringLiteral("TXTBASIC (*.txt *.TXT *.bas *.BAS)")});
    // The extra parentheses keep the macro from taking the comma between the list's items for one
    // between its own arguments.
    QCOMPARE(FileTypes1::NameFilters(QStringLiteral("CFILE;AFILE")),
             (QStringList{QStringLiteral("CFILE (*.c *.C)"), QStringLiteral("AFILE (*.ias *.IAS)")}));
    QCOMPARE(FileTypes1::NameFilters(QStringLiteral("AnyType")), QStringList{QStringLiteral("AnyType (*)")});
    // A filter that names no known type falls back to all files, so a dialog is not left without a
    // choice.
    QCOMPARE(FileTypes1::NameFilters(QStringLiteral("AppFile")), QStringList{QStringLiteral("AnyType (*)")});
    // TFILE, TEXTTYPE and IJWEBTXTTYPE all stand for .txt and have the same patterns, so the way
    // back has to go by the name in front of the brackets.
    for (const FileType* type : FileTypes1::AllFileTypes())
        QCOMPARE(FileTypes1::TypeOfNameFilter(FileTypes1::NameFilter(*type)), type);
    QCOMPARE(FileTypes1::TypeOfNameFilter(QStringLiteral("Other (*.x)")), nullptr);
}

void TestFileTypes::typeOfFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("candidates");
    QTest::addColumn<QString>("name");
    // No candidates means no narrowing: the type is still found, from among all of them.
    QTest::newRow(".c") << QStringLiteral("/a/b.c") << QString() << QStringLiteral("CFILE");
    QTest::newRow(".ias") << QStringLiteral("b.ias") << QString() << QStringLiteral("AFILE");
    QTest::newRow(".js") << QStringLiteral("b.js") << QString() << QStringLiteral("LFILE");
    QTest::newRow(".url") << QStringLiteral("b.url") << QString() << QStringLiteral("Url TYPE");
    QTest::newRow(".webloc") << QStringLiteral("b.webloc") << QString() << QStringLiteral("Webloc TYPE");
    QTest::newRow(".html") << QStringLiteral("b.html") << QString() << QStringLiteral("TXTHTML");
    QTest::newRow(".hex") << QStringLiteral("b.hex") << QString() << QStringLiteral("BinHex");
    QTest::newRow(".csv") << QStringLiteral("b.csv") << QString() << QStringLiteral("ESP bin setting file");
    QTest::newRow(".txt is a program") << QStringLiteral("b.txt") << QString() << QStringLiteral("TXTBASIC");
    QTest::newRow(".bas is a program") << QStringLiteral("b.bas") << QString() << QStringLiteral("TXTBASIC");
    QTest::newRow(".bin") << QStringLiteral("b.bin") << QString() << QStringLiteral("BinHex");
    QTest::newRow("letter case") << QStringLiteral("B.URL") << QString() << QStringLiteral("Url TYPE");
    // The part after the last dot decides, so "b.old.js" is judged by ".js".
    QTest::newRow("two dots") << QStringLiteral("b.old.js") << QString() << QStringLiteral("LFILE");
    // Neither a name without an extension nor an unknown extension falls back to AnyType; the
    // answer is an empty name.
    QTest::newRow("no extension") << QStringLiteral("README") << QString() << QString();
    QTest::newRow("unknown") << QStringLiteral("b.exe") << QString() << QString();
    // The same file name gave TXTBASIC above. Candidates shut out types that would otherwise come
    // first, so the answer depends on what the caller is prepared to take.
    QTest::newRow(".txt among web types") << QStringLiteral("b.txt")
                                          << QStringLiteral("Url TYPE;Webloc TYPE;RAVarText Type")
                                          << QStringLiteral("RAVarText Type");
    // TXTBASIC comes first but does not list .bin, so the search goes on to the second candidate.
    // The filter also mixes both kinds of word, a displayed name and an accessor's name.
    QTest::newRow(".bin among memory types") << QStringLiteral("b.bin") << QStringLiteral("TXTBASIC;MEMTYPE")
                                             << QStringLiteral("Memoy TYPE");
}

void TestFileTypes::typeOfFile()
{
    QFETCH(QString, file);
    QFETCH(QString, candidates);
    QFETCH(QString, name);
    QCOMPARE(FileTypes1::TypeOfFile(file, FileTypes1::TypesOfFilter(candidates)), name);
}

HALVICK_TEST_GUILESS_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
