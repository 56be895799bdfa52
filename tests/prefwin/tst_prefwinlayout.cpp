// The preferences window as built and opened: every control of every page
// with its kind, place, caption and state, the order the Tab key takes, the
// page labels, and the controls parked above the window.

#include "app/windowdirectory.h"
#include "controls/canvas.h"
#include "prefs/preferclass.h"
#include "prefwin/prefwin.h"
#include "recordingmessageservice.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// One control as the window shows it right after opening with the default
// preferences. page: 0..5, or -1 for the window itself.
struct ControlRow {
    // Decides which parentage check everyControl() makes: from 0 up, the control may sit at any
    // depth inside that page of the stack; with -1 it must be a direct child of the window.
    int page;
    // The Qt object name, brackets included, by which findChild() looks the control up. It is also
    // the tag of the data row, so it should stay unique within the table.
    const char* name;
    // Compared with the exact class name in the meta-object, so a control changed to a subclass
    // with its own Q_OBJECT fails even though it still behaves the same.
    const char* kind;
    // Position in window coordinates, not in those of the page. The stack starts at y 35, so
    // Label25 at y 39 lies 4 pixels below the top of the stack.
    QRect rect;
    // An empty string is compared and means that nothing may be shown; only nullptr skips the
    // check.
    const char* text;   // caption, field text or selected row's text; nullptr: not compared
    // A missing word is checked too: without "hidden" the control must not be hidden, and without
    // "readonly" a line edit must accept typing.
    const char* state;  // "", or words: hidden readonly disabled checked unchecked
};

