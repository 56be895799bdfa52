// The preferences window's frame, the controls parked above it and its first
// three pages, as the layout places them.

#include "prefwin/prefwin.h"

#include "controls/canvas.h"
#include "prefs/builtincharsets.h"
#include "prefwin/prefwinbuild.h"
#include "services/localize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

using namespace PrefWinBuild;

namespace {

// Both ends are included: numbers(5, 8) gives four rows, with "8" in row 3. If last is below first
// the list is empty.
QStringList numbers(int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n)
        rows.append(QString::number(n));
    return rows;
}

Look rightAligned()
{
    Look look;
    look.right = true;
    return look;
}

} // namespace

void PrefWin::createFrame()
{
    // The entries are in page order, not in the order seen on screen: index 2, "Other", sits at
    // 382, to the right of "Utilities" at 311. Event_Open uses one number for both the tab and the
    // stacked page, so an entry moved here must move with its page.
    const struct {
        const char* caption;
        int left, width;
    } tabs[PrefPages::kCount] = {{"Func / Serial", 8, 92}, {"Folders", 112, 55}, {"Other", 382, 45},
                                 {"Font/Char.", 179, 76},  {"Web", 263, 36},    {"Utilities", 311, 59}};
    Look tabLook;
    tabLook.size = 0;
    tabLook.bold = true;
    for (int i = 0; i < PrefPages::kCount; ++i) {
        mFncLV[size_t(i)] = Label(this, QStringLiteral("FncLV(%1)").arg(i), QString::fromLatin1(tabs[i].caption),
                                  {tabs[i].left, 5, tabs[i].width, 20}, tabLook);
        // A QLabel has no click signal, so the window watches the events of its tab labels itself.
        mFncLV[size_t(i)]->installEventFilter(this);
    }
    mOK = Button(this, QStringLiteral("OK"), QStringLiteral("OK"), {387, 403, 80, 20});
    mPushButton2 = Button(this, QStringLiteral("PushButton2"), Localize::kCancel(), {292, 403, 80, 20});
    mppp = new QStackedWidget(this);
    mppp->setObjectName(QStringLiteral("ppp"));
    // The panel spans 35 to 391 in the window, just above the buttons at 403. It starts at
    // kPageTop because Place subtracts that same offset for everything on the pages; the two have
    // to change together.
    mppp->setGeometry(0, kPageTop, 480, 356);
    mppp->setFocusPolicy(Qt::NoFocus);
    // All pages are added before any is filled, because the calls below fetch them by index and
    // widget() returns null for an index that is not there yet.
    for (int i = 0; i < PrefPages::kCount; ++i) {
        auto* page = new QWidget(mppp);
        page->setObjectName(QStringLiteral("ppp page %1").arg(i));
        mppp->addWidget(page);
    }
    mPushButton3 = Button(this, QStringLiteral("PushButton3"), Localize::kResetQuit(), {20, 403, 106, 20});
    mPushButton3->hide();
    createParkedControls();
    createFuncSerialPage(mppp->widget(PrefPages::kFuncSerial));
    createFoldersPage(mppp->widget(PrefPages::kFolders));
    createOtherPage(mppp->widget(PrefPages::kOther));
    createFontCharPage(mppp->widget(PrefPages::kFontChar));
    createWebPage(mppp->widget(PrefPages::kWeb));
    createUtilitiesPage(mppp->widget(PrefPages::kUtilities));
    // Comes last, when the page builders have set the members for their controls.
    createFocusOrder();
}

