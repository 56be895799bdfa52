#pragma once
// The twelve sample programs of the machine-code window: the C sample (also
// the text of a new window) and eleven hand-assembly programs, each of which
// assembles without a message.

#include <QString>
#include <QStringList>

namespace B2PSamples {

inline constexpr int kCount = 12;

// The titles, in the order of the sample popup ("LED" stands twice).
QStringList Titles();

// Sample index (0 to 11); empty for any other index. Lines end with LF.
QString Sample(int index);

} // namespace B2PSamples
