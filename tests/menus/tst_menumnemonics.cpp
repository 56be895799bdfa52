// Keyboard mnemonics of the menus: Alt and a key open each menu of the bar,
// items get free keys within their menu, and the captions that callers
// compare stay as the menu description has them.

#include "menus/mainmenumodel.h"
#include "menus/menudescription.h"
#include "menus/menumnemonics.h"
#include "menus/windowmenubar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QtTest>

// Tests mnemonics at two levels: the text functions MarkedKey, Title and Items on plain captions,
// and then the menu bars that WindowMenuBar installs on a main window. The _data functions fill
// tables whose rows Qt Test hands one at a time to the function of the same name. The bar tests
// read captions from MainMenuBar(), a model that outlives each test's window, so a test that
// changes a caption there has to put the old one back or later tests would see the new text.
class TestMenuMnemonics : public QObject {
    Q_OBJECT
private slots:
    void markedKey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("none") << "Save As..." << QString();
        // The key comes back in lower case whatever the caption has, as the next row shows with
        // "&Open" giving "o", so two marks can be compared without regard to case.
        QTest::newRow("own mark") << "E&xit" << "x";
        QTest::newRow("upper case") << "&Open" << "o";
        QTest::newRow("a shown ampersand") << "R&&D" << QString();
        // Ampersands are read in pairs from the left: the first two show one "&", and the third,
        // left over, marks the D.
        QTest::newRow("a mark after a shown ampersand") << "R&&&D" << "d";
        // A mark needs a character after it; at the end of the caption there is none, so the
        // result is a null QChar.
        QTest::newRow("an ampersand at the end") << "Salt &" << QString();
    }
    void markedKey()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        const QChar marked = MenuMnemonics::MarkedKey(caption);
        // A null QChar turned into a QString would be one character long, not empty, and would not
        // match the empty key in the table.
        QCOMPARE(marked.isNull() ? QString() : QString(marked), key);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first letter") << "File" << "F" << "&File";
        QTest::newRow("key in lower case") << "Help" << "h" << "&Help";
        QTest::newRow("key inside the word") << "Options" << "p" << "O&ptions";
        // The mark goes in front of the G, past the doubled ampersand, which has to stay doubled
        // to be shown.
        QTest::newRow("after a shown ampersand") << "Edit && Go" << "G" << "Edit && &Go";
        // The caption holds no F to mark, so the key is added in parentheses behind it.
        QTest::newRow("another script") << QString::fromUtf8("ファイル") << "F" << QString::fromUtf8("ファイル (&F)");
    }
    void titles()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QCOMPARE(MenuMnemonics::Title(caption, key[0]), shown);
    }

    void items_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("first letters") << QStringList{"New", "Open...", "Viewer"}
                                       << QStringList{"&New", "&Open...", "&Viewer"};
        // S is taken by the first item, so the second is marked at its next word. Trying inner
        // letters first would give "S&ave As..." instead.
        QTest::newRow("a clash takes the next word") << QStringList{"Save", "Save As..."}
                                                     << QStringList{"&Save", "Save &As..."};
        QTest::newRow("then any free letter") << QStringList{"Cut", "Copy"} << QStringList{"&Cut", "C&opy"};
        // The x of "E&xit" is reserved although that item comes second, so own marks must be
        // gathered before the first key is given out. "Xylophone" then moves on to its y.
        QTest::newRow("own marks are kept and reserved") << QStringList{"Xylophone", "E&xit"}
                                                         << QStringList{"X&ylophone", "E&xit"};
        // In "&&&Co" the first pair is the shown ampersand and the third marks the C.
        QTest::newRow("a shown ampersand is no mark") << QStringList{"Tips && Tricks", "&&Co"}
                                                      << QStringList{"&Tips && Tricks", "&&&Co"};
        // With no free letter left an item stays unmarked; it does not share a key.
        QTest::newRow("nothing left free") << QStringList{"A", "A"} << QStringList{"&A", "A"};
        QTest::newRow("digits count") << QStringList{"2nd"} << QStringList{"&2nd"};
        // Characters such as 日 are passed over in favour of the J. A caption made of them alone
        // stays as it is: unlike Title, Items adds no key in parentheses.
        QTest::newRow("only keys Alt reaches")
            << QStringList{QString::fromUtf8("日本 Jam"), QString::fromUtf8("ファイル")}
            << QStringList{QString::fromUtf8("日本 &Jam"), QString::fromUtf8("ファイル")};
    }
    void items()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shown);
        QCOMPARE(MenuMnemonics::Items(captions), shown);
    }

    void everyMenuOfTheBarHasItsOwnKey()
    {
        QString keys;
        for (const MenuItemSpec& menu : MenuDescription::MainMenus()) {
            QVERIFY2(!menu.key.isNull(), qPrintable(menu.name));
            QVERIFY2(!keys.contains(menu.key), qPrintable(menu.name));
            keys += menu.key;
        }
        // The comparison fixes the order of the menus as well as their keys.
        QCOMPARE(keys, QString("FEOWH"));
    }

    void altAndTheKeyOpensTheMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "FileMenu";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << "EditMenu";
        QTest::newRow("Alt+O") << int(Qt::Key_O) << "OptionMenu";
        QTest::newRow("Alt+W") << int(Qt::Key_W) << "WindowMenu";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << "HelpMenu";
    }
    void altAndTheKeyOpensTheMenu()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        QMainWindow window;
        WindowMenuBar::InstallOn(&window);
        window.show();
        window.activateWindow();
        // Qt matches menu mnemonics for the active window, so the key must not be sent before the
        // window has become active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        // The popup may open after keyClick returns, so the check is repeated for a while as
        // events are processed.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
        QApplication::activePopupWidget()->close();
    }

    void theShownTextsMarkKeysButTheComparedCaptionsStay()
    {
        QMainWindow window;
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        QCOMPARE(bar->actions().at(0)->text(), QString("&File"));
        QCOMPARE(bar->item("FileNew")->text(), QString("&New"));
        // The text equals the description's own constant character for character, so the bar adds
        // no further mark to this item.
        QCOMPARE(bar->item("FileQuit")->text(), MenuDescription::kFileQuit());
        QCOMPARE(MainMenuBar().caption("FileNew"), QString("New"));
        QCOMPARE(MainMenuBar().find("FileMenu")->caption, QString("File"));

        // Every item of a menu that has a key has its own.
        for (QMenu* menu : bar->findChildren<QMenu*>()) {
            // A new set for each menu: the same key may serve in two menus, but not twice in one.
            QSet<QChar> keys;
            for (QAction* action : menu->actions()) {
                const QChar key = MenuMnemonics::MarkedKey(action->text());
                // Items without a free letter are allowed to have no key, and several of them in
                // one menu are no clash.
                if (action->isSeparator() || key.isNull())
                    continue;
                QVERIFY2(!keys.contains(key), qPrintable(menu->objectName() + ": " + action->text()));
                keys.insert(key);
            }
        }
    }

    void aChangedLinkCaptionGetsAKeyAndShowsItsAmpersand()
    {
        QMainWindow window;
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        const QString fan = MainMenuBar().caption("HelpIchigoJamFAN");
        // The other two links are given the captions they already have, so that one item alone
        // changes.
        MainMenuBar().SetHelpLinkCaptions("Tips & Tricks", MainMenuBar().caption("HelpIJOfficial"),
                                          MainMenuBar().caption("HelpIJResipi"));
        QAction* item = bar->item("HelpIchigoJamFAN");
        // Qt derives iconText from the text by taking out the mnemonic marks. It reads "Tips &
        // Tricks" only if the bar doubled the ampersand in the item's text.
        QCOMPARE(item->iconText(), QString("Tips & Tricks"));
        QVERIFY(!MenuMnemonics::MarkedKey(item->text()).isNull());
        // Puts the old caption back into the model, which the window's end does not reset.
        MainMenuBar().setCaption("HelpIchigoJamFAN", fan);
    }
};

QTEST_MAIN(TestMenuMnemonics)
#include "tst_menumnemonics.moc"