// Each row becomes one run of everyControl(), which finds its control by name, so the order of
// rows here carries no meaning. The Tab order is tested separately in tabOrderOfEachPage().
// Captions are the raw text, with a literal ampersand still doubled as in "Reset && Quit".
const ControlRow kControls[] = {
    {-1, "FncLV(0)", "QLabel", {8, 5, 92, 20}, "Func / Serial", ""},
    {-1, "FncLV(1)", "QLabel", {112, 5, 55, 20}, "Folders", ""},
    {-1, "FncLV(2)", "QLabel", {382, 5, 45, 20}, "Other", ""},
    {-1, "FncLV(3)", "QLabel", {179, 5, 76, 20}, "Font/Char.", ""},
    {-1, "FncLV(4)", "QLabel", {263, 5, 36, 20}, "Web", ""},
    {-1, "FncLV(5)", "QLabel", {311, 5, 59, 20}, "Utilities", ""},
    {-1, "OK", "QPushButton", {387, 403, 80, 20}, "OK", ""},
    {-1, "PushButton2", "QPushButton", {292, 403, 80, 20}, "Cancel", ""},
    {-1, "ppp", "QStackedWidget", {0, 35, 480, 356}, nullptr, ""},
    {-1, "PushButton3", "QPushButton", {20, 403, 106, 20}, "Reset && Quit", "hidden"},
    {-1, "ChrVerPM", "QComboBox", {387, -153, 80, 20}, "v1.1", ""},
    {-1, "PythonEF", "QLineEdit", {22, -68, 448, 22}, "", "readonly"},
    {-1, "pythonBtn", "QPushButton", {388, -93, 80, 20}, "Select", ""},
    {-1, "pythonLV", "QLabel", {20, -94, 166, 20}, "python.exe folder", ""},
    {-1, "esptoolpyEF", "QLineEdit", {141, -120, 327, 22}, "/usr/local/bin/esptool.py", ""},
    {-1, "Label47", "QLabel", {20, -121, 117, 20}, "esptool.py path", ""},
    {-1, "Label10", "QLabel", {-37, -47, 445, 20}, "", ""},
    // Func / Serial
    {0, "Label25", "QLabel", {11, 39, 358, 20}, "User Commands", ""},
    {0, "Label2", "QLabel", {15, 62, 42, 20}, "User1:", ""},
    {0, "UserEF(0)", "QLineEdit", {69, 61, 394, 22}, "VIDEO0", ""},
    {0, "Label3", "QLabel", {15, 88, 42, 20}, "User2:", ""},
    {0, "UserEF(1)", "QLineEdit", {69, 87, 394, 22}, "VIDEO1", ""},
    {0, "Label4", "QLabel", {15, 114, 42, 20}, "User3:", ""},
    {0, "UserEF(2)", "QLineEdit", {69, 113, 394, 22}, "&h1E", ""},
    {0, "Label5", "QLabel", {15, 140, 42, 20}, "User4:", ""},
    {0, "UserEF(3)", "QLineEdit", {69, 139, 394, 22}, "&h1F", ""},
    {0, "Label6", "QLabel", {15, 166, 42, 20}, "User5:", ""},
    {0, "UserEF(4)", "QLineEdit", {69, 165, 394, 22}, "&h1B+&h14+NEW:+&hA+CLS+&hA", ""},
    {0, "Label53", "QLabel", {11, 195, 54, 20}, "Serial", ""},
    {0, "StaticText3", "QLabel", {69, 199, 93, 20}, "Bits/Parity/Stop: ", ""},
    {0, "BitsPM", "QComboBox", {170, 199, 55, 20}, "8", ""},
    {0, "ParityPM", "QComboBox", {234, 199, 60, 20}, "No", ""},
    {0, "StopPM", "QComboBox", {303, 199, 55, 20}, "1", ""},
    {0, "Label54", "QLabel", {76, 228, 220, 20}, "Initial line states when port opens:", ""},
    {0, "DtrCB", "QCheckBox", {79, 250, 200, 20}, "DTR (Data Terminal Ready)", "checked"},
    {0, "RtsCB", "QCheckBox", {275, 250, 200, 20}, "RTS (Request to Send)", "checked"},
    {0, "Label61", "QLabel", {11, 289, 172, 20}, "MixJuice/MicJack UDP", ""},
    {0, "Label62", "QLabel", {162, 291, 42, 20}, "IP:", ""},
    {0, "MjUdpRemoteIPEF", "QLineEdit", {209, 290, 100, 22}, "192.168.0.20", ""},
    {0, "Label63", "QLabel", {308, 291, 42, 20}, "Port:", ""},
    {0, "MjUdpRemotePortEF", "QLineEdit", {355, 290, 60, 22}, "20001", ""},
    // Folders
    {1, "Label8", "QLabel", {14, 50, 100, 20}, "Command List", ""},
    {1, "BasicEF(0)", "QLineEdit", {20, 76, 150, 22}, "", "readonly"},
    {1, "BasicBtn(0)", "QPushButton", {178, 76, 60, 20}, "Select", ""},
    {1, "BasicEF(3)", "QLineEdit", {250, 76, 150, 22}, "", "readonly"},
    {1, "BasicBtn(3)", "QPushButton", {408, 76, 60, 20}, "Select", ""},
    {1, "BasicEF(1)", "QLineEdit", {20, 106, 150, 22}, "", "readonly"},
    {1, "BasicBtn(1)", "QPushButton", {178, 106, 60, 20}, "Select", ""},
    {1, "BasicEF(4)", "QLineEdit", {250, 106, 150, 22}, "", "readonly"},
    {1, "BasicBtn(4)", "QPushButton", {408, 106, 60, 20}, "Select", ""},
    {1, "BasicEF(2)", "QLineEdit", {20, 136, 150, 22}, "", "readonly"},
    {1, "BasicBtn(2)", "QPushButton", {178, 136, 60, 20}, "Select", ""},
    {1, "BasicEF(5)", "QLineEdit", {250, 136, 150, 22}, "", "readonly"},
    {1, "BasicBtn(5)", "QPushButton", {408, 136, 60, 20}, "Select", ""},
    {1, "Label9", "QLabel", {14, 173, 100, 20}, "PIN Assign", ""},
    {1, "PinBtn", "QPushButton", {128, 174, 80, 20}, "Select", ""},
    {1, "PinEF", "QLineEdit", {16, 199, 448, 22}, "", "readonly"},
    {1, "Label27", "QLabel", {14, 224, 100, 20}, "Reference", ""},
    {1, "HtmlBtn", "QPushButton", {128, 225, 80, 20}, "Select", ""},
    {1, "HtmlEF", "QLineEdit", {16, 250, 448, 22}, "", "readonly"},
    {1, "Label28", "QLabel", {14, 275, 100, 20}, "Data", ""},
    {1, "DataBtn", "QPushButton", {128, 276, 80, 20}, "Select", ""},
    {1, "DataEF", "QLineEdit", {16, 301, 448, 22}, "", "readonly"},
    {1, "Label29", "QLabel", {14, 326, 100, 20}, "ROM List", ""},
    {1, "RomBtn", "QPushButton", {128, 327, 80, 20}, "Select", ""},
    {1, "RomEF", "QLineEdit", {16, 352, 448, 22}, "", "readonly"},
    // Other
    {2, "PCGExportPB", "QPushButton", {117, 98, 80, 20}, "Export", ""},
    {2, "Label1", "QLabel", {15, 98, 100, 19}, "From IchigoJam", ""},
    {2, "Label11", "QLabel", {15, 125, 100, 20}, "From File", ""},
    {2, "InportPCGPB", "QPushButton", {117, 126, 80, 20}, "Import", ""},
    {2, "CharCV", "Canvas", {264, 94, 128, 128}, nullptr, ""},
    {2, "ProgBar", "QProgressBar", {210, 100, 16, 16}, nullptr, "hidden"},
    {2, "WriteMemPCGPB", "QPushButton", {117, 191, 80, 20}, "Write", "hidden"},
    {2, "Label12", "QLabel", {15, 191, 100, 19}, "To IchigoJam", "hidden"},
    {2, "Label13", "QLabel", {63, 209, 52, 19}, "700-7FF", "hidden"},
    {2, "Label14", "QLabel", {295, 42, 100, 20}, "PCG: MIT License", ""},
    {2, "Label39", "QLabel", {15, 41, 340, 20}, "Programmable Character Generator", ""},
    {2, "Label40", "QLabel", {15, 231, 110, 20}, "Send Buffer", ""},
    {2, "Label41", "QLabel", {25, 250, 132, 19}, "Send data block size", ""},
    {2, "KeyBufferCB", "QComboBox", {164, 249, 52, 20}, "9", ""},
    {2, "Label44", "QLabel", {15, 281, 110, 20}, "Jump index ", ""},
    {2, "UseLabelCB", "QCheckBox", {105, 282, 319, 20}, "Use Label (Use Label:ON / Number: OFF)", "unchecked"},
    {2, "AsInitChrPB", "QPushButton", {117, 153, 80, 20}, "Save", ""},
    {2, "Label45", "QLabel", {15, 153, 100, 20}, "As init. data", ""},
    {2, "Label46", "QLabel", {23, 305, 110, 20}, ".BAS File:", ""},
    {2, "BASisTextCB", "QCheckBox", {105, 306, 365, 20},
     ".BAS File is Text (Checked) or Binary Memory type (Unchecked)", "unchecked"},
    {2, "DefaultPCGApplyPB", "QPushButton", {264, 67, 80, 20}, "Apply", ""},
    {2, "FontPCGPM", "QComboBox", {13, 67, 239, 20}, "Japanese ver 1.4 PCG", ""},
    // Font/Char.
    {3, "Label30", "QLabel", {10, 45, 61, 20}, "Font: ", ""},
    {3, "Label15", "QLabel", {78, 49, 323, 19}, "Select fonts for IchigoJam/Latte...", ""},
    {3, "Label58", "QLabel", {74, 69, 70, 20}, "Main OS: ", ""},
    {3, "MainOSPM", "QComboBox", {155, 70, 120, 20}, "IchigoJam", ""},
    {3, "Label55", "QLabel", {20, 97, 123, 20}, "IchigoJam: ", ""},
    {3, "FontPM(0)", "QComboBox", {155, 98, 200, 20}, "IchigoJam-per-Kesmit 1.4", ""},
    {3, "Label56", "QLabel", {20, 125, 123, 20}, "IchigoLatte: ", ""},
    {3, "FontPM(1)", "QComboBox", {155, 126, 200, 20}, "IchigoLatte-per-Kesmit", ""},
    {3, "Label57", "QLabel", {17, 153, 126, 20}, "IchigonQuest: ", ""},
    {3, "FontPM(2)", "QComboBox", {155, 154, 200, 20}, "IchigonQuest-per-Kesmit", ""},
    {3, "Label18", "QLabel", {10, 189, 79, 20}, "Size:", ""},
    {3, "Label19", "QLabel", {83, 192, 60, 20}, "Terminal", ""},
    {3, "FontSizePU(0)", "QComboBox", {154, 192, 60, 20}, "11", ""},
    {3, "Label22", "QLabel", {224, 192, 60, 20}, "Point", ""},
    {3, "Label20", "QLabel", {83, 224, 60, 20}, "Editor", ""},
    {3, "FontSizePU(1)", "QComboBox", {154, 224, 60, 20}, "12", ""},
    {3, "Label23", "QLabel", {224, 224, 38, 20}, "Point", ""},
    {3, "Label31", "QLabel", {280, 224, 63, 20}, "Bkg color", ""},
    {3, "BackColorPM", "QComboBox", {355, 224, 67, 20}, "White", ""},
    {3, "Label21", "QLabel", {83, 256, 60, 20}, "Print", ""},
    {3, "FontSizePU(2)", "QComboBox", {154, 256, 60, 20}, "9", ""},
    {3, "Label24", "QLabel", {224, 256, 60, 20}, "Point", ""},
    {3, "Label32", "QLabel", {10, 293, 116, 20}, "Syntax Color:", ""},
    {3, "UseSyntaxColorCB", "QCheckBox", {142, 294, 236, 20}, "Use Color (default)", "disabled unchecked"},
    {3, "PushButton7", "QPushButton", {17, 317, 65, 20}, "Reset", ""},
    {3, "SyntaxEF(0)", "QLineEdit", {120, 321, 80, 16}, "LINE", "readonly"},
    {3, "SyntaxEF(1)", "QLineEdit", {205, 321, 80, 16}, "NUM.", "readonly"},
    {3, "SyntaxEF(2)", "QLineEdit", {290, 321, 80, 16}, "BIN", "readonly"},
    {3, "SyntaxEF(3)", "QLineEdit", {375, 321, 80, 16}, "HEX", "readonly"},
    {3, "SyntaxEF(4)", "QLineEdit", {120, 342, 80, 16}, "STRING", "readonly"},
    {3, "SyntaxEF(5)", "QLineEdit", {205, 342, 80, 16}, "REM", "readonly"},
    {3, "SyntaxEF(6)", "QLineEdit", {290, 342, 80, 16}, "VAR.", "readonly"},
    {3, "SyntaxEF(7)", "QLineEdit", {375, 342, 80, 16}, "Array", "readonly"},
    {3, "SyntaxEF(8)", "QLineEdit", {120, 364, 80, 16}, "FOR", "readonly"},
    {3, "SyntaxEF(9)", "QLineEdit", {205, 364, 80, 16}, "IF", "readonly"},
    {3, "SyntaxEF(10)", "QLineEdit", {290, 364, 80, 16}, "JUMP", "readonly"},
    {3, "SyntaxEF(11)", "QLineEdit", {373, 364, 80, 16}, "Ope.", "readonly"},
    // Web
    {4, "Label50", "QLabel", {10, 40, 100, 20}, "Web Proxy", ""},
    {4, "Label52", "QLabel", {10, 62, 58, 20}, "Address: ", ""},
    {4, "ProxyAddressEF", "QLineEdit", {74, 62, 278, 22}, "", ""},
    {4, "Label51", "QLabel", {357, 62, 42, 20}, "Port: ", ""},
    {4, "ProxyPortEF", "QLineEdit", {405, 62, 57, 22}, "", ""},
    {4, "Label26", "QLabel", {10, 87, 100, 20}, "Link", ""},
    {4, "olb", "QTableWidget", {10, 109, 460, 129}, nullptr, ""},
    {4, "Label59", "QLabel", {10, 240, 220, 20}, "Download URL", ""},
    {4, "dlb", "QTableWidget", {10, 262, 460, 121}, nullptr, ""},
    // Utilities
    {5, "Label33", "QLabel", {14, 40, 100, 20}, "lpc21isp file", ""},
    {5, "lpc21ispBtn", "QPushButton", {128, 41, 80, 20}, "Select", ""},
    {5, "lpc21ispEF", "QLineEdit", {14, 66, 450, 22}, "", "readonly"},
    {5, "Label64", "QLabel", {14, 90, 110, 20}, "stm32flash file", ""},
    {5, "Stm32FlashBtn", "QPushButton", {128, 91, 80, 20}, "Select", ""},
    {5, "Stm32FlashEF", "QLineEdit", {14, 116, 450, 22}, "", "readonly"},
    {5, "Label60", "QLabel", {14, 140, 100, 20}, "esptool file", ""},
    {5, "esptoolBtn", "QPushButton", {128, 141, 80, 20}, "Select", ""},
    {5, "esptoolEF", "QLineEdit", {14, 166, 450, 22}, "", "readonly"},
    {5, "Label37", "QLabel", {14, 202, 150, 20}, "bin2poke settings", ""},
    {5, "Label38", "QLabel", {176, 203, 255, 20}, "(About IchigoJam_bin2poke...)", ""},
    {5, "Label34", "QLabel", {14, 224, 150, 20}, "bin2poke.py folder", ""},
    {5, "bin2pokeBtn", "QPushButton", {382, 225, 80, 20}, "Select", ""},
    {5, "bin2pokeEF", "QLineEdit", {16, 250, 448, 22}, "", "readonly"},
    {5, "Label35", "QLabel", {14, 275, 306, 20}, "bin folder containing arm-none-eabi-gcc", ""},
    {5, "armbinBtn", "QPushButton", {382, 276, 80, 20}, "Select", ""},
    {5, "armbinEF", "QLineEdit", {16, 301, 448, 22}, "", "readonly"},
    {5, "IchigoJamApLv", "QLabel", {14, 333, 110, 20}, "IchigoJam Ap:", ""},
    {5, "Label48", "QLabel", {130, 334, 61, 20}, "Keymap\uFF1A", ""},
    {5, "ijapkeymapPM", "QComboBox", {191, 334, 54, 20}, "jp", ""},
    {5, "Label49", "QLabel", {273, 334, 68, 20}, "Charmap\uFF1A", ""},
    {5, "ijapcharmapPM", "QComboBox", {344, 334, 114, 20}, "japanese", ""},
    {5, "ijapEF", "QLineEdit", {16, 359, 358, 22}, "", "readonly"},
    {5, "ijapBtn", "QPushButton", {382, 360, 80, 20}, "Select", ""},
};

