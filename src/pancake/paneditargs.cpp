// The PanCake command assistant's argument controls: the handlers that keep
// them in step and rebuild the command, the builders that read them, the
// sprite and stamp previews, and setting them from a decoded command line.

#include "pancake/paneditwin.h"

#include "controls/backdropcanvas.h"
#include "pancake/pancakecan.h"
#include "pancake/pancakedecoder.h"
#include "pancake/pancakemodule.h"
#include "pancake/pancakenumbers.h"
#include "pancake/pancakepickers.h"
#include "pancake/paneditrows.h"
#include "pancake/paneditrules.h"
#include "pancake/segmentedcontrol.h"
#include "pancake/sprwin.h"
#include "pancake/stampbwwin.h"
#include "pancake/stampcolwin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>

#include <algorithm>
#include <limits>

namespace {

// The most characters DataCEF_TextChange keeps of a colour stamp's data, counted after cleaning.
constexpr int kColourDataLimit = 64;
// Row numbers in the tone and pitch lists, not codes; they must follow any change in the order of
// those rows.
constexpr int kMuteTone = 4;
constexpr int kMutePitch = 13;
// In the background list of SPRITE START the images take rows 0..7 and the colours follow, so
// colour 3 is row 11.
constexpr int kFirstBackgroundColour = 8;
constexpr int kStripCell = 24;
constexpr int kStripColumns = 8;
// The transparent-colour popup that fills the stamp data fields' stray characters.
constexpr int kStampColour = 3;
constexpr int kUserColour = 5;

// A combo box's selected row's code, the text before its colon.
QString SelectedCode(const QComboBox* popup)
{
    return PanEditRules::RowCode(popup->currentText());
}

// A plain cast would wrap, turning 2^32 into 0; clamping keeps a huge number huge, so that a
// slider then stops at its own bound.
int Clamped(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Selects row in popup when the popup has it.
void SelectRow(QComboBox* popup, qint64 row)
{
    // A row the list does not have leaves the selection alone, whereas passing -1 on would clear
    // it.
    if (row >= 0 && row < popup->count())
        popup->setCurrentIndex(int(row));
}

} // namespace

int PanEditWin::Coordinate(int i) const
{
    // Builders read the slider and not the text field, so they get a whole number within the
    // slider's range whatever has been typed.
    return xySld(i)->value();
}

void PanEditWin::xySld_ValueChanged(int i)
{
    QLineEdit* field = xyEF(i);
    // Compares numbers, not texts, so "05" or "&h10" stays as typed while it equals the slider.
    // "12.5" differs from 12 and is rewritten. Equality also lets the field and slider handlers
    // come to rest instead of setting each other again.
    if (PanCakeNumbers::Val(field->text()) != double(xySld(i)->value()))
        field->setText(QString::number(xySld(i)->value()));
}

void PanEditWin::xyUD_Down(int i)
{
    QSlider* slider = xySld(i);
    if (slider->value() > slider->minimum())
        slider->setValue(slider->value() - 1);
}

void PanEditWin::xyUD_Up(int i)
{
    QSlider* slider = xySld(i);
    if (slider->value() < slider->maximum())
        slider->setValue(slider->value() + 1);
}

void PanEditWin::xyEF_TextChange(int i)
{
    // The text goes through three limits: Whole cuts the fraction and holds it within 64 bits,
    // Clamped within int, and the slider within its own range.
    xySld(i)->setValue(Clamped(PanCakeNumbers::Whole(PanCakeNumbers::Val(xyEF(i)->text()))));
    // A number beyond the range leaves the slider at its bound, also when it
    // stood there already: the field shows the bound.
    xySld_ValueChanged(i);
    BuildCoordinatePage(i);
}

void PanEditWin::xyEF_Open(int i)
{
    xyEF(i)->setText(QString::number(xySld(i)->value()));
}

void PanEditWin::BuildCoordinatePage(int i)
{
    // These index groups must match the Coordinate calls in the builders: 0..3 line, 4..6 circle,
    // 7..8 colour stamp, 9..10 one-colour stamp, 11..12 stored pattern, 13 and up sprite move.
    if (i <= 3)
        PCLine();
    else if (i <= 6)
        PCCircle();
    else if (i <= 8)
        PCStamp();
    else if (i <= 10)
        PCStamp1();
    else if (i <= 12)
        PCStamps();
    else
        PCSpriteMove();
}

void PanEditWin::ColorPM_Change(int i)
{
    // The table is in the order of the ColorPM indexes and is read without a check, so i must be
    // 0..5.
    void (PanEditWin::*const builders[])() = {&PanEditWin::PCClear, &PanEditWin::PCLine,   &PanEditWin::PCCircle,
                                              &PanEditWin::PCStamp, &PanEditWin::PCStamp1, &PanEditWin::PCSpriteUser};
    (this->*builders[i])();
}

void PanEditWin::FlipSC_Action(int i, int segment)
{
    // The segment is stored first because the builders read mFlip. Entry 0 belongs to the stamp
    // command and entry 1 to the sprite command; mRotete is divided the same way.
    mFlip[size_t(i)] = segment;
    if (i == 0)
        PCStamps();
    else
        PCSpriteFlip();
}

void PanEditWin::RotateSC_Action(int i, int segment)
{
    mRotete[size_t(i)] = segment;
    if (i == 0)
        PCStamps();
    else
        PCSpriteRotate();
}

void PanEditWin::ImageNumPM_Change(int i)
{
    if (i == 0)
        PCImage();
    else
        PCSpriteStart();
}

void PanEditWin::SegmentedControl3_Action(int segment)
{
    mVideo = segment;
    PCVideo();
}

void PanEditWin::SpriteNumPM_Change(int i)
{
    // Entry i builds the command that reads SpriteNumPM(i) and redraws sprite strip i, so the
    // three numberings must stay in step.
    void (PanEditWin::*const builders[])() = {&PanEditWin::PCSpriteCreate, &PanEditWin::PCSpriteMove,
                                              &PanEditWin::PCSpriteFlip, &PanEditWin::PCSpriteRotate};
    (this->*builders[i])();
}

void PanEditWin::StampPM_Open(int i)
{
    if (i > 1)
        return;
    QComboBox* popup = StampPM(i);
    popup->clear();
    popup->addItems(PanEditRows::Stamps());
    // The stamp command starts on row 1, the row StampPB_Action uses for pattern 0; sprite
    // creation starts on row 0.
    popup->setCurrentIndex(i == 0 ? 1 : 0);
}

void PanEditWin::StampPM_Change(int i)
{
    void (PanEditWin::*const builders[])() = {&PanEditWin::PCStamps, &PanEditWin::PCSpriteCreate,
                                              &PanEditWin::PCSpriteUser};
    (this->*builders[i])();
}

void PanEditWin::OctavePM_Change(int i)
{
    // Channels 0..3 together make one sound command, so a change in one of them rebuilds it with
    // all four.
    if (i < 4)
        PCSound();
    else
        PCSound1();
}

void PanEditWin::TonePM_Change(int i)
{
    // Tone list 5 has no octave or pitch list beside it in Channel; the music score reads its code
    // directly.
    if (i < 4)
        PCSound();
    else if (i == 4)
        PCSound1();
    else
        PCMusicScore();
}

void PanEditWin::PitchPM_Change(int i)
{
    if (i < 4)
        PCSound();
    else
        PCSound1();
}

void PanEditWin::MuteBtn_Action(int i)
{
    TonePM(i)->setCurrentIndex(kMuteTone);
    PitchPM(i)->setCurrentIndex(kMutePitch);
}

void PanEditWin::SoundNumPM_Change(int i)
{
    // Index 0 is the single sound, 1 the score, 2 playing and 3 loading; i must stay within 0..3.
    void (PanEditWin::*const builders[])() = {&PanEditWin::PCSound1, &PanEditWin::PCMusicScore,
                                              &PanEditWin::PCMusicPlay, &PanEditWin::PCMusicLoad};
    (this->*builders[i])();
}

void PanEditWin::TempoPM_Change()
{
    PCMusicScore();
}

void PanEditWin::PlaySC_Action(int segment)
{
    mPlayNow = segment;
    PCMusicScore();
}

void PanEditWin::PlayPlaySC_Action(int segment)
{
    mMusicPlay = segment;
    PCMusicPlay();
}

void PanEditWin::MMLNumPM_Change()
{
    PCMusicLoad();
}

void PanEditWin::BpsCB_Change()
{
    PCBps();
}

void PanEditWin::OutPortCB_Action()
{
    PCOut();
}

void PanEditWin::DataCEF_TextChange(int i)
{
    QPlainTextEdit* field = DataCEF(i);
    const QString text = field->toPlainText();
    const int transparent = ColorPM(i == 0 ? kStampColour : kUserColour)->currentIndex();
    const QString clean = PanEditRules::CleanStampData(text, transparent).left(kColourDataLimit);
    // Writing the cleaned text back changes the field again, and the handler run for that change
    // finds nothing to clean and builds the command. Returning here avoids a second build.
    if (clean != text) {
        QTextCursor cursor = field->textCursor();
        // Replacing the text puts the cursor at the start, so its place is saved first. It is held
        // within the new length: with 70 valid digits pasted and the cursor at 70, it returns to
        // 64.
        const int position = std::min(cursor.position(), int(clean.size()));
        field->setPlainText(clean);
        // textCursor() hands out a copy, so the moved cursor has to be set back on the field to
        // take effect.
        cursor = field->textCursor();
        cursor.setPosition(position);
        field->setTextCursor(cursor);
        return;
    }
    if (i == 0)
        PCStamp();
    else
        PCSpriteUser();
}

void PanEditWin::DataBEF_TextChange()
{
    const QString text = mDataBEF->text();
    const QString clean = PanEditRules::CleanStampData(text, ColorPM(kStampColour)->currentIndex());
    if (clean != text) {
        // As in DataCEF_TextChange, the cursor keeps its place unless the cleaned text has become
        // shorter than that.
        const int position = std::min(mDataBEF->cursorPosition(), int(clean.size()));
        mDataBEF->setText(clean);
        mDataBEF->setCursorPosition(position);
        return;
    }
    PCStamp1();
}

void PanEditWin::imgcan_imgclicked(int i, int image)
{
    // Both image lists have the images in their first eight rows, so the image number serves as
    // the row.
    if (image < 8)
        SelectRow(ImageNumPM(i), image);
}

void PanEditWin::palcan_palclicked(int i, int colour)
{
    if (colour < 0 || colour > 15)
        return;
    // Palette 6 sets the sprite background, whose colours follow the image rows. The other
    // palettes share their index with the colour list they set.
    if (i == 6)
        SelectRow(ImageNumPM(1), colour + kFirstBackgroundColour);
    else
        SelectRow(ColorPM(i), colour);
}

void PanEditWin::sprcan_MouseDown(int i, int x, int y)
{
    // StripSpriteAt holds its result within 0..15, so it can index mSprite without a further test.
    const int s = PanCakePickers::StripSpriteAt(x, y);
    SelectRow(SpriteNumPM(i), s);
    const MySprite& sprite = mPanCan->Screen().mSprite[size_t(s)];
    if (i == 0) {
        // Loads the clicked sprite's present pattern into the list, so that the command starts
        // from what the screen holds.
        SelectRow(StampPM(1), PanEditRules::StampRowOfPattern(sprite.mN));
    } else if (i == 1) {
        // Positions are 64-bit and may lie far off the screen; the slider shows the nearest value
        // it can.
        xySld(13)->setValue(Clamped(sprite.mX));
        xySld(14)->setValue(Clamped(sprite.mY));
    }
}

void PanEditWin::StampPB_Action(int i)
{
    // The window may be destroyed while the picker is open. The guarded pointer then turns null,
    // and the test below keeps the code from touching members that are gone.
    const QPointer<PanEditWin> self(this);
    const int picked = SprWin::instance()->SelSprite();
    // A negative result means no pick. Pattern 5 is row 6, as the list has one row ahead of the
    // patterns.
    if (self && picked >= 0)
        SelectRow(StampPM(i), picked + 1);
}

void PanEditWin::EditBWSprPB_Action()
{
    const QPointer<PanEditWin> self(this);
    const QString edited = StampBWWin::instance()->EditStamp(mDataBEF->text());
    // An empty result leaves the field as it was. New text goes through the field itself, so it is
    // cleaned like typed text.
    if (self && !edited.isEmpty())
        mDataBEF->setText(edited);
}

void PanEditWin::EditColSprPB_Action(int i)
{
    const QPointer<PanEditWin> self(this);
    // The transparent colour is read before the editor opens; field 0 takes it from the stamp's
    // colour list, field 1 from the user sprite's.
    const int transparent = ColorPM(i == 0 ? kStampColour : kUserColour)->currentIndex();
    const QString edited = StampColWin::instance()->EditStamp(DataCEF(i)->toPlainText(), transparent);
    if (self && !edited.isEmpty())
        DataCEF(i)->setPlainText(edited);
}

PanCakeBuild::SoundChannel PanEditWin::Channel(int i) const
{
    // The octave is given by row number, tone and pitch by the code at the front of their rows.
    return {OctavePM(i)->currentIndex(), SelectedCode(TonePM(i)), SelectedCode(PitchPM(i))};
}

void PanEditWin::PCClear()
{
    // Colour rows are in palette order, so the row number is the colour number.
    SetCommand(PanCakeBuild::Clear(ColorPM(0)->currentIndex()));
}

void PanEditWin::PCLine()
{
    SetCommand(PanCakeBuild::Line(Coordinate(0), Coordinate(1), Coordinate(2), Coordinate(3),
                                  ColorPM(1)->currentIndex()));
}

void PanEditWin::PCCircle()
{
    SetCommand(PanCakeBuild::Circle(Coordinate(4), Coordinate(5), Coordinate(6), ColorPM(2)->currentIndex()));
}

void PanEditWin::PCStamp()
{
    SetCommand(PanCakeBuild::Stamp(Coordinate(7), Coordinate(8), ColorPM(3)->currentIndex(),
                                   DataCEF(0)->toPlainText()));
}

void PanEditWin::PCStamp1()
{
    SetCommand(PanCakeBuild::Stamp1(Coordinate(9), Coordinate(10), ColorPM(4)->currentIndex(), mDataBEF->text()));
}

void PanEditWin::PCStamps()
{
    // The pattern goes over as the whole row text, unlike the flip and rotate codes, which are the
    // stored segment numbers.
    SetCommand(PanCakeBuild::Stamps(Coordinate(11), Coordinate(12), StampPM(0)->currentText(), mFlip[0], mRotete[0]));
    DrawStampPreview(0);
}

void PanEditWin::PCImage()
{
    SetCommand(PanCakeBuild::Image(ImageNumPM(0)->currentIndex()));
}

void PanEditWin::PCVideo()
{
    SetCommand(PanCakeBuild::Video(mVideo));
}

void PanEditWin::PCSpriteStart()
{
    // Sends the row's code because row and code differ for colours: colour 0 is row 8, while its
    // background code is 16.
    SetCommand(PanCakeBuild::SpriteStart(SelectedCode(ImageNumPM(1))));
}

void PanEditWin::PCSpriteCreate()
{
    SetCommand(PanCakeBuild::SpriteCreate(SpriteNumPM(0)->currentIndex(), StampPM(1)->currentText()));
    // Both pictures depend on this page's choices: the strip shows the sprites, the preview the
    // chosen pattern.
    DrawSpritePreview(0);
    DrawStampPreview(1);
}

void PanEditWin::PCSpriteMove()
{
    SetCommand(PanCakeBuild::SpriteMove(SpriteNumPM(1)->currentIndex(), Coordinate(13), Coordinate(14)));
    DrawSpritePreview(1);
}

void PanEditWin::PCSpriteFlip()
{
    SetCommand(PanCakeBuild::SpriteFlip(SpriteNumPM(2)->currentIndex(), mFlip[1]));
    DrawSpritePreview(2);
}

void PanEditWin::PCSpriteRotate()
{
    SetCommand(PanCakeBuild::SpriteRotate(SpriteNumPM(3)->currentIndex(), mRotete[1]));
    DrawSpritePreview(3);
}

void PanEditWin::PCSpriteUser()
{
    SetCommand(PanCakeBuild::SpriteUser(StampPM(2)->currentText(), ColorPM(5)->currentIndex(),
                                        DataCEF(1)->toPlainText()));
    DrawStampPreview(2);
}

void PanEditWin::PCSound()
{
    SetCommand(PanCakeBuild::Sound({Channel(0), Channel(1), Channel(2), Channel(3)}));
}

void PanEditWin::PCSound1()
{
    // Channel 4 is the single sound's own set of lists, apart from the four that PCSound reads.
    SetCommand(PanCakeBuild::Sound1(SoundNumPM(0)->currentIndex(), Channel(4)));
}

void PanEditWin::PCMusicScore()
{
    SetCommand(PanCakeBuild::MusicScore(SoundNumPM(1)->currentIndex(), OctavePM(4)->currentIndex(), mPlayNow,
                                        mTempoPM->currentText(), SelectedCode(TonePM(5)), mMMLEF->toPlainText()));
}

void PanEditWin::PCMusicPlay()
{
    SetCommand(PanCakeBuild::MusicPlay(mMusicPlay, SoundNumPM(2)->currentIndex()));
}

void PanEditWin::PCMusicLoad()
{
    SetCommand(PanCakeBuild::MusicLoad(SoundNumPM(3)->currentIndex(), mMMLNumPM->currentText()));
}

void PanEditWin::PCReset()
{
    SetCommand(PanCakeBuild::Reset());
}

void PanEditWin::PCOut()
{
    int ports = 0;
    for (int n = 0; n < 8; ++n) {
        // Box n sets bit n, the same order SetOut unpacks: boxes 0 and 3 checked give 1 + 8 = 9.
        if (OutPortCB(n)->isChecked())
            ports |= 1 << n;
    }
    SetCommand(PanCakeBuild::Out(ports));
}

void PanEditWin::PCBps()
{
    SetCommand(PanCakeBuild::Bps(mBpsCB->currentText()));
}

void PanEditWin::DrawSpritePreview(int n)
{
    BackdropCanvas* strip = sprcan(n);
    QImage picture(strip->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const auto& sprites = mPanCan->Screen().mSprite;
    for (int s = 0; s < int(sprites.size()); ++s) {
        // Sprites without a pattern leave their cell transparent. Visibility is not tested, so
        // hidden sprites appear in the strip too.
        if (sprites[size_t(s)].mN == MySprite::kNoPattern)
            continue;
        // Sprite 10 goes to column 2, row 1, at (48, 24). The grid must match StripSpriteAt, or a
        // click would select another sprite than the one shown.
        painter.drawImage(QPoint(kStripCell * (s % kStripColumns), kStripCell * (s / kStripColumns)),
                          sprites[size_t(s)].GetPicture(kStripCell));
    }
    // Painting has to end before the picture is handed over.
    painter.end();
    strip->SetBackdrop(picture);
}

void PanEditWin::DrawStampPreview(int n)
{
    BackdropCanvas* preview = sprprev(n);
    QImage picture(preview->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Reads the hex digits at the front of the row and stops at the first other character, so
    // "1A:" gives 26.
    const qint64 k = PanCakeNumbers::HexWord(StampPM(n)->currentText().toLatin1());
    // A number outside the store or an empty entry leaves the preview transparent, which also
    // clears the previous picture.
    if (k >= 0 && k < pancakemodule::kEntries && !pancakemodule::gSpritePic[size_t(k)].isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Stretches the small pattern over the whole preview; with smoothing off its pixels keep
        // hard edges.
        painter.drawImage(picture.rect(), pancakemodule::gSpritePic[size_t(k)]);
    }
    preview->SetBackdrop(picture);
}

void PanEditWin::DecodePanCmd(const QByteArray& line)
{
    // A line that does not decode leaves the controls as they are.
    const std::optional<PanCakeDecoded> decoded = PanCakeDecoder::DecodePanCmd(line);
    if (!decoded)
        return;
    const QList<qint64>& values = decoded->values;
    switch (decoded->command) {
    case PanCakeDecoded::Command::Clear:
        SelectRow(ColorPM(0), values[0]);
        mCommandPM->setCurrentIndex(0);
        break;
    case PanCakeDecoded::Command::Line:
        // The values come in slider order, x1, y1, x2, y2, with the colour as the fifth, so a
        // decoded line must carry five values.
        for (int k = 0; k < 4; ++k)
            xySld(k)->setValue(Clamped(values[k]));
        SelectRow(ColorPM(1), values[4]);
        break;
    case PanCakeDecoded::Command::Circle:
        // The circle's x, y and radius go to sliders 4..6, the ones PCCircle reads, and the fourth
        // value is the colour.
        for (int k = 0; k < 3; ++k)
            xySld(4 + k)->setValue(Clamped(values[k]));
        SelectRow(ColorPM(2), values[3]);
        break;
    }
}
