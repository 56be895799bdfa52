/*
 * Shows a character chart and turns a click or a key press into a code for the window the panel
 * serves. Pointer moves set the pointed cell in mPicture, and the other methods read it back
 * through mOver(): ShowOver for the enlarged glyph and its labels, CharCV_MouseDown for the code
 * to send. Clicks and keys both end in DoSend. The glyph style lives in the shared preferences and
 * is read anew at each use, so a change of it must be followed by TakeChart and ShowOver.
 */
#include "chars/ijcharpanel.h"

#include "app/windowdirectory.h"
#include "boardtext/charmodule.h"
#include "chars/chartcells.h"
#include "controls/backdropcanvas.h"
#include "monitor/monwin.h"
#include "prefs/preferclass.h"
#include "services/localize.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int kLabelPixels = 11;
constexpr int kCreditPixels = 8;
constexpr int kEnlargedSize = 40;
constexpr int kEscapeCode = 27;
const QColor kDefaultGridColour(0x00, 0xB6, 0xE4);

// The glyph style of the chart pictures: 0 white on black, 1 black on white.
int Style()
{
    // Missing preferences and any value but 1 give 0, so the result can index gCSel and gCPic
    // directly.
    return AppModule::gPref && AppModule::gPref->mChrBW == 1 ? 1 : 0;
}

QColor GridColour()
{
    return AppModule::gPref ? AppModule::gPref->mChrSelFrm : kDefaultGridColour;
}

template <class Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    // A button that took the focus would treat the space bar as its own press instead of leaving
    // it to keyPressEvent.
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

void SetPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

QLabel* CodeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    SetPixelSize(label, kLabelPixels);
    return label;
}

} // namespace

IJCharPanel::IJCharPanel(QWidget* parent) : QWidget(parent)
{
    // Since no child accepts the focus, a click on one of them gives it to the panel.
    setFocusPolicy(Qt::StrongFocus);
    createControls();
    // TakeChart writes to mCharCV, so createControls has to run before it.
    TakeChart();
    connect(mCharCV, &BackdropCanvas::MouseMove, this, &IJCharPanel::CharCV_MouseMove);
    connect(mCharCV, &BackdropCanvas::MouseDown, this, &IJCharPanel::CharCV_MouseDown);
    connect(mClose, &QPushButton::clicked, this, &IJCharPanel::Close_Action);
    connect(mBwPB, &QPushButton::clicked, this, &IJCharPanel::BwPB_Action);
}

// Every control is fixed to the top-left corner and leaves the keys to the
// panel, which types them into the window it serves.
void IJCharPanel::createControls()
{
    mCharCV = Named(new BackdropCanvas(this), QStringLiteral("CharCV"));
    mCharCV->setGeometry(20, 20, 290, 290);
    mCharIW = Named(new QLabel(this), QStringLiteral("CharIW"));
    mCharIW->setAlignment(Qt::AlignCenter);
    mCharIW->setGeometry(323, 20, 64, 64);
    mAscLV = CodeLabel(this, QStringLiteral("AscLV"), QStringLiteral("0"));
    mAscLV->setGeometry(330, 85, 50, 20);
    for (int index = 0; index < 2; ++index) {
        auto* strip = Named(new BackdropCanvas(this), QStringLiteral("NumCV(%1)").arg(index));
        // Strip 0 runs along the top of the chart and strip 1 down its left side, each 290 pixels
        // long like the chart; a change to the chart's geometry has to be repeated here.
        strip->setGeometry(index == 0 ? QRect(20, 0, 290, 20) : QRect(0, 20, 20, 290));
        strip->SetBackdrop(ChartCells::NumberStrip(index, font()));
        mNumCV[size_t(index)] = strip;
    }
    mHexLV = CodeLabel(this, QStringLiteral("HexLV"), QStringLiteral("#00"));
    mHexLV->setGeometry(330, 100, 50, 20);
    mClose = Named(new QPushButton(Localize::kClose(), this), QStringLiteral("Close"));
    SetPixelSize(mClose, kLabelPixels);
    mClose->setGeometry(324, 277, 64, 20);
    mBwPB = Named(new QPushButton(QStringLiteral("B/W"), this), QStringLiteral("BwPB"));
    mBwPB->setToolTip(QString::fromUtf8("白黒反転"));
    SetPixelSize(mBwPB, kLabelPixels);
    mBwPB->setGeometry(322, 156, 64, 20);
    // The board character set's licence asks for this credit.
    mLabel1 = Named(new QLabel(tr("CC BY IchigoJam"), this), QStringLiteral("Label1"));
    SetPixelSize(mLabel1, kCreditPixels);
    mLabel1->setGeometry(25, 306, 100, 20);
}

