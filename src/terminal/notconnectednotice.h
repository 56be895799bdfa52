#pragma once
// "Not connected...", said once for one thing the user did: a send that finds
// nothing at the other end raises the notice, and every raise until the event
// loop next runs (the rest of the same click or key press) joins the first.

#include <QObject>

class NotConnectedNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void raise();

private:
    bool mPending = false;
};
