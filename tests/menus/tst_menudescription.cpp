// The main menu description: the five menus with exactly their items in
// order, their captions, shortcuts, icons and kinds, and the shared bar's
// changing captions.

#include "menus/mainmenumodel.h"
#include "menus/menudescription.h"
#include "services/imageset.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Takes the names of one level only. A submenu appears as its own item, and its children need a
// lookup of their own.
QStringList namesOf(const std::vector<MenuItemSpec>& items)
{
    QStringList names;
    for (const MenuItemSpec& spec : items)
        names.append(spec.name);
    return names;
}

// Walks the tree depth first, an item before its children, so lists made from the result follow
// the menu order. The pointers lead into the given vectors, which must outlive the list and stay
// unchanged while it is used.
void collect(const std::vector<MenuItemSpec>& items, QList<const MenuItemSpec*>& all)
{
    for (const MenuItemSpec& spec : items) {
        all.append(&spec);
        collect(spec.items, all);
    }
}

} // namespace

// The description is checked as plain data, without any window: the tests ask MainMenus() for the
// tree, look items up by name with Find and compare their fields with written tables. One test
// walks the whole tree for rules that concern all items together, such as unique names. The last
// two turn to the model built on the description, whose captions can change at run time. A changed
// menu needs its row changed in both the order table and the item table.
class TestMenuDescription : public QObject {
    Q_OBJECT
private slots:
    void menusInBarOrder()
    {
        const auto menus = MenuDescription::MainMenus();
        // Whole lists are compared, so a menu added, removed or moved fails here, even when the
        // others are untouched.
        QCOMPARE(namesOf(menus), (QStringList{"FileMenu", "EditMenu", "OptionMenu", "WindowMenu", "HelpMenu"}));
        QStringList captions;
        for (const MenuItemSpec& menu : menus)
            captions.append(menu.caption);
        QCOMPARE(captions, (QStringList{"File", "Edit", "Option", "Window", "Help"}));
    }

