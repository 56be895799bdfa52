/*
 * Builds the menu bar as a tree of plain values and searches it by name. Small helpers each make
 * or alter one MenuItemSpec, the five menu functions nest them into whole menus, and MainMenus
 * puts those in bar order. Captions are fetched while the tree is built, so a tree keeps the
 * language it was built in. Find walks such a tree, and TitlesWithMnemonics works on the captions
 * alone, without touching the tree.
 */
#include "menus/menudescription.h"

#include "services/localize.h"

#include <QCoreApplication>

namespace MenuDescription {
namespace {

// Kind, visibility and the indexed flag keep their defaults here: a plain, visible item without an
// index. The helpers below change them on the returned value. Callers that have an icon but no
// shortcut pass {} to keep the icon in its place.
MenuItemSpec item(const QString& name, const QString& caption, const QString& shortcut = QString(),
                  const QString& icon = QString())
{
    MenuItemSpec spec;
    spec.name = name;
    spec.caption = caption;
    spec.shortcut = shortcut;
    spec.icon = icon;
    return spec;
}

// A separator needs a name of its own because lookup and enabling both go by name; the "-" caption
// is the same for all of them.
MenuItemSpec separator(const QString& name)
{
    MenuItemSpec spec = item(name, QStringLiteral("-"));
    spec.kind = MenuItemKind::Separator;
    return spec;
}

// Takes the spec by value and returns it changed, so calls can be wrapped around item() inside a
// menu's list.
MenuItemSpec kind(MenuItemSpec spec, MenuItemKind itemKind)
{
    spec.kind = itemKind;
    return spec;
}

MenuItemSpec indexed(MenuItemSpec spec)
{
    spec.indexed = true;
    return spec;
}

// The menu is an item itself, with a name that Find can match, and it takes over the list of its
// items by move.
MenuItemSpec menu(const QString& name, const QString& caption, std::vector<MenuItemSpec> items)
{
    MenuItemSpec spec = item(name, caption);
    spec.kind = MenuItemKind::Menu;
    spec.items = std::move(items);
    return spec;
}

// kFileQuit is this namespace's own function, while the other captions of this menu come from
// Localize. The Quit kind keeps the last item enabled even when no handler is registered for it.
MenuItemSpec fileMenu()
{
    using namespace Localize;
    return menu(QStringLiteral("FileMenu"), kFile(), {
        item(QStringLiteral("FileNew"), kNew(), QStringLiteral("Ctrl+N"), QStringLiteral("cmd_NewFileType")),
        item(QStringLiteral("FileOpen"), kOpenP(), QStringLiteral("Ctrl+O"), QStringLiteral("OpenFilesmall")),
        item(QStringLiteral("FileViewer"), kViewer(), {}, QStringLiteral("DatabaseQuery16")),
        item(QStringLiteral("FileClose"), kClose(), QStringLiteral("Ctrl+W")),
        separator(QStringLiteral("UntitledSeparator1")),
        item(QStringLiteral("FileSave"), kSave(), QStringLiteral("Ctrl+S"), QStringLiteral("disc")),
        item(QStringLiteral("FileSaveAs"), kSaveAsP(), {}, QStringLiteral("empty16")),
        separator(QStringLiteral("UntitledSeparator7")),
        item(QStringLiteral("FileEEPROM"), kEEPROM(), {}, QStringLiteral("EEPROM2")),
        separator(QStringLiteral("UntitledSeparator9")),
        item(QStringLiteral("FileImport"), kImport(), {}, QStringLiteral("upload")),
        item(QStringLiteral("FileSendAll"), kSendAll(), {}, QStringLiteral("download")),
        separator(QStringLiteral("UntitledSeparator17")),
        indexed(item(QStringLiteral("FilekDownload"), kDownloadP(), {}, QStringLiteral("LocationIcon"))),
        separator(QStringLiteral("UntitledSeparator8")),
        item(QStringLiteral("FilePageSetup"), kPageSetupP(), {}, QStringLiteral("empty16")),
        item(QStringLiteral("FilePrint"), kPrintP(), QStringLiteral("Ctrl+P"), QStringLiteral("Printsmall")),
        separator(QStringLiteral("UntitledSeparator")),
        kind(item(QStringLiteral("FileQuit"), kFileQuit()), MenuItemKind::Quit),
    });
}

// The about item closes this menu. Its About kind does not enable it by itself: like a plain item
// it needs a handler in the chain.
MenuItemSpec editMenu()
{
    using namespace Localize;
    return menu(QStringLiteral("EditMenu"), kEdit(), {
        item(QStringLiteral("EditUndo"), kUndo(), QStringLiteral("Ctrl+Z"), QStringLiteral("Undosmall")),
        item(QStringLiteral("EditHistology"), kHistoricalData()),
        separator(QStringLiteral("EditSeparator1")),
        item(QStringLiteral("EditCut"), kCut(), QStringLiteral("Ctrl+X"), QStringLiteral("Cutsmall")),
        item(QStringLiteral("EditCopy"), kCopy(), QStringLiteral("Ctrl+C"), QStringLiteral("Copysmall")),
        item(QStringLiteral("EditPaste"), kPaste(), QStringLiteral("Ctrl+V"), QStringLiteral("Pastesmall")),
        item(QStringLiteral("EditClear"), kDelete(), {}, QStringLiteral("Deletesmall")),
        separator(QStringLiteral("EditSeparator2")),
        item(QStringLiteral("EditSelectAll"), kSelectAll(), QStringLiteral("Ctrl+A")),
        separator(QStringLiteral("UntitledSeparator16")),
        indexed(item(QStringLiteral("EditFind"), kFindReplace(), QStringLiteral("Ctrl+F"),
                     QStringLiteral("SpotlightQuery16"))),
        separator(QStringLiteral("UntitledSeparator11")),
        item(QStringLiteral("EdittoBIN"), ktoBIN()),
        item(QStringLiteral("EdittoDEC"), ktoDEC()),
        item(QStringLiteral("EdittoHEX"), ktoHEX()),
        item(QStringLiteral("EdittoMIXD"), ktoMIXD()),
        item(QStringLiteral("EdittoMIXH"), ktoMIXH()),
        separator(QStringLiteral("UntitledSeparator10")),
        item(QStringLiteral("EditUppercase"), QStringLiteral("Uppercase"), {}, QStringLiteral("Uppercase")),
        item(QStringLiteral("EditLowercase"), QStringLiteral("Lowercase"), {}, QStringLiteral("lowercase")),
        separator(QStringLiteral("UntitledSeparator0")),
        item(QStringLiteral("EditCopyAsMicroBitJS"), kCopyAsMicroBit(), {}, QStringLiteral("microbit")),
        separator(QStringLiteral("UntitledSeparator18")),
        kind(item(QStringLiteral("AboutAppItem"), kAboutHalvick(), {}, QStringLiteral("brolmicon16")), MenuItemKind::About),
    });
}

MenuItemSpec optionMenu()
{
    using namespace Localize;
    MenuItemSpec asm15 = item(QStringLiteral("OptionASM15Item"), QStringLiteral("ASM15..."));
    // Hidden but still part of the tree, so Find returns it and its enabling is computed like that
    // of a visible item.
    asm15.visible = false;
    MenuItemSpec ichigoJam = kind(item(QStringLiteral("OptionIchigoJamItem"),
                                       QStringLiteral("IchigoJam (emu, sim...)")), MenuItemKind::Submenu);
    // The submenu is filled before the menu's list is written, since that list copies ichigoJam as
    // it is then. Its three items lie one level deeper than the other items of the tree, which is
    // why searches and enabling recurse.
    ichigoJam.items = {
        item(QStringLiteral("OptIchigoJamWebItem"), QStringLiteral("Web\u2026")),
        item(QStringLiteral("OptIchigoJamAppItem"), QStringLiteral("App\u2026")),
        item(QStringLiteral("OptIchigoJamMonitorItem"), QStringLiteral("Monitor\u2026")),
    };
    return menu(QStringLiteral("OptionMenu"), kOption(), {
        item(QStringLiteral("OptionPanCakeAssistantItem"), QStringLiteral("PanCake Command Assistant..."), {},
             QStringLiteral("pcicon")),
        separator(QStringLiteral("UntitledSeparator14")),
        item(QStringLiteral("OptionMachineCodeItem"), kMachineCode(), {}, QStringLiteral("bin2poke16")),
        asm15,
        separator(QStringLiteral("UntitledSeparator12")),
        item(QStringLiteral("OptionPCGEditorItem"), QStringLiteral("PCG Editor..."), {}, QStringLiteral("PCG")),
        item(QStringLiteral("OptionAqmItem"), QStringLiteral("AQM0802A Utility..."), {}, QStringLiteral("AQM0802")),
        indexed(item(QStringLiteral("OptionFontCharctorItem"), QStringLiteral("Font Charctor..."))),
        separator(QStringLiteral("UntitledSeparator13")),
        item(QStringLiteral("Optionlpc21ispItem"), klpc21ispM(), {}, QStringLiteral("IJup")),
        item(QStringLiteral("ESPToolItem"), QStringLiteral("ESPTool (MixJuice...)"), {}, QStringLiteral("ESPTool16")),
        separator(QStringLiteral("UntitledSeparator15")),
        ichigoJam,
        separator(QStringLiteral("UntitledSeparator19")),
        indexed(item(QStringLiteral("OptionAutoSenderItem"), QStringLiteral("Send auto program..."))),
    });
}

// The fixed part of the menu ends with a separator. The entries of open editors are not in this
// tree; MainMenuModel keeps them in its WindowMenuModel.
MenuItemSpec windowMenu()
{
    using namespace Localize;
    return menu(QStringLiteral("WindowMenu"), kWindow(), {
        item(QStringLiteral("WindowTool"), kTool(), {}, QStringLiteral("BuildAppsmall")),
        separator(QStringLiteral("UntitledSeparator2")),
        item(QStringLiteral("WindowTerminal"), kTerminalCenter(), {}, QStringLiteral("ctlSerial")),
        item(QStringLiteral("WindowTermMonitor"), QStringLiteral("Monitor"), {}, QStringLiteral("Console16")),
        separator(QStringLiteral("UntitledSeparator3")),
    });
}

// MainMenuModel::SetHelpLinkCaptions replaces the captions of HelpIchigoJamFAN, HelpIJOfficial and
// HelpIJResipi by these exact names. Renaming one here alone would leave its caption as built,
// because setCaption ignores unknown names.
MenuItemSpec helpMenu()
{
    using namespace Localize;
    return menu(QStringLiteral("HelpMenu"), kHelp(), {
        item(QStringLiteral("HelpBASICCommand"), kCommandList(), {}, QStringLiteral("LanguageReferencesmall")),
        item(QStringLiteral("HelpPINAssign"), kPINAssign(), {}, QStringLiteral("IJ")),
        item(QStringLiteral("HelpHTML"), kReference(), {}, QStringLiteral("PageSource16")),
        separator(QStringLiteral("UntitledSeparator4")),
        item(QStringLiteral("HelpIchigoJamFAN"), QStringLiteral("DuriviZev-UZE"), {}, QStringLiteral("LocationIcon")),
        item(QStringLiteral("HelpIJOfficial"), kIchigoJamOfficial(), {}, QStringLiteral("LocationIcon")),
        item(QStringLiteral("HelpIJResipi"), kIchigoJamRecipe(), {}, QStringLiteral("LocationIcon")),
        separator(QStringLiteral("UntitledSeparator5")),
        item(QStringLiteral("HelpHalvickOfficial"), kHalvickOffical(), {}, QStringLiteral("brolmicon16")),
        separator(QStringLiteral("UntitledSeparator6")),
        kind(item(QStringLiteral("HelpPreferences"), kPreferences(), QStringLiteral("Ctrl+,"),
                  QStringLiteral("BuildSettingssmall")), MenuItemKind::Preferences),
    });
}

// Searches depth first: an item is compared before the items inside it, and those before its next
// sibling, so the first match in menu order wins if a name occurs twice. For OptIchigoJamWebItem
// it goes through the File and Edit menus in vain, enters OptionMenu, then OptionIchigoJamItem,
// and matches the first item there. The pointer refers into the vector passed in and is valid only
// while that vector lives unchanged.
const MenuItemSpec* findIn(const std::vector<MenuItemSpec>& items, const QString& name)
{
    for (const MenuItemSpec& spec : items) {
        if (spec.name == name)
            return &spec;
        if (const MenuItemSpec* inner = findIn(spec.items, name))
            return inner;
    }
    return nullptr;
}

} // namespace

// Each call builds a new tree, so a pointer found in one result does not refer to another.
std::vector<MenuItemSpec> MainMenus()
{
    return {fileMenu(), editMenu(), optionMenu(), windowMenu(), helpMenu()};
}

QString kFileQuit()
{
    // The translation context is "App"; without a translation Qt returns the source text, whose
    // mnemonic is x.
    return QCoreApplication::translate("App", "E&xit");
}

// Returns one title per caption, in the same order. The captions "File" and "Find" give "&File"
// and "F&ind": the first takes f, so the second passes over its F and marks the i. Order therefore
// matters, as earlier captions choose first.
QStringList TitlesWithMnemonics(const QStringList& captions)
{
    QStringList titles;
    // Letters used so far, in lower case, shared by all the captions so that no two titles get the
    // same one. Case is folded because a mnemonic does not tell F from f.
    QString taken;
    for (const QString& caption : captions) {
        QString title;
        bool marked = false;
        for (const QChar ch : caption) {
            // Doubled so that Qt draws one "&" instead of taking the next letter as a mnemonic:
            // "R&D" becomes "&R&&D".
            if (ch == QLatin1Char('&')) {
                title += QLatin1String("&&");
                continue;
            }
            // Only the first free character of a caption is marked. Letters of any script count,
            // not just Latin ones; spaces and punctuation are passed over.
            if (!marked && ch.isLetterOrNumber() && !taken.contains(ch.toLower())) {
                title += QLatin1Char('&');
                taken += ch.toLower();
                marked = true;
            }
            title += ch;
        }
        titles.append(title);
    }
    return titles;
}

const MenuItemSpec* Find(const std::vector<MenuItemSpec>& menus, const QString& name)
{
    return findIn(menus, name);
}

} // namespace MenuDescription
