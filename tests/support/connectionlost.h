#pragma once
// Waits until a terminal has told the user that the connection to the board
// was lost and its port is closed: what the user waits for before connecting
// again. The terminal shows no connection a moment before that, while its
// port closes, and a port still closing opens no other.

#include "recordingmessageservice.h"
#include "terminal/seriallink.h"
#include "terminal/terminalcore.h"

#include <QtTest>

#include <algorithm>

inline const QString kConnectionLostMessage = QStringLiteral("The connection to the board was lost.");

inline bool WaitUntilConnectionLost(const TerminalCore& core, const RecordingMessageService& messages, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            return core.MySerial().state() == SerialLink::State::Closed
                && std::any_of(messages.messages.cbegin(), messages.messages.cend(),
                               [](const MessageRequest& told) { return told.message == kConnectionLostMessage; });
        },
        timeoutMs);
}
