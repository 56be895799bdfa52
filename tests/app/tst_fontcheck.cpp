// The start-up font check: passes with the generated fonts registered, names
// the missing font files in table order, and on Quit opens the font folder.

#include "services/installedfonts.h"
#include "app/boardfonts.h"
#include "app/fontcheck.h"
#include "recordingmessageservice.h"
#include "services/localize.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QFontDatabase>
#include <QtTest>

class TestFontCheck : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function, even one that failed halfway, so a replaced font
    // list cannot reach the next test.
    void cleanup() { InstalledFonts::SetSource({}); }

    void missingFiles_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("missing");
        // The file name has a small j where the family name "IchigoJam" has a capital one; the
        // comparison with the result is case-sensitive, so the spelling matters.
        const QString jam = "Ichigojam-per-Kesmit-1.4.ttf";
        const QString latte = "IchigoLatte-per-Kesmit.ttf";
        const QString quest = "IchigonQuest-per-Kesmit.ttf";
        // The families stand in another order than the files, and an unrelated font is among them;
        // neither may affect the result.
        QTest::newRow("all three") << QStringList{"IchigonQuest-per-Kesmit", "IchigoJam-per-Kesmit 1.4",
                                                  "IchigoLatte-per-Kesmit", "DejaVu Sans"}
                                   << QStringList();
        QTest::newRow("none") << QStringList{"DejaVu Sans"} << QStringList{jam, latte, quest};
        QTest::newRow("only a similar name") << QStringList{"IchigoJam 1.4"} << QStringList{jam, latte, quest};
        // A family with another version number does not stand in for the 1.4 one, with or without
        // the MN suffix, so only that file is reported.
        QTest::newRow("older versions") << QStringList{"IchigoJam-per-Kesmit 1.2", "IchigoJam-per-Kesmit-MN 1.2",
                                                       "IchigoLatte-per-Kesmit", "IchigonQuest-per-Kesmit"}
                                        << QStringList{jam};
        QTest::newRow("latte missing") << QStringList{"IchigoJam-per-Kesmit 1.4", "IchigonQuest-per-Kesmit"}
                                       << QStringList{latte};
        QTest::newRow("letter case ignored") << QStringList{"ICHIGOJAM-PER-KESMIT 1.4", "ichigolatte-per-kesmit",
                                                            "IchigonQuest-Per-Kesmit"}
                                             << QStringList();
    }
    void missingFiles()
    {
        QFETCH(QStringList, families);
        QFETCH(QStringList, missing);
        QCOMPARE(AppModule::MissingFontFiles(families), missing);
    }

    void passesWithTheGeneratedFontsRegistered()
    {
        TestEnvironment::RegisterBoardFonts();
        RecordingMessageService messages;
        QVERIFY(AppModule::CheckFont());
        QCOMPARE(messages.messages.size(), 0);
    }

    void aMissingFontOffersQuitAndContinue()
    {
        // The system's list with one generated font withheld.
        TestEnvironment::RegisterBoardFonts();
        // The lambda reads the font database when it is called, so it includes the fonts
        // registered above; removeAll takes out the exact family name.
        InstalledFonts::SetSource([] {
            QStringList families = QFontDatabase::families();
            families.removeAll("IchigoLatte-per-Kesmit");
            return families;
        });
        RecordingMessageService messages;
        messages.answers.enqueue(MessageAnswer::Alternate);
        TestEnvironment::UrlRecorder urls;
        // The Alternate answer is the Continue button: the check returns true although a font is
        // missing.
        QVERIFY(AppModule::CheckFont());
        QCOMPARE(messages.messages.size(), 1);
        const MessageRequest& shown = messages.messages.first();
        QCOMPARE(shown.icon, MessageIcon::Caution);
        QCOMPARE(shown.message, Localize::kPleaseInstallFont());
        // The missing file comes first, ended by a line break, and the general advice follows it.
        QCOMPARE(shown.explanation, "IchigoLatte-per-Kesmit.ttf\n" + Localize::kIfyoudontinstallfont());
        QCOMPARE(shown.actionCaption, Localize::kQuit());
        QCOMPARE(shown.alternateCaption, Localize::kContinue());
        QCOMPARE(shown.cancelCaption, QString());
        QVERIFY(urls.opened.isEmpty());
    }

    void quitListsEveryMissingFileAndOpensTheFontFolder()
    {
        InstalledFonts::SetSource([] { return QStringList{"IchigoJam 1.4"}; });
        RecordingMessageService messages;
        messages.answers.enqueue(MessageAnswer::Action);
        TestEnvironment::UrlRecorder urls;
        QVERIFY(!AppModule::CheckFont());
        QVERIFY(messages.messages.first().explanation.startsWith(
            "Ichigojam-per-Kesmit-1.4.ttf\nIchigoLatte-per-Kesmit.ttf\nIchigonQuest-per-Kesmit.ttf\n"));
        // The folder is opened when the program has one beside it.
        const QString folder = BoardFonts::FontFolder();
        // With no font folder, FontFolder gives an empty string and no URL may be opened;
        // otherwise exactly one, the folder's.
        QCOMPARE(urls.opened, folder.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(folder)});
    }
};

HALVICK_TEST_MAIN(TestFontCheck)
#include "tst_fontcheck.moc"
