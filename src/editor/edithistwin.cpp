/*
 * Steps an editor through its recorded texts. Bind takes the number of versions once and starts at
 * the newest; FPbtn_Action then moves mTarget between 0 and mPstMax, updates the buttons and the
 * number, and writes the matching text. The numbers count up towards the newest version while
 * mPastData holds the newest first, so the index is mirrored. ShowHistWin does the binding before
 * it blocks in exec().
 */
#include "editor/edithistwin.h"

#include "editor/editwin.h"
#include "services/localize.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr QSize kSize(240, 100);
constexpr int kButtonPixels = 11;
constexpr int kNumberPixels = 16;

QPointer<EditHistWin> sInstance;

void SetPixelSize(QWidget* control, int size)
{
    QFont font = control->font();
    font.setPixelSize(size);
    control->setFont(font);
}
} // namespace

EditHistWin* EditHistWin::instance()
{
    if (!sInstance)
        sInstance = new EditHistWin();
    return sInstance;
}

EditHistWin::EditHistWin()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Localize::kHistoricalData());
    setFixedSize(kSize);
    setModal(true);
    createControls();
}

void EditHistWin::createControls()
{
    // The order must match kBack and kForward, as the loop index becomes both the button's slot
    // and the argument of FPbtn_Action.
    const std::array<QString, 2> captions = {Localize::kBack(), Localize::kForward()};
    const std::array<QRect, 2> rects = {QRect(20, 20, 80, 20), QRect(140, 20, 80, 20)};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(captions[size_t(index)], this);
        button->setObjectName(QStringLiteral("FPbtn%1").arg(index));
        button->setGeometry(rects[size_t(index)]);
        button->setEnabled(false);
        // Keeps the Enter key from pressing a button that merely happens to be the dialog's
        // default.
        button->setAutoDefault(false);
        SetPixelSize(button, kButtonPixels);
        connect(button, &QPushButton::clicked, this, [this, index] { FPbtn_Action(index); });
        mFPbtn[size_t(index)] = button;
    }
    mNumLV = new QLabel(QStringLiteral("0"), this);
    mNumLV->setObjectName(QStringLiteral("NumLV"));
    mNumLV->setGeometry(100, 20, 40, 20);
    mNumLV->setAlignment(Qt::AlignCenter);
    SetPixelSize(mNumLV, kNumberPixels);
    mPushButton3 = new QPushButton(Localize::kClose(), this);
    mPushButton3->setObjectName(QStringLiteral("PushButton3"));
    mPushButton3->setGeometry(80, 60, 80, 20);
    mPushButton3->setAutoDefault(false);
    SetPixelSize(mPushButton3, kButtonPixels);
    connect(mPushButton3, &QPushButton::clicked, this, &QDialog::close);
}

void EditHistWin::Bind(EditWin* editor)
{
    mEf = editor;
    // An empty history gives -1 and a single version gives 0; in both cases Back stays disabled.
    mPstMax = int(editor->Document().mPastData.size()) - 1;
    mTarget = mPstMax;
    mNumLV->setText(QString::number(mPstMax));
    mFPbtn[kBack]->setEnabled(mPstMax > 0);
    mFPbtn[kForward]->setEnabled(false);
}

void EditHistWin::ShowHistWin(EditWin* editor)
{
    Bind(editor);
    // With WA_DeleteOnClose set, exec() deletes the dialog before it returns, so no member may be
    // used after this call.
    exec();
}

void EditHistWin::FPbtn_Action(int index)
{
    mTarget = index == kForward ? std::min(mTarget + 1, mPstMax) : std::max(mTarget - 1, 0);
    mFPbtn[kBack]->setEnabled(mTarget > 0);
    mFPbtn[kForward]->setEnabled(mTarget < mPstMax);
    mNumLV->setText(QString::number(mTarget));
    if (!mEf)
        return;
    const QStringList& past = mEf->Document().mPastData;
    // With four versions mPstMax is 3: target 3 reads entry 0, the newest, and one step back to
    // target 2 reads entry 1.
    const int entry = mPstMax - mTarget;
    // mPstMax dates from Bind, so the list is checked again at its present size.
    if (entry < 0 || entry >= past.size())
        return;
    mEf->SetProgramText(past.at(entry));
    mEf->ChangeSyntaxColor(true, -1, -1);
}
