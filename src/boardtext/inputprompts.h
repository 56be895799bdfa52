#pragma once
// What INPUT prints before it waits for its answer: the string it is given
// ('INPUT "N?",A' prints "N?", right after whatever the line shows), or "?"
// when it is given none. A prompt that is an empty string prints nothing.
// And the line's other strings, which a program may print where INPUT's
// prompt would stand.

#include <QByteArrayList>
#include <QStringView>

namespace IJPKModule {

// The prompts of the line's INPUT statements, in the board's bytes, the
// empty ones left out.
QByteArrayList InputPrompts(QStringView line);

// The line's strings that are no INPUT prompt, in the board's bytes, the
// empty ones left out.
QByteArrayList OtherStrings(QStringView line);

} // namespace IJPKModule
