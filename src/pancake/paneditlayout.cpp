// The PanCake command assistant's window and its first pages: the command
// list, the screen, the page panel, the command line area with the quick
// buttons, and the drawing, stamp and image pages.

#include "pancake/paneditwin.h"

#include "app/interfacefont.h"
#include "controls/txbbb.h"
#include "controls/backdropcanvas.h"
#include "pancake/pancakecan.h"
#include "pancake/paneditrows.h"
#include "pancake/pcimgcan.h"
#include "pancake/pcpalcan.h"
#include "pancake/segmentedcontrol.h"
#include "pancake/updownarrows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr QRect kCommandPMRect(72, 338, 280, 20);
constexpr QRect kPanCanRect(20, 15, 400, 225);
constexpr QRect kCmdPPRect(0, PanEditWin::kPanelTop, 440, 202);
constexpr int kSliderWidth = 280;
constexpr int kSliderHeight = 23;
constexpr int kPageStep = 20;
constexpr int kFieldHeight = 22;
constexpr int kLabelHeight = 20;
// Chosen to match the slider's height of 23, so the arrows fill the same row as the slider when
// both get the same top.
constexpr QSize kArrowsSize(13, 23);
// The strip size is fixed: createColourChooser takes only the corner from its strip argument, so
// its callers pass 0 for the width and height.
constexpr QSize kStripSize(384, 24);
constexpr int kCreditPixels = 9;
// Counts characters, not bytes. The start text of mDataBEF has exactly 16, so the field is full
// from the outset and takes more typing only after something is deleted or selected.
constexpr int kDataLimit = 16;
// Start text of both DataCEF fields, the one on page 3 and the one that createSpritePages puts on
// page 13.
const QString kColourData = QStringLiteral("2282828222288822222282222202222020222022222202222202222022222022");

// A null parent is for labels that go straight to OnPage; labels that stay on the window itself
// pass the window. The default alignment makes captions of different lengths end at the same edge,
// next to their control.
QLabel* Label(const QString& text, QWidget* parent, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    return label;
}

// Adding rows to an empty QComboBox makes row 0 current. Callers connect their handlers
// afterwards, so that first selection does not reach them; those who want nothing selected must
// set the index to -1 themselves.
QComboBox* Popup(const QStringList& rows, QWidget* parent)
{
    auto* popup = new QComboBox(parent);
    popup->addItems(rows);
    return popup;
}

} // namespace

// The page number is not checked: it must lie from 0 to kPages - 1, since a negative one becomes a
// huge index in the cast. The pages are filled in by the loop in createControls, so nothing may be
// placed on a page before that.
QWidget* PanEditWin::Page(int page) const
{
    return mPages[size_t(page)];
}

// Builds the window from the outside in: first the stack with its empty pages, then the controls
// on them, then the command area, and last the two connections that react to a change of command
// or page. The order of the create calls matters too, because createStampPages makes both DataCEF
// fields and createSpritePages later places the second one.
void PanEditWin::createControls()
{
    mCommandPM = new QComboBox(this);
    mCommandPM->setGeometry(kCommandPMRect);
    mCommandPM->addItems(PanEditRows::Commands());
    // Undoes the selection of row 0 that addItems made. With row 0 already current, choosing the
    // first command would be no change and CommandPM_Change would not run.
    mCommandPM->setCurrentIndex(-1);

    mPanCan = new PanCakeCan(this);
    mPanCan->setGeometry(kPanCanRect);

    mCmdPP = new QStackedWidget(this);
    mCmdPP->setGeometry(kCmdPPRect);
    // Pages are added in rising order to an empty stack, so a page's index in mCmdPP equals its
    // index in mPages. The page numbers passed to OnPage throughout depend on that.
    for (int page = 0; page < kPages; ++page) {
        mPages[size_t(page)] = new QWidget(mCmdPP);
        mCmdPP->addWidget(mPages[size_t(page)]);
    }
    mCmdPP->setCurrentIndex(0);

    createDrawingPages();
    createStampPages();
    createImagePages();
    createSpritePages();
    createSoundPages();
    createMusicPages();
    createSystemPages();
    createCommandArea();

    // Connected only now, so that the index settings above, and adding the pages, do not call the
    // handlers while controls they may use are still missing.
    connect(mCommandPM, &QComboBox::currentIndexChanged, this, &PanEditWin::CommandPM_Change);
    connect(mCmdPP, &QStackedWidget::currentChanged, this, &PanEditWin::CmdPP_Change);
}

