// The preferences window's last three pages, as the layout places them, and
// the order in which the Tab key goes through the window.

#include "prefwin/prefwin.h"

#include "prefwin/passworddelegate.h"
#include "prefwin/prefsyntaxcolours.h"
#include "prefwin/prefwinbuild.h"
#include "services/localize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

using namespace PrefWinBuild;

namespace {

// Rows of the lists: 16 pixels, even rows tinted, odd rows white.
constexpr int kListRowHeight = 16;
// Written without an alpha byte: QColor built from a QRgb ignores alpha, so the tint still comes
// out opaque.
constexpr QRgb kEvenRows = 0xF1F5FE;

// For captions that stand left of their control: the text ends at the label's right edge, so
// captions of different lengths line up. "Address: " on the web page ends at x = 68 and its field
// starts at 74.
Look rightAligned(int size = kTextSize)
{
    Look look;
    look.size = size;
    look.right = true;
    return look;
}

// Sets size and weight only; colour and alignment keep the defaults of Look, unlike Heading(),
// which is given a colour at each call.
Look boldLook(int size)
{
    Look look;
    look.size = size;
    look.bold = true;
    return look;
}

// Builds an empty table whose parent is the page, so Qt deletes it with the page. Column widths
// are left to the caller, who works them out from the width the list has once it is placed.
QTableWidget* List(QWidget* page, const QString& name, const QStringList& headings, const QRect& rect)
{
    auto* list = new QTableWidget(page);
    list->setObjectName(name);
    QFont font = list->font();
    font.setPixelSize(kTextSize);
    list->setFont(font);
    // The count must come before the headings: setHorizontalHeaderLabels() fills existing columns
    // only and would drop the texts on a table with none.
    list->setColumnCount(int(headings.size()));
    list->setHorizontalHeaderLabels(headings);
    list->verticalHeader()->hide();
    // The smallest height first: the style's own is taller and would clamp
    // the rows.
    list->verticalHeader()->setMinimumSectionSize(kListRowHeight);
    list->verticalHeader()->setDefaultSectionSize(kListRowHeight);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list->horizontalHeader()->setMinimumSectionSize(kListRowHeight);
    // Without a horizontal bar, columns wider than the list in total would be cut off, so callers
    // choose widths that add up to the list's width.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // AnyKeyPressed is left out of the set, so plain typing on a selected cell does not start an
    // edit; a double click, the edit key or a click on the selected cell does.
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::SelectedClicked);
    list->setAlternatingRowColors(true);
    QPalette palette = list->palette();
    // Qt paints row 0 with Base and row 1 with AlternateBase, so the tint for even rows belongs in
    // Base and white in the alternate.
    palette.setColor(QPalette::Base, QColor(kEvenRows));
    palette.setColor(QPalette::AlternateBase, Qt::white);
    list->setPalette(palette);
    Place(list, rect);
    return list;
}

} // namespace

