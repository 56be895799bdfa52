#pragma once
// A reference from one window to another through the small interface it
// implements: it goes null when that window is destroyed, so a holder that
// waits (AppModule::DoEvents) checks it again afterwards instead of calling
// into a deleted window.

#include <QPointer>
#include <QWidget>

template <class Interface>
class WindowLink {
public:
    WindowLink() = default;
    // window and link are the same object: the window as a widget and as
    // the interface it implements.
    WindowLink(QWidget* window, Interface* link) : mWindow(window), mLink(window ? link : nullptr) {}

    Interface* get() const { return mWindow ? mLink : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    QWidget* window() const { return mWindow.data(); }

private:
    QPointer<QWidget> mWindow;
    Interface* mLink = nullptr;
};
