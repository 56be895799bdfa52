// Opening the preferences window: every page from the preferences, which
// stay as they are.

#include "prefwin/prefwin.h"

#include "boardtext/charmodule.h"
#include "controls/canvas.h"
#include "prefs/preferclass.h"
#include "prefwin/charexportsave.h"
#include "prefwin/preffill.h"
#include "prefwin/prefrows.h"
#include "prefwin/prefsyntaxcolours.h"
#include "services/installedfonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

namespace {

// A stored row outside the popup selects nothing instead of a wrong entry: with the four rows of
// mBitsPM, 3 is accepted while 4 and -1 both end as -1.
void setRow(QComboBox* popup, int row)
{
    popup->setCurrentIndex(row >= 0 && row < popup->count() ? row : -1);
}

// The caller must hand the new item to a table, which then owns it.
QTableWidgetItem* cell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

void PrefWin::Event_Open()
{
    const PreferClass& pref = *AppModule::gPref;
    // Everything below is filled from this copy, and the pickers later write into it, so it has to
    // be taken first.
    mWork = PrefFill::Panes(pref);

    for (int i = 0; i < int(mUserEF.size()); ++i)
        mUserEF[size_t(i)]->setText(mWork.userCmd[size_t(i)]);
    setRow(mBitsPM, mWork.serialBits);
    setRow(mParityPM, mWork.serialParity);
    setRow(mStopPM, mWork.serialStop);
    mDtrCB->setChecked(mWork.serialDTR);
    mRtsCB->setChecked(mWork.serialRTS);
    mMjUdpRemoteIPEF->setText(mWork.udpRemoteIP);
    mMjUdpRemotePortEF->setText(mWork.udpRemotePort);

    // ShownPath shapes only the text in the field; mWork keeps the path as it was read.
    for (int i = 0; i < int(mBasicEF.size()); ++i)
        mBasicEF[size_t(i)]->setText(PrefFill::ShownPath(mWork.cmdFolder[size_t(i)]));
    mPinEF->setText(PrefFill::ShownPath(mWork.pinFolder));
    mHtmlEF->setText(PrefFill::ShownPath(mWork.htmlFolder));
    mDataEF->setText(PrefFill::ShownPath(mWork.dataFolder));
    mRomEF->setText(PrefFill::ShownPath(mWork.romFolder));

    ShowCharChart();
    // createOtherPage made this popup editable, so a stored size that is not among its rows still
    // appears as text.
    mKeyBufferCB->setCurrentText(mWork.keyBuffer);
    mUseLabelCB->setChecked(mWork.useLabel);
    mBASisTextCB->setChecked(mWork.basIsText);

    FillFontRows();
    setRow(mMainOSPM, mWork.mainOS);
    setRow(mBackColorPM, mWork.backRow);
    mUseSyntaxColorCB->setChecked(mWork.syntaxColourOn);
    mSyntaxColor = mWork.syntaxColor;
    // The row is read back from the popup after setRow has checked it. Both mSyntaxColor and
    // mBackColor must be in place before SetAllSyntaxColor paints the samples with them.
    mBackColor = PrefSyntaxColours::Background(mBackColorPM->currentIndex());
    SetAllSyntaxColor();

    mProxyAddressEF->setText(mWork.proxyAddress);
    mProxyPortEF->setText(mWork.proxyPort);
    FillLists(mWork);

    mlpc21ispEF->setText(PrefFill::ShownPath(mWork.lpc21ispFile));
    mStm32FlashEF->setText(PrefFill::ShownPath(mWork.stm32FlashFile));
    mesptoolEF->setText(PrefFill::ShownEspTool(mWork.espToolCk));
    mbin2pokeEF->setText(PrefFill::ShownPath(mWork.bin2PokeFolder));
    marmbinEF->setText(PrefFill::ShownPath(mWork.armNoneFolder));
    mijapEF->setText(PrefFill::ShownPath(mWork.ijApFile));
    setRow(mijapkeymapPM, mWork.ijApKeyMap);
    setRow(mijapcharmapPM, mWork.ijApCharMap);

    mPythonEF->setText(PrefFill::ShownPath(mWork.pythonFolder));
    mesptoolpyEF->setText(mWork.espToolPy);

    const int page = int(pref.mLastPrefPannel);
    // A stored page number outside the range opens the nearest page: -1 gives page 0.
    mppp->setCurrentIndex(std::clamp(page, 0, PrefPages::kCount - 1));
    SelectTab(page);
    // An export may still be running from before the window was opened; its progress bar then
    // shows again.
    FollowExport();
}

// One list of the installed families serves the three font popups.
void PrefWin::FillFontRows()
{
    mFontRows = PrefRows::FontRows(InstalledFonts::Families());
    for (int i = 0; i < 3; ++i) {
        QComboBox* popup = mFontPM[size_t(i)];
        // Row 0 of mFontRows is left out and a separator takes its place, so popup rows and
        // mFontRows rows carry the same numbers: the family in row 1 is added as item 0 and moves
        // to 1 when the separator goes in.
        popup->addItems(mFontRows.mid(1));
        popup->insertSeparator(0);
        const int stored = PrefRows::RowOfText(mFontRows, mWork.font[size_t(i)].value_or(QString()));
        // Row 0 is the separator and cannot be a choice, so only a row above it counts as found.
        // Otherwise the popup falls back to the candidate for its own position i.
        popup->setCurrentIndex(stored > 0 ? stored : PrefRows::FontCandidateRow(mFontRows, i));

        QComboBox* sizes = mFontSizePU[size_t(i)];
        const QStringList sizeRows = PrefRows::FontSizeRows();
        sizes->addItems(sizeRows);
        sizes->setCurrentIndex(PrefRows::RowOfText(sizeRows, mWork.fontSize[size_t(i)].value_or(QString())));
    }
}

// The tables own their cells, and setItem deletes the one it replaces, so filling again leaks
// nothing. In the link table column 0 only counts the rows, from 1, and is locked; the data
// columns can be edited.
void PrefWin::FillLists(const PrefPanes& panes)
{
    molb->setRowCount(PreferClass::kLinkCount);
    for (int row = 0; row < PreferClass::kLinkCount; ++row) {
        QTableWidgetItem* number = cell(QString::number(row + 1), false);
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        molb->setItem(row, 0, number);
        molb->setItem(row, 1, cell(panes.linkSite[size_t(row)], true));
        molb->setItem(row, 2, cell(panes.linkURL[size_t(row)], true));
    }
    mdlb->setRowCount(PreferClass::kSiteCount);
    for (int row = 0; row < PreferClass::kSiteCount; ++row) {
        mdlb->setItem(row, 0, cell(panes.dwnURL[size_t(row)], true));
        mdlb->setItem(row, 1, cell(panes.ftpURL[size_t(row)], true));
        mdlb->setItem(row, 2, cell(panes.ftpUsr[size_t(row)], true));
        mdlb->setItem(row, 3, cell(panes.ftpPwd[size_t(row)], true));
    }
}

void PrefWin::ShowCharChart()
{
    const qint64 form = AppModule::gPref->mChrBW;
    // Only forms 0 and 1 index gCMtrx. With any other value the backdrop becomes a null image,
    // which keeps the index within bounds.
    mCharBackdrop = form == 0 || form == 1 ? CharModule::gCMtrx[size_t(form)] : QImage();
    mCharCV->update();
}

void PrefWin::FollowExport()
{
    CharExportSave* running = CharExportSave::Running();
    mProgBar->setVisible(running != nullptr);
    // The bar is the receiver, so Qt drops the connection when the bar is destroyed, even if the
    // export outlives the window. A second call during the same export connects again, which only
    // hides the bar twice.
    if (running)
        connect(running, &CharExportSave::ended, mProgBar, &QWidget::hide);
}