// Gives the text that the text column of kControls is compared with, trying one widget family
// after another.
QString shownText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    // The abstract base covers push buttons and check boxes alike.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    if (auto* popup = qobject_cast<QComboBox*>(control))
        return popup->currentText();
    // Canvas, progress bar, tables and the stack have no single text to show; their rows hold
    // nullptr, so everyControl() does not ask for it.
    return QString();
}

// The controls the Tab key reaches, from OK round to OK, on the shown page.
QStringList tabOrder(PrefWin* window)
{
    // The focus chain is a ring through the widgets of the whole window, those on pages not shown
    // included. The walk therefore filters each widget: it must be visible within the window,
    // enabled, willing to take focus by Tab, and in this same window. isVisibleTo() is what drops
    // the other pages.
    QStringList names;
    QWidget* widget = window->OK();
    do {
        // As the Tab key goes: a widget whose focus goes to another (an
        // editable popup's field) is passed by.
        if (widget->isVisibleTo(window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && widget->window() == window && !widget->focusProxy())
            names.append(widget->objectName());
        // Advances before the test in the loop condition: the walk starts at OK, so checking first
        // would end it at once. It stops when the ring comes back to OK, which is thus listed
        // once, in first place.
        widget = widget->nextInFocusChain();
    } while (widget != window->OK());
    return names;
}

// Converts a control's position to window coordinates by adding up the offsets of its parents,
// whatever its depth. A control 4 pixels down in the stack, itself at y 35, gives y 39, which is
// how kControls states it.
QRect inWindow(QWidget* control, PrefWin* window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace

// Checks the window through PrefWin::instance() against the tables above. The tests share one
// preferences object, made once in initTestCase(), while cleanup() removes the window after each
// test so that none inherits the state of controls from the one before.
class TestPrefWinLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Comes before the preferences object is made, so that it is built with the clean paths
        // already in place.
        TestEnvironment::UseCleanStandardPaths();
        // A fixed font list keeps the expected popups independent of the machine. The three
        // per-Kesmit names are those the rows FontPM(0) to FontPM(2) expect to find selected.
        InstalledFonts::SetSource([] {
            return QStringList{"DejaVu Sans", "IchigoJam-per-Kesmit 1.4", "IchigoLatte-per-Kesmit",
                               "IchigonQuest-per-Kesmit"};
        });
        // Lives for the whole run, so a change a test makes to it reaches the following tests
        // unless it is undone. cleanup() puts back only mLastPrefPannel; a test that alters
        // another field has to restore it itself.
        AppModule::gPref = new PreferClass();
        // The tools this machine may have installed are no defaults here.
        AppModule::gPref->mlpc21ispFile.clear();
        // The table expects the read-only path fields of the Utilities page to be empty, which a
        // tool found on this machine would upset.
        AppModule::gPref->mStm32FlashFile.clear();
        AppModule::gPref->mEspToolCk.clear();
        AppModule::gPref->mBin2PokeFolder.clear();
        // theWindow() relies on this when it asks WindowDirectory for the PreferenceWindow and
        // expects the PrefWin instance back.
        PrefWin::Register();
    }

    // Qt Test runs this after every test function and after every data row, also when a check
    // failed half way. A test may therefore leave its window open.
    void cleanup()
    {
        // Windows are gathered first and deleted afterwards. The guarded pointers turn null should
        // deleting one window take another with it, and deleting null does nothing.
        QList<QPointer<PrefWin>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Other top-level widgets, such as an open popup, are left alone.
            if (auto* window = qobject_cast<PrefWin*>(widget))
                windows.append(window);
        }
        qDeleteAll(windows);
        // Some tests end with another page remembered:
        // theFirstOpeningShowsFuncSerialThenThePageLastChosen() leaves 4 and
        // needSettingShowsTheUtilitiesPage() leaves 1. Without the reset, a later test that
        // expects page 0 at opening would depend on the order of the tests.
        AppModule::gPref->mLastPrefPannel = 0;
    }

    void theWindow()
    {
        PrefWin* window = PrefWin::instance();
        QCOMPARE(window->windowTitle(), QString("Preferences"));
        QCOMPARE(window->size(), PrefWin::kContentSize);
        // Equal minimum and maximum mean that the user cannot resize the window, which the fixed
        // rectangles in kControls depend on.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        // In a Qt dialog the Enter key can press a default or autoDefault button. With both off,
        // Enter typed in a field does not press OK that way.
        QVERIFY(!window->OK()->isDefault() && !window->OK()->autoDefault());
        QCOMPARE(window->ppp()->count(), 6);
        // The cast to the interface makes both sides the same pointer type, and adjusts the
        // address if the interface is not the first base class.
        QCOMPARE(WindowDirectory::Get<PreferenceWindow>().get(), static_cast<PreferenceWindow*>(window));
        // findChild() searches at every depth, so these two names must not turn up on any page
        // either.
        QVERIFY(!window->findChild<QWidget*>("sudopwd"));
        QVERIFY(!window->findChild<QWidget*>("Label43"));
    }

    void everyControl_data()
    {
        // Only the index travels through the test data: int is a type Qt Test can fetch as it is,
        // while ControlRow would have to be registered first.
        QTest::addColumn<int>("index");
        // The control's name is the row tag, so a failure names the control and a single one can
        // be run from the command line.
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }
    void everyControl()
    {
        QFETCH(int, index);
        const ControlRow& row = kControls[index];
        PrefWin* window = PrefWin::instance();
        // Shown before anything is measured, since the table describes the window as it stands
        // after opening.
        window->show();
        QWidget* control = window->findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY(control);
        QCOMPARE(control->metaObject()->className(), row.kind);
        QCOMPARE(inWindow(control, window), row.rect);
        // Controls of a page may be nested in it, so being an ancestor is enough here. For the
        // window's own controls the parent must be the window itself, which also proves that they
        // are not on a page.
        if (row.page >= 0)
            QVERIFY(window->ppp()->widget(row.page)->isAncestorOf(control));
        else
            QCOMPARE(control->parentWidget(), static_cast<QWidget*>(window));
        if (row.text)
            QCOMPARE(shownText(control), QString::fromUtf8(row.text));
        const QString state = QString::fromLatin1(row.state);
        // isHidden() reports the control's own flag, not whether it can be seen. Label8 on page 1
        // therefore counts as not hidden although page 0 is in front, and the table needs no word
        // for it.
        QCOMPARE(control->isHidden(), state.contains("hidden"));
        // Unlike isHidden(), this takes the parents into account: a disabled page would make every
        // control on it fail here.
        QCOMPARE(!control->isEnabled(), state.contains("disabled"));
        if (auto* field = qobject_cast<QLineEdit*>(control))
            QCOMPARE(field->isReadOnly(), state.contains("readonly"));
        // "unchecked" contains "checked", so a plain search would be wrong. The word must start
        // the state or follow a space: "checked" gives true, while "disabled unchecked" has
        // neither a leading "checked" nor " checked" and gives false.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            QCOMPARE(box->isChecked(), state.contains(" checked") || state.startsWith("checked"));
    }

    void theParkedControlsLieAboveTheWindowAndTakeNoFocus()
    {
        PrefWin* window = PrefWin::instance();
        for (const char* name : {"ChrVerPM", "PythonEF", "pythonBtn", "pythonLV", "esptoolpyEF", "Label47", "Label10"}) {
            QWidget* control = window->findChild<QWidget*>(name);
            // The bottom edge, which QRect counts as top + height - 1, must be above the window's
            // first pixel row. Label10 comes nearest: -47 + 20 - 1 = -28.
            QVERIFY2(control->geometry().bottom() < 0, name);
            // These controls are not hidden, so Tab would still reach them and the focus would
            // vanish from view; only the focus policy keeps them out.
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        }
    }

    void theListsRowsAndColumns()
    {
        PrefWin* window = PrefWin::instance();
        QTableWidget* olb = window->olb();
        QCOMPARE(olb->rowCount(), 20);
        QCOMPARE(olb->columnCount(), 3);
        QCOMPARE(olb->horizontalHeaderItem(1)->text(), QString("Site Name"));
        QCOMPARE(olb->columnWidth(0), 30);
        // Column 0 holds the row number, counted from 1, so row index 19 reads 20.
        QCOMPARE(olb->item(0, 0)->text(), QString("1"));
        QCOMPARE(olb->item(19, 0)->text(), QString("20"));
        QVERIFY(olb->item(0, 0)->textAlignment() & Qt::AlignRight);
        // The number is fixed, while the site name beside it can be edited.
        QVERIFY(!(olb->item(3, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(olb->item(3, 1)->flags() & Qt::ItemIsEditable);
        // The last row must open with no site name.
        QVERIFY(olb->item(19, 1)->text().isEmpty());
        QTableWidget* dlb = window->dlb();
        QCOMPARE(dlb->rowCount(), 20);
        QCOMPARE(dlb->columnCount(), 4);
        QCOMPARE(dlb->horizontalHeaderItem(3)->text(), QString("FTP (Password)"));
        // With the default preferences the first row is filled and the fourth is empty.
        QVERIFY(!dlb->item(0, 0)->text().isEmpty());
        QVERIFY(dlb->item(3, 0)->text().isEmpty());
        // Unlike the list above, this one has no number column: column 0 must be editable as well.
        for (int column = 0; column < 4; ++column)
            QVERIFY(dlb->item(5, column)->flags() & Qt::ItemIsEditable);
        // With alternating colours on, Qt paints the first row in Base and the next in
        // AlternateBase, so the stripes start with the tinted one.
        QCOMPARE(olb->palette().color(QPalette::Base), QColor(0xF1F5FE));
        QCOMPARE(olb->palette().color(QPalette::AlternateBase), QColor(Qt::white));
        QVERIFY(olb->alternatingRowColors() && dlb->alternatingRowColors());
    }

    void theListsShowSixteenPixelRows()
    {
        PrefWin* window = PrefWin::instance();
        window->show();
        // Waits until the window is really on screen, because the viewport size and the cell
        // rectangles read below are settled only once it is laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Both lists are on page 4, and isVisible() is false for a widget on a page that is not in
        // front.
        window->ppp()->setCurrentIndex(4);
        for (QTableWidget* list : {window->olb(), window->dlb()}) {
            QVERIFY(list->isVisible());
            const QRect viewport = list->viewport()->rect();
            // As many whole rows in view as 16 pixels a row give.
            const int fitting = viewport.height() / 16;
            for (int row = 0; row < fitting; ++row) {
                const QRect cell = list->visualRect(list->model()->index(row, 1));
                QCOMPARE(list->rowHeight(row), 16);
                // The cell must lie wholly inside the viewport, so a taller row or a list opened
                // scrolled down fails. The message joins list name and row, as in "olb0".
                QVERIFY2(viewport.contains(cell), qPrintable(list->objectName() + QString::number(row)));
            }
        }
    }

    void tabOrderOfEachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        // Every expected order begins with these two, because tabOrder() starts at OK and the
        // second button follows it on each page. PushButton3 is missing since it is hidden.
        const QStringList frame{"OK", "PushButton2"};
        // The order is not the one seen on screen: the user commands are reached from the last up
        // to the first, and RtsCB comes after the popups although it stands beside DtrCB.
        QTest::newRow("Func / Serial")
            << 0 << frame + QStringList{"UserEF(4)", "UserEF(3)", "UserEF(2)", "UserEF(1)", "UserEF(0)", "DtrCB",
                                        "StopPM", "ParityPM", "BitsPM", "RtsCB", "MjUdpRemoteIPEF", "MjUdpRemotePortEF"};
        // Read-only fields belong in the list, since they still take the focus.
        QTest::newRow("Folders")
            << 1 << frame + QStringList{"PinBtn",      "PinEF",       "BasicBtn(0)", "BasicEF(0)", "HtmlBtn",
                                        "DataBtn",     "DataEF",      "HtmlEF",      "RomBtn",     "RomEF",
                                        "BasicEF(1)",  "BasicBtn(1)", "BasicEF(2)",  "BasicBtn(2)", "BasicBtn(3)",
                                        "BasicEF(3)",  "BasicEF(4)",  "BasicBtn(4)", "BasicEF(5)", "BasicBtn(5)"};
        // WriteMemPCGPB has no place here because it is hidden.
        QTest::newRow("Other") << 2 << frame + QStringList{"PCGExportPB", "InportPCGPB", "KeyBufferCB", "UseLabelCB",
                                                           "AsInitChrPB", "BASisTextCB", "DefaultPCGApplyPB",
                                                           "FontPCGPM"};
        // UseSyntaxColorCB is left out because it starts disabled; enabling it by default would
        // change this order as well as its row in kControls.
        QTest::newRow("Font/Char.")
            << 3 << frame + QStringList{"FontSizePU(1)", "FontSizePU(0)", "FontSizePU(2)", "FontPM(0)", "BackColorPM",
                                        "SyntaxEF(5)",   "SyntaxEF(4)",   "SyntaxEF(0)",   "SyntaxEF(1)", "SyntaxEF(6)",
                                        "SyntaxEF(8)",   "SyntaxEF(9)",   "SyntaxEF(10)",  "SyntaxEF(11)", "SyntaxEF(7)",
                                        "SyntaxEF(2)",   "SyntaxEF(3)",   "PushButton7",   "MainOSPM",  "FontPM(1)",
                                        "FontPM(2)"};
        QTest::newRow("Web") << 4 << frame + QStringList{"olb", "ProxyAddressEF", "ProxyPortEF", "dlb"};
        QTest::newRow("Utilities")
            << 5 << frame + QStringList{"lpc21ispBtn", "lpc21ispEF", "bin2pokeBtn", "bin2pokeEF", "armbinBtn",
                                        "armbinEF", "ijapEF", "ijapBtn", "ijapcharmapPM", "ijapkeymapPM",
                                        "esptoolBtn", "esptoolEF", "Stm32FlashBtn", "Stm32FlashEF"};
    }
    void tabOrderOfEachPage()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        PrefWin* window = PrefWin::instance();
        window->show();
        // Turns the stack directly, without a press on a label, since only the visible page
        // matters to tabOrder().
        window->ppp()->setCurrentIndex(page);
        // Joined into one string so that a failure prints both orders whole instead of the first
        // differing entry. No object name contains a space, so the join stays unambiguous.
        QCOMPARE(tabOrder(window).join(' '), order.join(' '));
    }

    void theFirstOpeningShowsFuncSerialThenThePageLastChosen()
    {
        PrefWin* window = PrefWin::instance();
        window->show();
        QCOMPARE(window->ppp()->currentIndex(), 0);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(window->FncLV(i)->palette().color(QPalette::WindowText),
                     QColor(i == 0 ? PrefWin::kChosenTabColour : PrefWin::kTabColour));
        // Only a press is sent, with no release: the page has to change as soon as the button goes
        // down.
        QTest::mousePress(window->FncLV(4), Qt::LeftButton);
        QCOMPARE(window->ppp()->currentIndex(), 4);
        // The page is remembered at the moment of the press, before the window closes. That is why
        // leaving through Cancel below does not lose it.
        QCOMPARE(AppModule::gPref->mLastPrefPannel, 4);
        QCOMPARE(window->FncLV(4)->palette().color(QPalette::WindowText), QColor(PrefWin::kChosenTabColour));
        QCOMPARE(window->FncLV(0)->palette().color(QPalette::WindowText), QColor(PrefWin::kTabColour));
        QTest::mouseClick(window->PushButton2(), Qt::LeftButton);
        // Deletion of the closed window is posted as an event, and no event loop runs here to
        // handle it. Sending it by hand makes sure that the next instance() call cannot meet the
        // old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrefWin* again = PrefWin::instance();
        QCOMPARE(again->ppp()->currentIndex(), 4);
        QCOMPARE(again->FncLV(4)->palette().color(QPalette::WindowText), QColor(PrefWin::kChosenTabColour));
    }

    void selectTabOutsideThePagesLeavesEveryLabelBlack()
    {
        PrefWin* window = PrefWin::instance();
        // The pages run from 0 to 5, so 9 matches no label. The label chosen until now must lose
        // its colour too, leaving none marked.
        window->SelectTab(9);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(window->FncLV(i)->palette().color(QPalette::WindowText), QColor(PrefWin::kTabColour));
    }

    void hoveringUnderlinesALabel()
    {
        PrefWin* window = PrefWin::instance();
        QLabel* label = window->FncLV(2);
        // The events are sent straight to the label, so the test does not depend on where the real
        // mouse pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(label, &enter);
        QVERIFY(label->font().underline());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        QVERIFY(!label->font().underline());
        // Hovering alone must not turn the page; that takes a press.
        QCOMPARE(window->ppp()->currentIndex(), 0);
    }

    // NeedSetting shows its page; the remembered page and its label stay.
    void needSettingShowsTheUtilitiesPage()
    {
        AppModule::gPref->mLastPrefPannel = 1;
        PrefWin* window = PrefWin::instance();
        // Stays -1 if the timer callback did not run before NeedSetting() returned, and the
        // comparison with 5 then fails.
        int shownPage = -1;
        QColor label1;
        // Queued before the call because NeedSetting() is expected to return only after the window
        // is closed. The callback runs in the event loop inside that call, reads the state while
        // the window is open, and then closes it. The locals it captures by reference are still
        // alive then.
        QTimer::singleShot(0, window, [&] {
            shownPage = window->ppp()->currentIndex();
            label1 = window->FncLV(1)->palette().color(QPalette::WindowText);
            window->PushButton2()->click();
        });
        window->NeedSetting(PreferenceWindow::kUtilitiesPage);
        QCOMPARE(shownPage, 5);
        // Page 5 was in front, yet the label of page 1 carried the chosen colour: the label
        // follows the remembered page and not the one shown.
        QCOMPARE(label1, QColor(PrefWin::kChosenTabColour));
        QCOMPARE(AppModule::gPref->mLastPrefPannel, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window opened afresh goes back to the remembered page 1, so the visit to page 5 left
        // no trace.
        QCOMPARE(PrefWin::instance()->ppp()->currentIndex(), 1);
    }

    void closingEndsTheWindow()
    {
        // The guarded pointer becomes null when the object is destroyed, which is how the last
        // check tells a deleted window from one merely hidden.
        QPointer<PrefWin> window = PrefWin::instance();
        window->OK()->click();
        // The click only schedules the deletion, so the window would still exist without this
        // line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    void thePreferencesFolderButtonShowsTheFolder()
    {
        // Has to exist before the action runs, as it records the message that the action shows.
        RecordingMessageService rec;
        // Called directly because the button is hidden, as its row in kControls says.
        PrefWin::instance()->PushButton3_Action();
        QCOMPARE(rec.messages.size(), 1);
        // The folder is expected with the separators of the platform, so the comparison converts
        // it in the same way.
        QCOMPARE(rec.messages[0].message, QDir::toNativeSeparators(PreferClass::PreferFolder()));
    }
};

HALVICK_TEST_MAIN(TestPrefWinLayout)
#include "tst_prefwinlayout.moc"
