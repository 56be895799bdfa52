#include "palette/keyactivation.h"

namespace {

// Keys that change what other keys do, and do nothing alone.
bool IsModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

bool KeyActivation::Pressed(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint64 timestamp)
{
    // Ctrl, Alt or Meta held makes the key a shortcut (Alt+F4 closes the
    // window); Shift only types another character.
    if (IsModifier(key) || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool again = key == mKey;
    // An event without a time (0) leaves only Qt's mark to go by.
    const bool releasedBefore = mReleased
        && (timestamp == 0 || timestamp < mReleasedAt || timestamp - mReleasedAt >= quint64(kRepeatGapMs));
    mKey = key;
    mReleased = false;
    return !autoRepeat && (!again || releasedBefore);
}

void KeyActivation::Released(int key, quint64 timestamp)
{
    if (key != mKey)
        return;
    mReleased = true;
    mReleasedAt = timestamp;
}

void KeyActivation::Reset() { mKey = 0; }
