// What the preferences window's buttons and samples do while it is open:
// the pickers, the character-set actions, the colour samples and the link.

#include "prefwin/prefwin.h"

#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "monitor/moncc.h"
#include "monitor/monwin.h"
#include "prefs/charsetfile.h"
#include "prefs/helplinks.h"
#include "prefs/preferclass.h"
#include "prefwin/charexportsave.h"
#include "prefwin/prefcharsets.h"
#include "prefwin/prefsyntaxcolours.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/urlopener.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

using PrefPickers::Picker;

// An empty result, as after a cancelled dialog, leaves both the working copy and the field as they
// were. A chosen path goes into both at once, because mWork and the visible text have to agree;
// the preferences themselves are not touched here.
void PrefWin::Pick(Picker picker, QString& workingCopy, QLineEdit* field)
{
    if (const std::optional<QString> chosen = PrefPickers::Pick(picker, workingCopy, PrefPickers::Places::Current())) {
        workingCopy = *chosen;
        field->setText(*chosen);
    }
}

// The same index selects the slot in mWork.cmdFolder and the field in mBasicEF, so both must keep
// the order in which createFoldersPage makes the rows.
void PrefWin::BasicBtn_Action(int index)
{
    Pick(Picker::Basic, mWork.cmdFolder[size_t(index)], mBasicEF[size_t(index)]);
}

void PrefWin::PinBtn_Action() { Pick(Picker::Pin, mWork.pinFolder, mPinEF); }
void PrefWin::HtmlBtn_Action() { Pick(Picker::Html, mWork.htmlFolder, mHtmlEF); }
void PrefWin::DataBtn_Action() { Pick(Picker::Data, mWork.dataFolder, mDataEF); }
void PrefWin::RomBtn_Action() { Pick(Picker::Rom, mWork.romFolder, mRomEF); }
void PrefWin::lpc21ispBtn_Action() { Pick(Picker::Lpc21isp, mWork.lpc21ispFile, mlpc21ispEF); }
void PrefWin::Stm32FlashBtn_Action() { Pick(Picker::Stm32Flash, mWork.stm32FlashFile, mStm32FlashEF); }
void PrefWin::esptoolBtn_Action() { Pick(Picker::EspTool, mWork.espToolCk, mesptoolEF); }
void PrefWin::bin2pokeBtn_Action() { Pick(Picker::Bin2Poke, mWork.bin2PokeFolder, mbin2pokeEF); }
void PrefWin::armbinBtn_Action() { Pick(Picker::ArmBin, mWork.armNoneFolder, marmbinEF); }
void PrefWin::ijapBtn_Action() { Pick(Picker::IJAp, mWork.ijApFile, mijapEF); }
void PrefWin::pythonBtn_Action() { Pick(Picker::Python, mWork.pythonFolder, mPythonEF); }

void PrefWin::Label38_MouseDown() { UrlOpener::Open(HelpLinks::Bin2Poke()); }

// One export at a time: a press while one runs does nothing.
void PrefWin::PCGExportPB_Action()
{
    if (CharExportSave::Running())
        return;
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal || !terminal->Connected()) {
        AppModule::Beep();
        AppModule::Message(Localize::kNotConnectedP());
        return;
    }
    CharExportSave* save = CharExportSave::Start(AppModule::gPref->mDATAFolder);
    // FollowExport finds the export through Running(), so it has to come after Start. It also
    // comes before the terminal is asked for data, so that an export which ends at once still
    // hides the bar.
    FollowExport();
    if (!terminal->ExportCharData(save))
        save->Abandon();
}

void PrefWin::InportPCGPB_Action()
{
    // A loaded set reaches an open monitor through the loader's own glyph refresh.
    CharModule::LoadCharData(0, *AppModule::gPref);
    ShowCharChart();
}

void PrefWin::AsInitChrPB_Action()
{
    // The character-set actions are handed the live preferences object, not the working copy in
    // mWork.
    PrefCharSets::SaveAsInitial(*AppModule::gPref);
    CharSetChanged();
}

void PrefWin::DefaultPCGApplyPB_Action()
{
    PrefCharSets::ApplyBuiltIn(*AppModule::gPref, mFontPCGPM->currentIndex());
    CharSetChanged();
}

void PrefWin::CharSetChanged()
{
    ShowCharChart();
    // The monitor is refreshed only if one exists already; a null result just means there is
    // nothing to redraw.
    if (MonWin* monitor = MonWin::existing())
        monitor->mcc()->SetPCG();
}

// Only the palettes change here: mSyntaxColor keeps the working colours, and Shown turns each into
// what the chosen background row displays. Whoever changes mBackColor or mSyntaxColor has to call
// this afterwards.
void PrefWin::SetAllSyntaxColor()
{
    const int backRow = mBackColorPM->currentIndex();
    for (int i = 0; i < kSyntaxSampleCount; ++i) {
        QLineEdit* sample = mSyntaxEF[size_t(i)];
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Base, mBackColor);
        palette.setColor(QPalette::Text, PrefSyntaxColours::Shown(mSyntaxColor[size_t(i)], backRow));
        sample->setPalette(palette);
    }
}

void PrefWin::BackColorPM_Change(int row)
{
    // SetAllSyntaxColor takes the row from the popup, not from this argument, so the popup must
    // already stand on the new row.
    mBackColor = PrefSyntaxColours::Background(row);
    SetAllSyntaxColor();
}

void PrefWin::PushButton7_Action()
{
    mSyntaxColor = PrefSyntaxColours::Defaults();
    SetAllSyntaxColor();
}

void PrefWin::SyntaxEF_MouseDown(int index)
{
    // Read once, so that the colour offered in the dialog and the conversion back by FromPicked
    // use the same background row. The user picks among displayed colours, while mSyntaxColor
    // holds the working form.
    const int backRow = mBackColorPM->currentIndex();
    QColor& working = mSyntaxColor[size_t(index)];
    const QColor picked = AppModule::Messages().chooseColor(QStringLiteral("Select Color..."),
                                                            PrefSyntaxColours::Shown(working, backRow));
    // An invalid colour means that nothing was chosen, and the working colour stays.
    if (!picked.isValid())
        return;
    working = PrefSyntaxColours::FromPicked(picked, backRow);
    SetAllSyntaxColor();
}
