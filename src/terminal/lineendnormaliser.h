#pragma once
// Received bytes with their line ends made LF. The board ends its lines with
// CR LF, and a read can end between the two: the CR gives its LF at once and
// the LF that starts the next read is then the same line end, not a second.

#include <QByteArray>

class LineEndNormaliser {
public:
    // Every CR LF, lone CR and lone LF of bytes made LF.
    QByteArray normalise(const QByteArray& bytes);

private:
    bool mAfterCR = false;  // the last read ended with a CR
};