// Above the window, where nobody sees them: they take no focus either.
void PrefWin::createParkedControls()
{
    // The parent is the window itself, so Place does not shift these rectangles. Label10 reaches
    // lowest, to -47 + 20 = -27, so the whole group stays above the visible area.
    mChrVerPM = Popup(this, QStringLiteral("ChrVerPM"), {QStringLiteral("v1.1"), QStringLiteral("v1.2")}, 0,
                      {387, -153, 80, 20});
    mPythonEF = Field(this, QStringLiteral("PythonEF"), {22, -68, 448, 22}, true);
    mpythonBtn = Button(this, QStringLiteral("pythonBtn"), Localize::kSelect(), {388, -93, 80, 20});
    Look pythonLook;
    pythonLook.size = 12;
    pythonLook.bold = true;
    auto* pythonLV = Label(this, QStringLiteral("pythonLV"), QStringLiteral("python.exe folder"), {20, -94, 166, 20},
                           pythonLook);
    mesptoolpyEF = Field(this, QStringLiteral("esptoolpyEF"), {141, -120, 327, 22}, false);
    // A starting text only: Event_Open replaces it with the path from mWork.
    mesptoolpyEF->setText(QStringLiteral("/usr/local/bin/esptool.py"));
    Label(this, QStringLiteral("Label47"), QStringLiteral("esptool.py path"), {20, -121, 117, 20},
          Heading(14, 0x996633));
    Label(this, QStringLiteral("Label10"), Localize::kCustomCom(), {-37, -47, 445, 20});
    // Lying outside the visible area does not take a widget out of the Tab order, as hiding would,
    // so the focus policy is cleared by hand. The two labels missing from the list need nothing,
    // since a QLabel takes no focus by default.
    for (QWidget* parked : std::initializer_list<QWidget*>{mChrVerPM, mPythonEF, mpythonBtn, pythonLV, mesptoolpyEF})
        parked->setFocusPolicy(Qt::NoFocus);
}