// Stores each control the program needs later in a member and leaves plain captions to the page.
// createFocusOrder() reads those members, so this has to run before it.
void PrefWin::createFontCharPage(QWidget* page)
{
    Label(page, QStringLiteral("Label30"), Localize::kFontC(), {10, 45, 61, 20}, Heading(14, 0xFF7F00));
    Look hintLook;
    hintLook.colour = 0xFF0000;
    Label(page, QStringLiteral("Label15"), Localize::kNeedIJFont(), {78, 49, 323, 19}, hintLook)->setWordWrap(true);
    Label(page, QStringLiteral("Label58"), QStringLiteral("Main OS: "), {74, 69, 70, 20}, rightAligned());
    mMainOSPM = Popup(page, QStringLiteral("MainOSPM"), {QStringLiteral("IchigoJam"), QStringLiteral("IchigoLatte")}, 0,
                      {155, 70, 120, 20});
    const char* const boards[] = {"IchigoJam: ", "IchigoLatte: ", "IchigonQuest: "};
    const QRect boardLabels[] = {{20, 97, 123, 20}, {20, 125, 123, 20}, {17, 153, 126, 20}};
    const char* const boardLabelNames[] = {"Label55", "Label56", "Label57"};
    for (int i = 0; i < 3; ++i) {
        Label(page, QString::fromLatin1(boardLabelNames[i]), QString::fromLatin1(boards[i]), boardLabels[i],
              rightAligned());
        // Starts with no entries and index -1, where the Main OS popup starts on its first entry.
        // Rows are 28 pixels apart, so the third popup is at 98 + 56 = 154, one pixel below its
        // label.
        mFontPM[size_t(i)] = Popup(page, QStringLiteral("FontPM(%1)").arg(i), {}, -1, {155, 98 + 28 * i, 200, 20});
    }
    Label(page, QStringLiteral("Label18"), Localize::kSizeC(), {10, 189, 79, 20}, Heading(14, 0x7F007F));
    const QString sizeCaptions[] = {Localize::kTerminal(), Localize::kEditor(), Localize::kPrint()};
    const char* const sizeLabelNames[] = {"Label19", "Label20", "Label21"};
    const char* const pointLabelNames[] = {"Label22", "Label23", "Label24"};
    for (int i = 0; i < 3; ++i) {
        // Gives tops of 192, 224 and 256; the background colour label and popup below are placed
        // at 224 to share the middle row.
        const int top = 192 + 32 * i;
        Label(page, QString::fromLatin1(sizeLabelNames[i]), sizeCaptions[i], {83, top, 60, 20}, rightAligned());
        mFontSizePU[size_t(i)] = Popup(page, QStringLiteral("FontSizePU(%1)").arg(i), {}, -1, {154, top, 60, 20});
        // The middle label is narrower because the background colour label starts at x = 280 on
        // the same row: 224 + 38 ends at 262, while a width of 60 would reach 284 and overlap it.
        Label(page, QString::fromLatin1(pointLabelNames[i]), Localize::kPoint(), {224, top, i == 1 ? 38 : 60, 20});
    }
    Label(page, QStringLiteral("Label31"), Localize::kBkgColor(), {280, 224, 63, 20}, rightAligned());
    mBackColorPM = Popup(page, QStringLiteral("BackColorPM"), {Localize::kWhite(), Localize::kBlack()}, 0,
                         {355, 224, 67, 20});
    Label(page, QStringLiteral("Label32"), Localize::kSyntaxColorC(), {10, 293, 116, 20}, Heading(14, 0xFF0000));
    mUseSyntaxColorCB = Check(page, QStringLiteral("UseSyntaxColorCB"), Localize::kUseColor(), {142, 294, 236, 20}, false);
    // Starts disabled, and createFocusOrder() leaves it out of the chain.
    mUseSyntaxColorCB->setEnabled(false);
    mPushButton7 = Button(page, QStringLiteral("PushButton7"), Localize::kReset(), {17, 317, 65, 20});
    // The rows are 21 and then 22 pixels apart, so their tops are listed and not computed. Three
    // rows of four columns hold 12 samples; a larger kSyntaxSampleCount would read past the end of
    // tops.
    const int tops[] = {321, 342, 364};
    const int lefts[] = {120, 205, 290, 375};
    for (int i = 0; i < kSyntaxSampleCount; ++i) {
        // Four samples to a row: sample 6 is in column 6 % 4 = 2 and row 6 / 4 = 1, at (290, 342).
        // Sample 11 alone sits two pixels left of its column.
        const int left = i == 11 ? 373 : lefts[i % 4];
        auto* sample = Field(page, QStringLiteral("SyntaxEF(%1)").arg(i), {left, tops[i / 4], 80, 16}, true);
        sample->setText(PrefSyntaxColours::Caption(i));
        // The family is asked for by name; Qt silently substitutes another font where it is not
        // installed.
        QFont sampleFont(QStringLiteral("IchigoJam-per-Kesmit 1.4"));
        sampleFont.setPixelSize(kTextSize);
        sample->setFont(sampleFont);
        sample->setAlignment(Qt::AlignCenter);
        sample->setFrame(false);
        sample->setCursor(Qt::PointingHandCursor);
        // A line edit has no clicked signal, so the window watches the sample's events itself and
        // gets them before the field does.
        sample->installEventFilter(this);
        mSyntaxEF[size_t(i)] = sample;
    }
}