    void itemsInMenuOrder_data()
    {
        // The names include the separators, so their places among the items are fixed too.
        // Captions and icons are left to the item table below.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "FileMenu"
                              << QStringList{"FileNew", "FileOpen", "FileViewer", "FileClose", "UntitledSeparator1",
                                             "FileSave", "FileSaveAs", "UntitledSeparator7", "FileEEPROM",
                                             "UntitledSeparator9", "FileImport", "FileSendAll",
                                             "UntitledSeparator17", "FilekDownload", "UntitledSeparator8",
                                             "FilePageSetup", "FilePrint", "UntitledSeparator", "FileQuit"};
        QTest::newRow("Edit") << "EditMenu"
                              << QStringList{"EditUndo", "EditHistology", "EditSeparator1", "EditCut", "EditCopy",
                                             "EditPaste", "EditClear", "EditSeparator2", "EditSelectAll",
                                             "UntitledSeparator16", "EditFind", "UntitledSeparator11", "EdittoBIN",
                                             "EdittoDEC", "EdittoHEX", "EdittoMIXD", "EdittoMIXH",
                                             "UntitledSeparator10", "EditUppercase", "EditLowercase",
                                             "UntitledSeparator0", "EditCopyAsMicroBitJS", "UntitledSeparator18",
                                             "AboutAppItem"};
        QTest::newRow("Option") << "OptionMenu"
                                << QStringList{"OptionPanCakeAssistantItem", "UntitledSeparator14",
                                               "OptionMachineCodeItem", "OptionASM15Item", "UntitledSeparator12",
                                               "OptionPCGEditorItem", "OptionAqmItem", "OptionFontCharctorItem",
                                               "UntitledSeparator13", "Optionlpc21ispItem", "ESPToolItem",
                                               "UntitledSeparator15", "OptionIchigoJamItem", "UntitledSeparator19",
                                               "OptionAutoSenderItem"};
        // The name is that of an item inside the Option menu, so this row also requires Find to
        // search below the top level.
        QTest::newRow("IchigoJam submenu") << "OptionIchigoJamItem"
                                           << QStringList{"OptIchigoJamWebItem", "OptIchigoJamAppItem",
                                                          "OptIchigoJamMonitorItem"};
        QTest::newRow("Window") << "WindowMenu"
                                << QStringList{"WindowTool", "UntitledSeparator2", "WindowTerminal",
                                               "WindowTermMonitor", "UntitledSeparator3"};
        QTest::newRow("Help") << "HelpMenu"
                              << QStringList{"HelpBASICCommand", "HelpPINAssign", "HelpHTML", "UntitledSeparator4",
                                             "HelpIchigoJamFAN", "HelpIJOfficial", "HelpIJResipi",
                                             "UntitledSeparator5", "HelpHalvickOfficial", "UntitledSeparator6",
                                             "HelpPreferences"};
    }
    void itemsInMenuOrder()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        // Kept in a local because Find returns a pointer into this vector. Searching a temporary
        // would leave the pointer dangling.
        const auto menus = MenuDescription::MainMenus();
        const MenuItemSpec* spec = MenuDescription::Find(menus, menu);
        // Find gives null for a name it does not know. QVERIFY leaves the function then, before
        // the pointer is followed.
        QVERIFY(spec);
        QCOMPARE(namesOf(spec->items), items);
    }

    // One row for each item that is not a separator, submenu entries included. The five menus
    // themselves are covered by menusInBarOrder, and the separators by the caption rule in
    // kindsVisibilityAndIndexes.
    void items_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon");
        // The item's name doubles as the row's name, so a failure tells which item is wrong. An
        // empty shortcut or icon expects the item to have none, since Qt compares an empty string
        // as equal to a null one.
        const auto row = [](const char* name, const char* caption, const char* shortcut, const char* icon) {
            QTest::newRow(name) << QString(name) << QString::fromUtf8(caption) << QString(shortcut) << QString(icon);
        };
        row("FileNew", "New", "Ctrl+N", "cmd_NewFileType");
        row("FileOpen", "Open...", "Ctrl+O", "OpenFilesmall");
        row("FileViewer", "List Viewer", "", "DatabaseQuery16");
        row("FileClose", "Close", "Ctrl+W", "");
        row("FileSave", "Save", "Ctrl+S", "disc");
        // "empty16" is an image name like the others and has to exist in the image set. It is not
        // the same as the empty string of FileClose, which stands for no icon.
        row("FileSaveAs", "Save As...", "", "empty16");
        row("FileEEPROM", "ROM List", "", "EEPROM2");
        row("FileImport", "Import", "", "upload");
        row("FileSendAll", "Send All", "", "download");
        row("FilekDownload", "Download...", "", "LocationIcon");
        row("FilePageSetup", "Page Setup...", "", "empty16");
        row("FilePrint", "Print...", "Ctrl+P", "Printsmall");
        // The single ampersand makes x the mnemonic in Qt, so it belongs to the caption that is
        // compared.
        row("FileQuit", "E&xit", "", "");
        row("EditUndo", "Undo", "Ctrl+Z", "Undosmall");
        // This caption ends in the single ellipsis character, while "Open..." has three full
        // stops. The comparison is exact, so one cannot replace the other.
        row("EditHistology", "Historical Data\u2026", "", "");
        row("EditCut", "Cut", "Ctrl+X", "Cutsmall");
        row("EditCopy", "Copy", "Ctrl+C", "Copysmall");
        row("EditPaste", "Paste", "Ctrl+V", "Pastesmall");
        row("EditClear", "Delete", "", "Deletesmall");
        row("EditSelectAll", "Select All", "Ctrl+A", "");
        // Qt shows a doubled ampersand as one. A single one would be taken as a mnemonic mark and
        // vanish from the text.
        row("EditFind", "Find && Replace...", "Ctrl+F", "SpotlightQuery16");
        row("EdittoBIN", "to BIN", "", "");
        row("EdittoDEC", "to DEC", "", "");
        row("EdittoHEX", "to HEX", "", "");
        row("EdittoMIXD", "to MIX (Dec)", "", "");
        row("EdittoMIXH", "to MIX (Hex)", "", "");
        row("EditUppercase", "Uppercase", "", "Uppercase");
        row("EditLowercase", "Lowercase", "", "lowercase");
        row("EditCopyAsMicroBitJS", "Copy as micro:bit JS...", "", "microbit");
        row("AboutAppItem", "About Halvick...", "", "brolmicon16");
        row("OptionPanCakeAssistantItem", "PanCake Command Assistant...", "", "pcicon");
        row("OptionMachineCodeItem", "USR Maker", "", "bin2poke16");
        // This item is hidden in the menu, but its entry remains, so Find still has to return it
        // with its caption.
        row("OptionASM15Item", "ASM15...", "", "");
        row("OptionPCGEditorItem", "PCG Editor...", "", "PCG");
        row("OptionAqmItem", "AQM0802A Utility...", "", "AQM0802");
        row("OptionFontCharctorItem", "Font Charctor...", "", "");
        row("Optionlpc21ispItem", "Firm Writer (IchigoJam, PanCake...)", "", "IJup");
        row("ESPToolItem", "ESPTool (MixJuice...)", "", "ESPTool16");
        row("OptionIchigoJamItem", "IchigoJam (emu, sim...)", "", "");
        row("OptIchigoJamWebItem", "Web\u2026", "", "");
        row("OptIchigoJamAppItem", "App\u2026", "", "");
        row("OptIchigoJamMonitorItem", "Monitor\u2026", "", "");
        row("OptionAutoSenderItem", "Send auto program...", "", "");
        row("WindowTool", "Tool", "", "BuildAppsmall");
        row("WindowTerminal", "Terminal Center", "", "ctlSerial");
        row("WindowTermMonitor", "Monitor", "", "Console16");
        row("HelpBASICCommand", "Command List", "", "LanguageReferencesmall");
        row("HelpPINAssign", "PIN Assign", "", "IJ");
        row("HelpHTML", "Reference", "", "PageSource16");
        row("HelpIchigoJamFAN", "DuriviZev-UZE", "", "LocationIcon");
        row("HelpIJOfficial", "IchigoJam Official", "", "LocationIcon");
        row("HelpIJResipi", "IchigoJam Recipe", "", "LocationIcon");
        row("HelpHalvickOfficial", "Halvick Official", "", "brolmicon16");
        row("HelpPreferences", "Preferences", "Ctrl+,", "BuildSettingssmall");
    }
    void items()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        const auto menus = MenuDescription::MainMenus();
        const MenuItemSpec* spec = MenuDescription::Find(menus, name);
        QVERIFY(spec);
        QCOMPARE(spec->caption, caption);
        QCOMPARE(spec->shortcut, shortcut);
        QCOMPARE(spec->icon, icon);
    }

    // Checks rules over the whole tree. One pass gathers the names of indexed, hidden and special
    // items, and the three lists are compared after it, so an item that gains or loses such a
    // property shows up by name.
    void kindsVisibilityAndIndexes()
    {
        const auto menus = MenuDescription::MainMenus();
        QList<const MenuItemSpec*> all;
        collect(menus, all);
        QSet<QString> names;
        QStringList indexed, hidden, special;
        for (const MenuItemSpec* spec : all) {
            // Find takes nothing but a name, so of two items sharing one, only one could be
            // returned. This is why the separators carry different names as well.
            QVERIFY2(!names.contains(spec->name), qPrintable(spec->name));
            names.insert(spec->name);
            if (spec->indexed)
                indexed.append(spec->name);
            if (!spec->visible)
                hidden.append(spec->name);
            if (spec->kind == MenuItemKind::Quit || spec->kind == MenuItemKind::About
                || spec->kind == MenuItemKind::Preferences)
                special.append(spec->name);
            // Holds in both directions: a separator must have the caption "-", and no other item
            // may have it.
            QCOMPARE(spec->kind == MenuItemKind::Separator, spec->caption == QLatin1String("-"));
            // An item without an icon passes. Any other name must be known to the image set, which
            // catches a misspelt icon that the item table alone would accept if it repeated the
            // mistake.
            QVERIFY2(spec->icon.isEmpty() || ImageSet::Names().contains(spec->icon), qPrintable(spec->icon));
        }
        // The order is that of the walk, File before Edit before Option, so moving an indexed item
        // to another menu can break this line as well.
        QCOMPARE(indexed, (QStringList{"FilekDownload", "EditFind", "OptionFontCharctorItem", "OptionAutoSenderItem"}));
        QCOMPARE(hidden, QStringList{"OptionASM15Item"});
        QCOMPARE(special, (QStringList{"FileQuit", "AboutAppItem", "HelpPreferences"}));
        // The special list mixes three kinds and shows only that each item has one of them. This
        // pins the kind of FileQuit itself.
        QCOMPARE(MenuDescription::Find(menus, "FileQuit")->kind, MenuItemKind::Quit);
    }

    // The rule behind the rows: each title, from left to right, takes its first letter that no
    // earlier title has taken.
    void menuTitlesGetMnemonics_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("the menu bar") << QStringList{"File", "Edit", "Option", "Window", "Help"}
                                      << QStringList{"&File", "&Edit", "&Option", "&Window", "&Help"};
        // "File" has taken F, so "Fonts" goes on to its second letter, o.
        QTest::newRow("a first letter already taken") << QStringList{"File", "Fonts"}
                                                      << QStringList{"&File", "F&onts"};
        // The e of "edit" also blocks the E of "Extra", which gets x.
        QTest::newRow("letters compared without case") << QStringList{"edit", "Extra"}
                                                       << QStringList{"&edit", "E&xtra"};
        // The ampersand already in the caption is doubled so that Qt shows it, while the one added
        // before R marks the mnemonic.
        QTest::newRow("an ampersand is shown") << QStringList{"R&D"} << QStringList{"&R&&D"};
        // The first title takes a and the second b. The third finds both taken and stays without a
        // mnemonic instead of repeating one.
        QTest::newRow("no letter left") << QStringList{"ab", "ba", "ab"} << QStringList{"&ab", "&ba", "ab"};
        // A title without Latin letters is marked at its first character too.
        QTest::newRow("Japanese titles") << QStringList{"ファイル"} << QStringList{"&ファイル"};
    }

    void menuTitlesGetMnemonics()
    {
        QFETCH(QStringList, captions);
        // QTEST compares the result with the current row's "titles" column, so that column needs
        // no QFETCH.
        QTEST(MenuDescription::TitlesWithMnemonics(captions), "titles");
    }

    void sharedBarIsBuiltOnce()
    {
        // Compares addresses, not contents: both calls must return the same object, or a caption
        // changed through one reference would not be seen through another.
        QCOMPARE(&MainMenuBar(), &MainMenuBar());
    }

    void helpLinkCaptionsFollowThePreferences()
    {
        // A model of its own, not the shared bar, so the captions changed here cannot reach other
        // tests. The spy is attached before the first call, as it counts only signals sent after
        // it exists.
        MainMenuModel bar;
        QSignalSpy changed(&bar, &MainMenuModel::captionChanged);
        bar.SetHelpLinkCaptions("DuriviZev-UZE", "IchigoJam Official", "IchigoJam Recipe");
        // Setting a caption to the text it already has sends no signal.
        QCOMPARE(changed.count(), 0);  // the default titles are the built captions
        bar.SetHelpLinkCaptions("Fans", "Board", "Recipes");
        // One signal for each caption that changed. The spy's count runs on from the start of the
        // test, so 3 relies on the 0 above.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(bar.caption("HelpIchigoJamFAN"), QString("Fans"));
        QCOMPARE(bar.caption("HelpIJOfficial"), QString("Board"));
        QCOMPARE(bar.caption("HelpIJResipi"), QString("Recipes"));
        // The call covers three links only, and this neighbour in the same menu must keep its
        // caption.
        QCOMPARE(bar.caption("HelpHalvickOfficial"), QString("Halvick Official"));
        // An unknown name is ignored: nothing is created for it, and asking for its caption gives
        // an empty string.
        bar.setCaption("NoSuchItem", "x");
        QCOMPARE(bar.caption("NoSuchItem"), QString());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestMenuDescription)
#include "tst_menudescription.moc"