// Builds the part that stays visible whatever page is open; its controls are children of the
// window, not of a page. The index i ties a row together: field 0 and copy button 0 stand at 281
// beside "Text", field 1 and button 1 at 281 + 27 = 308 beside "Binary".
void PanEditWin::createCommandArea()
{
    for (int i = 0; i < 2; ++i) {
        auto* field = new QLineEdit(this);
        field->setGeometry(54, 281 + 27 * i, 300, kFieldHeight);
        CmdEF.at(size_t(i)) = field;
    }
    Label(QStringLiteral("Text: "), this)->setGeometry(0, 281, 50, kLabelHeight);
    Label(QStringLiteral("Binary: "), this)->setGeometry(0, 308, 50, kLabelHeight);
    Label(QStringLiteral("Command: "), this)->setGeometry(0, 338, 65, kLabelHeight);

    mOpenDelayTimer = new QTimer(this);
    // One timeout follows each start, and a start while it is running begins the wait afresh.
    // Setting the interval does not start it.
    mOpenDelayTimer->setSingleShot(true);
    mOpenDelayTimer->setInterval(kOpenDelayMs);
    connect(mOpenDelayTimer, &QTimer::timeout, this, &PanEditWin::OpenDelayTimer_Action);

    for (int i = 0; i < 2; ++i) {
        auto* copy = new QPushButton(QStringLiteral("Copy"), this);
        copy->setGeometry(360, 281 + 27 * i, 60, 20);
        // In a QDialog push buttons are auto-default, and Return in a line edit would then press
        // one of them. Keep this off for the Apply button as well.
        copy->setAutoDefault(false);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click. The numbered connections on the pages do the same.
        connect(copy, &QPushButton::clicked, this, [this, i] { CopyBtn_Action(i); });
        CopyBtn.at(size_t(i)) = copy;
    }
    mExeBtn = new QPushButton(QStringLiteral("Apply"), this);
    mExeBtn->setGeometry(360, 338, 60, 20);
    mExeBtn->setAutoDefault(false);
    connect(mExeBtn, &QPushButton::clicked, this, &PanEditWin::ExeBtn_Action);

    // Makes a button, places it and connects it to a member function without arguments. The lambda
    // itself is needed only while this method runs, as the connection keeps its own copy of the
    // action.
    const auto quick = [this](const QString& caption, const QRect& rect, void (PanEditWin::*action)()) {
        auto* button = new TxBBB(this);
        button->setText(caption);
        button->setGeometry(rect);
        connect(button, &TxBBB::clicked, this, action);
        return button;
    };
    mResetBB = quick(QStringLiteral("Reset"), QRect(34, 247, 60, 22), &PanEditWin::ResetBB_Action);
    mClearBB = quick(QStringLiteral("Clear 0"), QRect(223, 247, 70, 22), &PanEditWin::ClearBB_Action);
    mImageBB = quick(QStringLiteral("Image 0"), QRect(323, 247, 70, 22), &PanEditWin::ImageBB_Action);
    // Makes the small popup that stands beside a quick button: "Clear 0" ends at 223 + 70 = 293
    // and its popup starts at 296. Clearing the index before connecting keeps the handler quiet
    // during set-up and lets the first row count as a change when it is chosen. The handler
    // receives the row, which is -1 if the selection is cleared later.
    const auto codes = [this](const QStringList& rows, const QRect& rect, void (PanEditWin::*change)(int)) {
        QComboBox* popup = Popup(rows, this);
        popup->setGeometry(rect);
        popup->setCurrentIndex(-1);
        connect(popup, &QComboBox::currentIndexChanged, this, change);
        return popup;
    };
    mPopupMenu1 = codes(PanEditRows::Colours(), QRect(296, 245, 22, 22), &PanEditWin::PopupMenu1_Change);
    mPopupMenu2 = codes(PanEditRows::Images(), QRect(395, 245, 22, 22), &PanEditWin::PopupMenu2_Change);
    mSpriteStartBB =
        quick(QStringLiteral("SpriteStart 0"), QRect(98, 247, 95, 22), &PanEditWin::SpriteStartBB_Action);
    mPopupMenu3 = codes(PanEditRows::Backgrounds(), QRect(196, 245, 22, 22), &PanEditWin::PopupMenu3_Change);

    mLabel17 = Label(QStringLiteral("PanCake pictures drawn for Halvick"), this, Qt::AlignLeft | Qt::AlignVCenter);
    QFont credit = mLabel17->font();
    credit.setPixelSize(kCreditPixels);
    mLabel17->setFont(credit);
    mLabel17->setGeometry(17, -67, 305, kLabelHeight);
}