// Lays out the proxy fields above two tables, the links and the download addresses. Both tables
// are created with headings but no rows.
void PrefWin::createWebPage(QWidget* page)
{
    Label(page, QStringLiteral("Label50"), QStringLiteral("Web Proxy"), {10, 40, 100, 20}, Heading(14, 0x0000FF));
    Label(page, QStringLiteral("Label52"), QStringLiteral("Address: "), {10, 62, 58, 20}, rightAligned());
    mProxyAddressEF = Field(page, QStringLiteral("ProxyAddressEF"), {74, 62, 278, 22}, false);
    Label(page, QStringLiteral("Label51"), QStringLiteral("Port: "), {357, 62, 42, 20}, rightAligned());
    mProxyPortEF = Field(page, QStringLiteral("ProxyPortEF"), {405, 62, 57, 22}, false);
    Label(page, QStringLiteral("Label26"), Localize::kLink(), {10, 87, 100, 20}, Heading(14, 0x996633));
    molb = List(page, QStringLiteral("olb"), {QStringLiteral("#"), Localize::kSiteName(), QStringLiteral("URL")},
                {10, 109, 460, 129});
    // List() has already placed the table, so width() is final here: (460 - 30) / 2 = 215, and 30
    // + 215 + 215 fills the 460 pixels.
    const int linkColumn = (molb->width() - 30) / 2;
    molb->setColumnWidth(0, 30);
    molb->setColumnWidth(1, linkColumn);
    molb->setColumnWidth(2, linkColumn);
    Label(page, QStringLiteral("Label59"), Localize::kDownloadURL(), {10, 240, 220, 20}, Heading(14, 0x569C5C));
    mdlb = List(page, QStringLiteral("dlb"),
                {QStringLiteral("HTTP"), QStringLiteral("FTP (Host+DIR)"), QStringLiteral("FTP (Username)"),
                 QStringLiteral("FTP (Password)")},
                {10, 262, 460, 121});
    // Four equal columns of 460 / 4 = 115 pixels.
    for (int column = 0; column < 4; ++column)
        mdlb->setColumnWidth(column, mdlb->width() / 4);
    // Only the password column gets its own delegate. A view does not take ownership of a
    // delegate, so the table is passed as its parent to have it deleted along with the table.
    mdlb->setItemDelegateForColumn(3, new PasswordDelegate(mdlb));
}

void PrefWin::createUtilitiesPage(QWidget* page)
{
    // Each row carries the addresses of two member pointers, so the loop can create the widgets
    // and store them in the right members. A new tool needs a row here, a higher loop bound and a
    // place in createFocusOrder().
    const struct {
        const char* heading;
        const char* headingName;
        int headingWidth;
        const char* button;
        const char* field;
        QPushButton** buttonMember;
        QLineEdit** fieldMember;
    } tools[] = {{"lpc21isp file", "Label33", 100, "lpc21ispBtn", "lpc21ispEF", &mlpc21ispBtn, &mlpc21ispEF},
                 {"stm32flash file", "Label64", 110, "Stm32FlashBtn", "Stm32FlashEF", &mStm32FlashBtn, &mStm32FlashEF},
                 {"esptool file", "Label60", 100, "esptoolBtn", "esptoolEF", &mesptoolBtn, &mesptoolEF}};
    for (int i = 0; i < 3; ++i) {
        // Tops are 40, 90 and 140. The last field ends at 140 + 26 + 22 = 188, above the next
        // heading at 202; a fourth block would start at 190 and run into it.
        const int top = 40 + 50 * i;
        Label(page, QString::fromLatin1(tools[i].headingName), QString::fromLatin1(tools[i].heading),
              {14, top, tools[i].headingWidth, 20}, Heading(14, 0x7F007F));
        *tools[i].buttonMember = Button(page, QString::fromLatin1(tools[i].button), Localize::kSelect(),
                                        {128, top + 1, 80, 20});
        *tools[i].fieldMember = Field(page, QString::fromLatin1(tools[i].field), {14, top + 26, 450, 22}, true);
    }
    Label(page, QStringLiteral("Label37"), QStringLiteral("bin2poke settings"), {14, 202, 150, 20},
          Heading(14, 0xFF7F00));
    Look linkLook;
    linkLook.size = 0;
    linkLook.italic = true;
    linkLook.underline = true;
    linkLook.colour = 0x0080FF;
    mLabel38 = Label(page, QStringLiteral("Label38"), QStringLiteral("(About IchigoJam_bin2poke...)"),
                     {176, 203, 255, 20}, linkLook);
    mLabel38->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the window has to pick up presses on this link-like text
    // through its event filter.
    mLabel38->installEventFilter(this);
    Label(page, QStringLiteral("Label34"), QStringLiteral("bin2poke.py folder"), {14, 224, 150, 20}, boldLook(12));
    mbin2pokeBtn = Button(page, QStringLiteral("bin2pokeBtn"), Localize::kSelect(), {382, 225, 80, 20});
    mbin2pokeEF = Field(page, QStringLiteral("bin2pokeEF"), {16, 250, 448, 22}, true);
    Label(page, QStringLiteral("Label35"), QStringLiteral("bin folder containing arm-none-eabi-gcc"),
          {14, 275, 306, 20}, boldLook(12));
    marmbinBtn = Button(page, QStringLiteral("armbinBtn"), Localize::kSelect(), {382, 276, 80, 20});
    marmbinEF = Field(page, QStringLiteral("armbinEF"), {16, 301, 448, 22}, true);
    Label(page, QStringLiteral("IchigoJamApLv"), QStringLiteral("IchigoJam Ap:"), {14, 333, 110, 20},
          Heading(14, 0xFF0000));
    Label(page, QStringLiteral("Label48"), QStringLiteral("Keymap\uFF1A"), {130, 334, 61, 20}, rightAligned());
    mijapkeymapPM = Popup(page, QStringLiteral("ijapkeymapPM"), {QStringLiteral("jp"), QStringLiteral("us")}, 0,
                          {191, 334, 54, 20});
    Label(page, QStringLiteral("Label49"), QStringLiteral("Charmap\uFF1A"), {273, 334, 68, 20}, rightAligned());
    mijapcharmapPM = Popup(page, QStringLiteral("ijapcharmapPM"),
                           {QStringLiteral("japanese"), QStringLiteral("monglian"), QStringLiteral("vietnamese")}, 0,
                           {344, 334, 114, 20});
    // Shorter than the 448 pixel fields above because its button shares the line: 16 + 358 ends at
    // 374 and the button starts at 382.
    mijapEF = Field(page, QStringLiteral("ijapEF"), {16, 359, 358, 22}, true);
    mijapBtn = Button(page, QStringLiteral("ijapBtn"), Localize::kSelect(), {382, 360, 80, 20});
}

