#include "terminal/notconnectednotice.h"

#include "services/messageservice.h"
#include "services/localize.h"

#include <QTimer>

void NotConnectedNotice::raise()
{
    if (mPending)
        return;
    mPending = true;
    QTimer::singleShot(0, this, [this] {
        // Raises while the message is up join it too.
        AppModule::Message(Localize::kNotConnectedP());
        mPending = false;
    });
}