// Makes one label, slider, field and arrows, all stored under the same i, which the handlers get
// back to find the partners. Numbers must therefore be unique across the pages; they run from 0 to
// 12 in these pages and go on with 13 and 14 on the sprite page. The lefts are label left, label
// width, slider left, field left, field width and arrows left: with kLine the slider covers 54 to
// 334, the field 346 to 405 and the arrows begin at 410.
void PanEditWin::createCoordinateRow(int i, int page, const QString& caption, std::span<const int, 6> lefts,
                                     int top, int minimum, int maximum, int value)
{
    const auto [labelLeft, labelWidth, sliderLeft, fieldLeft, fieldWidth, arrowsLeft] =
        std::tuple(lefts[0], lefts[1], lefts[2], lefts[3], lefts[4], lefts[5]);
    xyLv.at(size_t(i)) = OnPage(Label(caption, nullptr), page, QRect(labelLeft, top, labelWidth, kLabelHeight));
    auto* slider = OnPage(new QSlider(Qt::Horizontal), page, QRect(sliderLeft, top, kSliderWidth, kSliderHeight));
    // The range must be set before the value, since setValue clamps to the range in force and a
    // new slider has 0 to 99.
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(kPageStep);
    // While the handle is dragged, valueChanged then comes once, on release, instead of at each
    // step on the way.
    slider->setTracking(false);
    slider->setValue(value);
    xySld.at(size_t(i)) = slider;
    auto* field = OnPage(new QLineEdit, page, QRect(fieldLeft, top, fieldWidth, kFieldHeight));
    xyEF.at(size_t(i)) = field;
    auto* arrows = OnPage(new UpDownArrows, page, QRect(QPoint(arrowsLeft, top), kArrowsSize));
    xyUD.at(size_t(i)) = arrows;
    // Connected after the slider has its value and the field and arrows are stored, so
    // xySld_ValueChanged cannot run on a half-built row. The field starts empty, as the initial
    // value is not written to it here.
    connect(slider, &QSlider::valueChanged, this, [this, i] { xySld_ValueChanged(i); });
    connect(field, &QLineEdit::textChanged, this, [this, i] { xyEF_TextChange(i); });
    connect(arrows, &UpDownArrows::Up, this, [this, i] { xyUD_Up(i); });
    connect(arrows, &UpDownArrows::Down, this, [this, i] { xyUD_Down(i); });
}

// Makes a colour popup and a palette strip for the same choice, both reporting under the same i:
// the popup to ColorPM_Change, the strip to palcan_palclicked. Numbers 0 to 5 are taken by such
// pairs. The popup starts on its first row without a call to the handler.
void PanEditWin::createColourChooser(int i, int page, const QString& caption, const QRect& label, const QRect& popup,
                                     const QRect& strip)
{
    cLv.at(size_t(i)) = OnPage(Label(caption, nullptr), page, label);
    auto* colours = OnPage(Popup(PanEditRows::Colours(), nullptr), page, popup);
    ColorPM.at(size_t(i)) = colours;
    auto* palette = OnPage(new pcpalcan, page, QRect(strip.topLeft(), kStripSize));
    palcan.at(size_t(i)) = palette;
    connect(colours, &QComboBox::currentIndexChanged, this, [this, i] { ColorPM_Change(i); });
    connect(palette, &pcpalcan::palclicked, this, [this, i](int colour) { palcan_palclicked(i, colour); });
}

void PanEditWin::createDrawingPages()
{
    createColourChooser(0, 0, QStringLiteral("cn: "), QRect(0, 367, 45, 20), QRect(57, 367, 180, 20),
                        QRect(34, 395, 0, 0));

    constexpr std::array<int, 6> kLine = {0, 45, 54, 346, 59, 410};
    createCoordinateRow(0, 1, QStringLiteral("x1:"), kLine, 370, 0, 80, 20);
    createCoordinateRow(1, 1, QStringLiteral("y1:"), kLine, 402, 0, 45, 5);
    createCoordinateRow(2, 1, QStringLiteral("x2:"), kLine, 434, 0, 80, 60);
    createCoordinateRow(3, 1, QStringLiteral("y2:"), kLine, 466, 0, 45, 40);
    createColourChooser(1, 1, QStringLiteral("cn: "), QRect(0, 495, 45, 20), QRect(54, 495, 180, 20),
                        QRect(35, 522, 0, 0));

    createColourChooser(2, 2, QStringLiteral("cn: "), QRect(0, 468, 45, 20), QRect(54, 468, kNarrowColourWidth, 20),
                        QRect(36, 500, 0, 0));
    createCoordinateRow(4, 2, QStringLiteral("xc:"), std::array{0, 45, 56, 348, 59, 412}, 370, 0, 80, 40);
    createCoordinateRow(5, 2, QStringLiteral("yc:"), std::array{0, 45, 55, 347, 59, 411}, 402, 0, 80, 22);
    // The radius starts at 1, unlike the coordinates, so the slider cannot give a circle of radius
    // 0.
    createCoordinateRow(6, 2, QStringLiteral("ra:"), std::array{0, 45, 55, 347, 59, 411}, 436, 1, 240, 20);
}

