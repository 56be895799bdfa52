#pragma once
// Which key presses on a control that acts on any key are presses the user
// made: one for each time a key goes down, however long it is held, and
// none for a modifier alone or a shortcut.
//
// A held key repeats. Qt marks the repeats it recognises, but on a busy X
// desktop some of the server's repeats, each a release and a press at the
// same moment, reach the program as a new press. So a press of the key last
// pressed counts only when that key was released, and not pressed again at
// once: the times the events carry (the server's, not when the program got
// to them) tell a repeat's release and press, which come together, from the
// user's, which are a keystroke apart.

#include <QtGlobal>

class KeyActivation {
public:
    // A release and a press of one key closer than this are a repeat: no
    // finger lets a key up and presses it again so fast.
    static constexpr qint64 kRepeatGapMs = 30;

    // A key went down (timestamp in ms, as the event carries it); true when
    // the control is to act on it.
    bool Pressed(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint64 timestamp);
    // A key went up.
    void Released(int key, quint64 timestamp);
    // The control lost the keyboard: a key held then is let go elsewhere.
    void Reset();

private:
    int mKey = 0;  // the key last pressed, 0 for none
    bool mReleased = false;
    quint64 mReleasedAt = 0;
};
