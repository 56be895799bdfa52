// The character-set buttons of the preferences window's Other page: Save
// and Apply write the initial character files of the set in use and of the
// main board family, check that family first, and say so when a file cannot
// be written.

#include "boardtext/charmodule.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "prefwin/prefcharsets.h"
#include "readonlyfolder.h"
#include "recordingmessageservice.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QtTest>

// ApplyBuiltIn puts the set of a table row into memory and saves it; SaveAsInitial saves without
// choosing a row. Both work on the entries of mChrBit: 0 is the set in use, 1 belongs to IchigoJam
// and 2 to IchigoLatte, and PreferChrFile takes the same index.
class TestPrefCharSets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InstalledFonts::SetSource([] { return QStringList{"IchigoJam-per-Kesmit 1.4"}; });
    }

    void init() { TestEnvironment::UseCleanStandardPaths(); }

    void applyWritesTheSetInUseAndTheMainBoards_data()
    {
        QTest::addColumn<int>("mainOS");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("entry");
        QTest::newRow("Vietnamese, IchigoJam main: qorvchr and qorvchrij") << 0 << 3 << 1;
        QTest::newRow("IchigoLatte set, IchigoLatte main: qorvchr and qorvchril") << 1 << 6 << 2;
    }
    void applyWritesTheSetInUseAndTheMainBoards()
    {
        QFETCH(int, mainOS);
        QFETCH(int, row);
        QFETCH(int, entry);
        RecordingMessageService rec;
        PreferClass pref;
        pref.mMainOS = mainOS;
        // Entries 1 and 2 are the two board families, so 3 - entry is the one that must stay
        // untouched: main board 0 uses entry 1 and leaves 2, main board 1 uses entry 2 and leaves
        // 1.
        const int other = 3 - entry;
        const QString otherBefore = pref.mChrBit[size_t(other)];
        QVERIFY(PrefCharSets::ApplyBuiltIn(pref, row));
        const QByteArray set = BuiltinCharsets::SetAt(row).toLatin1();
        QCOMPARE(pref.mChrBit[0].toLatin1(), set);
        QCOMPARE(pref.mChrBit[size_t(entry)].toLatin1(), set);
        QCOMPARE(pref.mChrBit[size_t(other)], otherBefore);
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(0)), set);
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(entry)), set);
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(other)));
        // Row 3's set holds carriage returns and row 6's holds none, so the byte comparisons above
        // also notice line ends altered on the way to the file.
        QCOMPARE(set.contains('\r'), row == 3);
        QVERIFY(rec.messages.isEmpty());
    }

    void applyRebuildsTheGlyphs()
    {
        PreferClass pref;
        // The glyph table is static and may still hold another test's glyphs, so it is first built
        // from a known set that differs from row 6.
        CharModule::InitChar(BuiltinCharsets::kChrIJ14(), pref.mChrSelFrm);
        const QImage before = CharModule::gCMtrx[1];
        PrefCharSets::ApplyBuiltIn(pref, 6);
        const QImage applied = CharModule::gCMtrx[1];
        QVERIFY(applied != before);
        // Building the IchigoLatte set directly gives the glyphs that row 6 must have produced.
        CharModule::InitChar(BuiltinCharsets::kChrLatte(), pref.mChrSelFrm);
        QCOMPARE(applied, CharModule::gCMtrx[1]);
    }

    void aRowThatNamesNoSetSavesTheSetInUse()
    {
        PreferClass pref;
        pref.mChrBit[0] = BuiltinCharsets::kChrIJPK();
        // Row -1 picks nothing from the table, so entry 0 keeps its set and that set goes to the
        // main board's file, here entry 1.
        PrefCharSets::ApplyBuiltIn(pref, -1);
        QCOMPARE(pref.mChrBit[0], BuiltinCharsets::kChrIJPK());
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(1)), BuiltinCharsets::kChrIJPK().toLatin1());
    }

    // A main board read from a damaged file: only the set in use is saved.
    void aDamagedMainBoardIsCheckedBeforeUse()
    {
        RecordingMessageService rec;
        PreferClass pref;
        // 5 belongs to no board family, so there is no second entry to copy to: file 0 is still
        // written, the result is false and one message is shown.
        pref.mMainOS = 5;
        const auto before = pref.mChrBit;
        QVERIFY(!PrefCharSets::SaveAsInitial(pref));
        QCOMPARE(pref.mChrBit, before);
        QVERIFY(QFile::exists(PreferClass::PreferChrFile(0)));
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(1)));
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(2)));
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(!PrefCharSets::MainBoardEntry(pref));
    }

    void aReadOnlyPreferencesFolderIsToldAndKeepsTheSetInUse()
    {
        RecordingMessageService rec;
        PreferClass pref;
        // PreferFolder gives a folder that exists, which it must before it can be made read-only.
        const QString folder = PreferClass::PreferFolder();
        // Declared outside the block so that the result outlives the guard; the checks below run
        // once readOnly is gone.
        bool saved = true;
        {
            ReadOnlyFolder readOnly(folder);
            QVERIFY(readOnly.isSet());
            saved = PrefCharSets::ApplyBuiltIn(pref, 1);
        }
        QVERIFY(!saved);
        QCOMPARE(pref.mChrBit[0], BuiltinCharsets::kChrIJ12());
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(0)));
        // One failed write does not stop the next: entry 0 is tried first, then the main board's
        // entry, with a message for each.
        QCOMPARE(rec.messages.size(), 2);
        QVERIFY(rec.messages[0].message.contains("qorvchr.txt"));
        QVERIFY(rec.messages[1].message.contains("qorvchrij.txt"));
    }
};

HALVICK_TEST_MAIN(TestPrefCharSets)
#include "tst_prefcharsets.moc"