void PanEditWin::createStampPages()
{
    // STAMP
    createColourChooser(3, 3, QStringLiteral("tc: "), QRect(0, 436, 45, 20), QRect(54, 436, 180, 20),
                        QRect(39, 463, 0, 0));
    constexpr std::array<int, 6> kStamp = {0, 45, 54, 346, 59, 410};
    createCoordinateRow(7, 3, QStringLiteral("px:"), kStamp, 370, 0, 80, 40);
    createCoordinateRow(8, 3, QStringLiteral("py:"), kStamp, 402, 0, 45, 22);
    // Labels 0 to 5 of cLv belong to the colour choosers, so the captions of the data fields take
    // 6, 7 and, on the sprite user page, 8.
    cLv.at(6) = OnPage(Label(QStringLiteral("ccc..:"), nullptr), 3, QRect(0, 495, 45, 20));
    // Both fields are made here with the same settings, but only the first is placed below. The
    // second has no parent until createSpritePages puts it on page 13. The text goes in before the
    // connection, so it does not count as an edit.
    for (int i = 0; i < 2; ++i) {
        auto* data = new QPlainTextEdit;
        data->setPlainText(kColourData);
        // Tab moves on to the next control; otherwise it would put a tab character into the data.
        data->setTabChangesFocus(true);
        data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        DataCEF.at(size_t(i)) = data;
        connect(data, &QPlainTextEdit::textChanged, this, [this, i] { DataCEF_TextChange(i); });
    }
    OnPage(DataCEF(0), 3, QRect(54, 495, 172, 63));
    auto* editColour = OnPage(new QPushButton(QStringLiteral("Edit")), 3, QRect(238, 498, 80, 20));
    EditColSprPB.at(0) = editColour;
    connect(editColour, &QPushButton::clicked, this, [this] { EditColSprPB_Action(0); });

    // STAMP1
    createColourChooser(4, 4, QStringLiteral("cn: "), QRect(0, 436, 40, 20), QRect(52, 436, 180, 20),
                        QRect(31, 463, 0, 0));
    createCoordinateRow(9, 4, QStringLiteral("px:"), std::array{11, 30, 53, 345, 59, 409}, 370, 0, 80, 40);
    createCoordinateRow(10, 4, QStringLiteral("py:"), std::array{10, 30, 52, 344, 59, 408}, 402, 0, 45, 22);
    mDataBEF = OnPage(new QLineEdit(QStringLiteral("FF00FF00FF00FF00")), 4, QRect(52, 496, 128, 22));
    mDataBEF->setMaxLength(kDataLimit);
    connect(mDataBEF, &QLineEdit::textChanged, this, &PanEditWin::DataBEF_TextChange);
    cLv.at(7) = OnPage(Label(QStringLiteral("ccc..:"), nullptr), 4, QRect(0, 496, 45, 20));
    mEditBWSprPB = OnPage(new QPushButton(QStringLiteral("Edit")), 4, QRect(192, 496, 80, 20));
    connect(mEditBWSprPB, &QPushButton::clicked, this, &PanEditWin::EditBWSprPB_Action);

    // STAMPS
    createCoordinateRow(11, 5, QStringLiteral("px:"), std::array{9, 30, 51, 342, 60, 407}, 370, 0, 80, 40);
    createCoordinateRow(12, 5, QStringLiteral("py:"), std::array{8, 30, 50, 342, 59, 406}, 402, 0, 45, 22);
    StampLv.at(0) = OnPage(Label(QStringLiteral("si: "), nullptr), 5, QRect(0, 432, 45, 20));
    // Left without rows here. When the first row is added later, the index goes from -1 to 0 and
    // StampPM_Change(0) runs, even though the user has chosen nothing.
    auto* stamp = OnPage(new QComboBox, 5, QRect(51, 431, 80, 20));
    QFont standard = stamp->font();  // the interface's standard size, not the layout's
    standard.setPixelSize(InterfaceFont::kPixelSize);
    stamp->setFont(standard);
    StampPM.at(0) = stamp;
    sprprev.at(0) = OnPage(new BackdropCanvas, 5, QRect(152, 434, 48, 48));
    auto* select = OnPage(new QPushButton(QStringLiteral("Select")), 5, QRect(51, 458, 80, 20));
    StampPB.at(0) = select;
    connect(select, &QPushButton::clicked, this, [this] { StampPB_Action(0); });
    FliipLv.at(0) = OnPage(Label(QStringLiteral("[fs]:"), nullptr), 5, QRect(0, 486, 50, 20));
    RotateLv.at(0) = OnPage(Label(QStringLiteral("[ra]:"), nullptr), 5, QRect(0, 518, 50, 20));
    // The rectangle is as wide as the number of segments times the number passed: 2 * 40 = 80 here
    // and 4 * 40 = 160 for the rotation. Adding a segment means widening it.
    auto* flip = OnPage(new SegmentedControl({QStringLiteral("OFF"), QStringLiteral("ON")}, 40), 5,
                        QRect(51, 485, 80, 24));
    FlipSC.at(0) = flip;
    // RotateSC_Action receives a segment number, not a caption, and also serves the sprite page's
    // control, so both lists must keep the same order.
    auto* rotate = OnPage(new SegmentedControl({QStringLiteral("0"), QStringLiteral("-90"), QStringLiteral("180"),
                                                QStringLiteral("90")},
                                               40),
                          5, QRect(51, 517, 160, 24));
    RotateSC.at(0) = rotate;
    connect(flip, &SegmentedControl::Action, this, [this](int segment) { FlipSC_Action(0, segment); });
    connect(rotate, &SegmentedControl::Action, this, [this](int segment) { RotateSC_Action(0, segment); });
    connect(stamp, &QComboBox::currentIndexChanged, this, [this] { StampPM_Change(0); });
}