void IJCharPanel::TakeChart()
{
    // This runs at construction and after B/W, so a new grid colour in the preferences reaches the
    // chart no sooner.
    mPicture.SetChart(CharModule::gCSel[size_t(Style())], GridColour());
    mCharCV->SetBackdrop(mPicture.Image());
}

void IJCharPanel::CharCV_MouseMove(int x, int y)
{
    // On a false answer the enlarged glyph and the labels keep showing the last cell.
    if (!mPicture.PointAt(x, y))
        return;
    mCharCV->SetBackdrop(mPicture.Image());
    ShowOver();
}

void IJCharPanel::ShowOver()
{
    const int code = mOver();
    // B/W can lead here before the pointer has reached a cell, and -1 cast to size_t would index
    // far outside gCPic.
    if (code < 0)
        return;
    QImage enlarged(kEnlargedSize, kEnlargedSize, QImage::Format_RGB32);
    // The black square is all that shows when the style has no glyph for the code.
    enlarged.fill(Qt::black);
    const QImage& glyph = CharModule::gCPic[size_t(Style())][size_t(code)];
    if (!glyph.isNull()) {
        QPainter painter(&enlarged);
        painter.drawImage(enlarged.rect(), glyph);
    }
    mCharIW->setPixmap(QPixmap::fromImage(enlarged));
    mAscLV->setText(ChartCells::DecimalLabel(code));
    mHexLV->setText(ChartCells::HexLabel(code));
}

void IJCharPanel::CharCV_MouseDown()
{
    // The press position plays no part: the code sent is that of the cell last pointed at.
    if (mOver() >= 0)
        DoSend(mOver());
}

void IJCharPanel::keyPressEvent(QKeyEvent* event)
{
    for (const int code : ChartCells::KeyCodes(event->text()))
        DoSend(code);
    // Accepted even when no code came of it, so the key does not travel on to the parent widget.
    event->accept();
}

// The links are tested on each call because a served window may have closed since. Every branch
// returns, so one code reaches one window even when several are set.
void IJCharPanel::DoSend(int code)
{
    if (Terminal* terminal = mTw.get()) {
        // ESC stops a running program: it goes at once, as the keyboard's does.
        if (code == kEscapeCode)
            terminal->TypeKeys(QByteArray(1, char(code)), std::nullopt);
        else
            terminal->DoSendPlain(ChartCells::TerminalText(code));
        return;
    }
    if (ProgramEditor* editor = mIw.get()) {
        editor->AppendText(ChartCells::EditorText(code));
        return;
    }
    // mMw only tells that the monitor is served; the key itself goes through the shared terminal.
    // Without one the code is dropped, and the return still keeps it from the web emulator.
    if (mMw) {
        if (const WindowLink<Terminal> shared = WindowDirectory::Get<Terminal>())
            shared->TermKeyDown(0, Qt::NoModifier, ChartCells::MonitorKeyText(code));
        return;
    }
    if (WebEmulator* bridge = mIJw.get())
        bridge->DoImport(QByteArray(1, char(code)));
}

void IJCharPanel::Close_Action()
{
    if (mCw)
        mCw->close();
}

void IJCharPanel::BwPB_Action()
{
    if (!AppModule::gPref)
        return;
    // The preference changes before the redraws below, because both read it back through Style().
    AppModule::gPref->mChrBW = AppModule::gPref->mChrBW == 0 ? 1 : 0;
    AppModule::gPref->WriteData();
    TakeChart();
    ShowOver();
}