// OK, Cancel, then the shown page's controls in the order its layout gives;
// the labels, the hidden controls and the parked ones take no focus.
void PrefWin::createFocusOrder()
{
    // One chain covers the whole window, so each page must have been created before this runs.
    // Every widget appears once: setTabOrder() moves its second argument, so a repeated widget
    // would lose its earlier place.
    QList<QWidget*> order{mOK, mPushButton2};
    order += {mUserEF[4], mUserEF[3], mUserEF[2], mUserEF[1], mUserEF[0], mDtrCB, mStopPM, mParityPM, mBitsPM, mRtsCB,
              mMjUdpRemoteIPEF, mMjUdpRemotePortEF};
    order += {mPinBtn,      mPinEF,       mBasicBtn[0], mBasicEF[0],  mHtmlBtn,    mDataBtn,   mDataEF,
              mHtmlEF,      mRomBtn,      mRomEF,       mBasicEF[1],  mBasicBtn[1], mBasicEF[2], mBasicBtn[2],
              mBasicBtn[3], mBasicEF[3],  mBasicEF[4],  mBasicBtn[4], mBasicEF[5], mBasicBtn[5]};
    order += {mPCGExportPB, mInportPCGPB, mKeyBufferCB, mUseLabelCB, mAsInitChrPB, mBASisTextCB, mDefaultPCGApplyPB,
              mFontPCGPM};
    order += {mFontSizePU[1], mFontSizePU[0], mFontSizePU[2], mFontPM[0], mBackColorPM};
    // Names each of the samples 0 to 11 once, in an order that differs from their numbering; a
    // sample added to the page has to be added here too.
    for (const int sample : {5, 4, 0, 1, 6, 8, 9, 10, 11, 7, 2, 3})
        order += mSyntaxEF[size_t(sample)];
    order += {mPushButton7, mMainOSPM, mFontPM[1], mFontPM[2]};
    order += {molb, mProxyAddressEF, mProxyPortEF, mdlb};
    order += {mlpc21ispBtn, mlpc21ispEF, mbin2pokeBtn, mbin2pokeEF, marmbinBtn, marmbinEF, mijapEF, mijapBtn,
              mijapcharmapPM, mijapkeymapPM, mesptoolBtn, mesptoolEF, mStm32FlashBtn, mStm32FlashEF};
    // Links neighbours from front to back, which matters because each call puts the second widget
    // right behind the first. The bound i + 1 keeps the last pair inside the list.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}