void PrefWin::createFuncSerialPage(QWidget* page)
{
    Label(page, QStringLiteral("Label25"), Localize::kUserCommand(), {11, 39, 358, 20}, Heading(14, 0x7F007F));
    for (int i = 0; i < int(mUserEF.size()); ++i) {
        // Rows are 26 pixels apart, so the first fields start at 61 and 87. Five rows end at 187,
        // above the serial heading at 195; a sixth would start at 191 and run into it. The label
        // names count from Label2, the captions from User1.
        const int top = 61 + 26 * i;
        Label(page, QStringLiteral("Label%1").arg(i + 2), QStringLiteral("User%1:").arg(i + 1), {15, top + 1, 42, 20},
              rightAligned());
        mUserEF[size_t(i)] = Field(page, QStringLiteral("UserEF(%1)").arg(i), {69, top, 394, 22}, false);
    }
    Label(page, QStringLiteral("Label53"), Localize::kSerial(), {11, 195, 54, 20}, Heading(14, 0x408000));
    Look captionLook = rightAligned();
    captionLook.size = 10;
    captionLook.bold = true;
    Label(page, QStringLiteral("StaticText3"), QStringLiteral("Bits/Parity/Stop: "), {69, 199, 93, 20}, captionLook);
    // Row 3 of 5 to 8 is "8". Event_Open sets the serial popups by row number, so the order of
    // their entries is part of what the stored values mean.
    mBitsPM = Popup(page, QStringLiteral("BitsPM"), numbers(5, 8), 3, {170, 199, 55, 20}, 10);
    mParityPM = Popup(page, QStringLiteral("ParityPM"), {QStringLiteral("No"), QStringLiteral("Odd"), QStringLiteral("Even")},
                      0, {234, 199, 60, 20}, 10);
    mStopPM = Popup(page, QStringLiteral("StopPM"), {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")}, 0,
                    {303, 199, 55, 20}, 10);
    Look statesLook;
    statesLook.bold = true;
    Label(page, QStringLiteral("Label54"), QStringLiteral("Initial line states when port opens:"), {76, 228, 220, 20},
          statesLook);
    mDtrCB = Check(page, QStringLiteral("DtrCB"), QStringLiteral("DTR (Data Terminal Ready)"), {79, 250, 200, 20}, true);
    mRtsCB = Check(page, QStringLiteral("RtsCB"), QStringLiteral("RTS (Request to Send)"), {275, 250, 200, 20}, true);
    Label(page, QStringLiteral("Label61"), QStringLiteral("MixJuice/MicJack UDP"), {11, 289, 172, 20},
          Heading(14, 0x0F7FFE));
    Label(page, QStringLiteral("Label62"), QStringLiteral("IP:"), {162, 291, 42, 20}, rightAligned());
    mMjUdpRemoteIPEF = Field(page, QStringLiteral("MjUdpRemoteIPEF"), {209, 290, 100, 22}, false);
    // The address here and the port below are starting texts, which Event_Open overwrites with the
    // values in mWork.
    mMjUdpRemoteIPEF->setText(QStringLiteral("192.168.0.20"));
    Label(page, QStringLiteral("Label63"), QStringLiteral("Port:"), {308, 291, 42, 20}, rightAligned());
    mMjUdpRemotePortEF = Field(page, QStringLiteral("MjUdpRemotePortEF"), {355, 290, 60, 22}, false);
    mMjUdpRemotePortEF->setText(QStringLiteral("20001"));
}

void PrefWin::createFoldersPage(QWidget* page)
{
    // A heading in black keeps the palette's own text colour, because Label sets a colour only
    // when it is not black.
    Look headingLook = Heading(12, 0x000000);
    Label(page, QStringLiteral("Label8"), Localize::kCommandList(), {14, 50, 100, 20}, headingLook);
    for (int i = 0; i < int(mBasicEF.size()); ++i) {
        // Two columns of three, filled downwards: index 4 gets left 250 and top 76 + 30 = 106.
        // There is room for six, since index 6 would land exactly on index 3.
        const int left = i < 3 ? 20 : 250;
        const int top = 76 + 30 * (i % 3);
        // Read-only, so a path gets in through the Select button, whose action updates mWork along
        // with the text; typed text would change the field alone.
        mBasicEF[size_t(i)] = Field(page, QStringLiteral("BasicEF(%1)").arg(i), {left, top, 150, 22}, true);
        mBasicBtn[size_t(i)] =
            Button(page, QStringLiteral("BasicBtn(%1)").arg(i), Localize::kSelect(), {left + 158, top, 60, 20});
    }
    // The last two columns hold the addresses of the window's members, so that the loop can store
    // each new control where the actions and Event_Open look for it.
    const struct {
        const char* label;
        QString caption;
        const char* button;
        const char* field;
        QPushButton** buttonMember;
        QLineEdit** fieldMember;
    } rows[] = {{"Label9", Localize::kPINAssign(), "PinBtn", "PinEF", &mPinBtn, &mPinEF},
                {"Label27", Localize::kReference(), "HtmlBtn", "HtmlEF", &mHtmlBtn, &mHtmlEF},
                {"Label28", Localize::kData(), "DataBtn", "DataEF", &mDataBtn, &mDataEF},
                {"Label29", Localize::kEEPROM(), "RomBtn", "RomEF", &mRomBtn, &mRomEF}};
    // The bound must match the number of table entries. Tops run 173, 224, 275 and 326, and the
    // last field ends at 326 + 26 + 22 = 374, still inside the panel, which ends at 391.
    for (int i = 0; i < 4; ++i) {
        const int top = 173 + 51 * i;
        Label(page, QString::fromLatin1(rows[i].label), rows[i].caption, {14, top, 100, 20}, headingLook);
        *rows[i].buttonMember =
            Button(page, QString::fromLatin1(rows[i].button), Localize::kSelect(), {128, top + 1, 80, 20});
        *rows[i].fieldMember = Field(page, QString::fromLatin1(rows[i].field), {16, top + 26, 448, 22}, true);
    }
}

void PrefWin::createOtherPage(QWidget* page)
{
    mPCGExportPB = Button(page, QStringLiteral("PCGExportPB"), Localize::kExport(), {117, 98, 80, 20});
    Label(page, QStringLiteral("Label1"), Localize::kFromIchigoJam(), {15, 98, 100, 19});
    Label(page, QStringLiteral("Label11"), Localize::kFromFile(), {15, 125, 100, 20});
    mInportPCGPB = Button(page, QStringLiteral("InportPCGPB"), Localize::kImport(), {117, 126, 80, 20});
    mCharCV = new Canvas(page);
    mCharCV->setObjectName(QStringLiteral("CharCV"));
    mCharCV->setFocusPolicy(Qt::NoFocus);
    // The canvas and the progress bar do not come from a builder, so they need their own call to
    // Place to turn window coordinates into page coordinates.
    Place(mCharCV, {264, 94, 128, 128});
    mProgBar = new QProgressBar(page);
    mProgBar->setObjectName(QStringLiteral("ProgBar"));
    // An empty range makes Qt show a busy indicator without a percentage. The bar stays hidden
    // until FollowExport finds a running export.
    mProgBar->setRange(0, 0);
    mProgBar->setTextVisible(false);
    Place(mProgBar, {210, 100, 16, 16});
    mProgBar->hide();
    auto* writeMem = Button(page, QStringLiteral("WriteMemPCGPB"), Localize::kWrite(), {117, 191, 80, 20});
    auto* toBoard = Label(page, QStringLiteral("Label12"), Localize::kToIchigoJam(), {15, 191, 100, 19});
    auto* range = Label(page, QStringLiteral("Label13"), QStringLiteral("700-7FF"), {63, 209, 52, 19});
    // These three are created and hidden at once. No member keeps them; the page owns them and
    // deletes them with itself.
    for (QWidget* never : std::initializer_list<QWidget*>{writeMem, toBoard, range})
        never->hide();
    Label(page, QStringLiteral("Label14"), QStringLiteral("PCG: MIT License"), {295, 42, 100, 20});
    Label(page, QStringLiteral("Label39"), QStringLiteral("Programmable Character Generator"), {15, 41, 340, 20},
          Heading(14, 0x996633));
    Label(page, QStringLiteral("Label40"), QStringLiteral("Send Buffer"), {15, 231, 110, 20}, Heading(14, 0xFF00FF));
    Label(page, QStringLiteral("Label41"), QStringLiteral("Send data block size"), {25, 250, 132, 19}, rightAligned());
    // Row 8 of 1 to 30 is "9", shown until Event_Open puts in the stored size.
    mKeyBufferCB = Popup(page, QStringLiteral("KeyBufferCB"), numbers(1, 30), 8, {164, 249, 52, 20});
    // Has to come before setCompleter, which works on the line edit that this call creates.
    // Without the completer typed digits are not completed to a longer number, and NoInsert keeps
    // Enter from adding them to the list.
    mKeyBufferCB->setEditable(true);
    mKeyBufferCB->setCompleter(nullptr);
    mKeyBufferCB->setInsertPolicy(QComboBox::NoInsert);
    Label(page, QStringLiteral("Label44"), QStringLiteral("Jump index "), {15, 281, 110, 20}, Heading(14, 0xFF7F00));
    mUseLabelCB = Check(page, QStringLiteral("UseLabelCB"), QStringLiteral("Use Label (Use Label:ON / Number: OFF)"),
                        {105, 282, 319, 20}, false);
    mAsInitChrPB = Button(page, QStringLiteral("AsInitChrPB"), Localize::kSave(), {117, 153, 80, 20});
    Label(page, QStringLiteral("Label45"), Localize::kAsInitialData(), {15, 153, 100, 20});
    Label(page, QStringLiteral("Label46"), QStringLiteral(".BAS File:"), {23, 305, 110, 20}, Heading(14, 0x7F007F));
    mBASisTextCB = Check(page, QStringLiteral("BASisTextCB"),
                         QStringLiteral(".BAS File is Text (Checked) or Binary Memory type (Unchecked)"),
                         {105, 306, 365, 20}, false);
    mDefaultPCGApplyPB = Button(page, QStringLiteral("DefaultPCGApplyPB"), Localize::kApply(), {264, 67, 80, 20});
    QStringList sets;
    // Sets with an empty popup name get no row. DefaultPCGApplyPB_Action passes on the popup's
    // row, which therefore counts the named sets only.
    for (int set = 0; set < BuiltinCharsets::kCount; ++set) {
        if (const QString name = BuiltinCharsets::PopupName(set); !name.isEmpty())
            sets.append(name);
    }
    mFontPCGPM = Popup(page, QStringLiteral("FontPCGPM"), sets, 0, {13, 67, 239, 20});
}