void PanEditWin::createImagePages()
{
    // IMAGE
    OnPage(Label(QStringLiteral("in: "), nullptr), 6, QRect(0, 367, 50, 20));
    auto* image = OnPage(Popup(PanEditRows::Images(), nullptr), 6, QRect(55, 367, 180, 20));
    ImageNumPM.at(0) = image;
    OnPage(Label(QStringLiteral("Select image by clicking..."), nullptr, Qt::AlignLeft | Qt::AlignVCenter), 6,
           QRect(30, 397, 158, 20));
    auto* images = OnPage(new pcimgcan, 6, QRect(30, 417, 380, 121));
    imgcan.at(0) = images;

    // VIDEO
    mSegmentedControl3 = OnPage(new SegmentedControl({QStringLiteral("OFF"), QStringLiteral("ON")}, 40), 7,
                                QRect(54, 368, 80, 24));
    OnPage(Label(QStringLiteral("os: "), nullptr), 7, QRect(0, 370, 50, 20));
    connect(mSegmentedControl3, &SegmentedControl::Action, this, &PanEditWin::SegmentedControl3_Action);

    // SPRITE START
    OnPage(Label(QStringLiteral("Background Image or Color: "), nullptr), 8, QRect(0, 367, 156, 20));
    auto* background = OnPage(Popup(PanEditRows::Backgrounds(), nullptr), 8, QRect(168, 367, 180, 20));
    ImageNumPM.at(1) = background;
    imgcan.at(1) = OnPage(new pcimgcan, 8, QRect(30, 399, 380, 121));
    auto* palette = OnPage(new pcpalcan, 8, QRect(QPoint(28, 529), kStripSize));
    // Strip 6 follows the six of createColourChooser but has no ColorPM with the same number;
    // palcan_palclicked must not look for one.
    palcan.at(6) = palette;

    // Popup and picture strip share the number: 0 for the image page, 1 for the sprite start page.
    // Their rows come from different lists, Images and Backgrounds, so the same row need not mean
    // the same thing in both handlers' calls.
    for (int i = 0; i < 2; ++i) {
        connect(ImageNumPM(i), &QComboBox::currentIndexChanged, this, [this, i] { ImageNumPM_Change(i); });
        connect(imgcan(i), &pcimgcan::imgclicked, this, [this, i](int n) { imgcan_imgclicked(i, n); });
    }
    connect(palette, &pcpalcan::palclicked, this, [this](int colour) { palcan_palclicked(6, colour); });
}
