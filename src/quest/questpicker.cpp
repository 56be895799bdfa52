#include "quest/questpicker.h"

#include "quest/questpickerhost.h"

QuestPicker::QuestPicker(QuestPickerHost& host, const QString& title, const Frame& frame)
    : mHost(host), mTitle(title), mFrame(frame)
{
}

void QuestPicker::Close()
{
    if (mClosed)
        return;
    mClosed = true;
    if (mCloseHandler)
        mCloseHandler();
}

QString QuestPicker::Show(QuestPicker* parent)
{
    mHost.Run(*this, parent);
    // However the host ended the show, the picker is closed now.
    Close();
    return mHex;
}
