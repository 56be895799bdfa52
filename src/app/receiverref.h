#pragma once
// A weak reference to whoever waits for the board's answer (an editor, the
// web emulator bridge, the palette, the slot list, the preferences window):
// the receiver is a QObject that also implements the receiving interface, and
// once it is destroyed the reference gives nullptr, so a closed window simply
// receives nothing.

#include <QObject>
#include <QPointer>

#include <concepts>

template <class Interface>
class ReceiverRef {
public:
    ReceiverRef() = default;
    // Any QObject that implements the interface.
    template <class Both>
        requires std::derived_from<Both, QObject> && std::derived_from<Both, Interface>
    ReceiverRef(Both* receiver) : mGuard(receiver), mReceiver(receiver)
    {
    }

    // The receiver while it lives; nullptr once it is gone or when none was given.
    Interface* get() const { return mGuard ? mReceiver : nullptr; }

private:
    QPointer<QObject> mGuard;
    Interface* mReceiver = nullptr;
};
