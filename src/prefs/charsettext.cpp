/*
 * Checks a text in one pass, line by line, and gives up at the first bad line or at row 2049, so a
 * large wrong file is not read through.
 */
#include "prefs/charsettext.h"

namespace {

// A pixel row: a decimal number 0 to 255, blanks and tabs around it allowed.
bool isRow(QByteArrayView line)
{
    const QByteArray row = line.toByteArray().trimmed();
    // At most three characters also keeps value within 999; 007 passes, 0255 does not.
    if (row.isEmpty() || row.size() > 3)
        return false;
    int value = 0;
    for (const char digit : row) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
    }
    return value <= 255;
}

} // namespace

namespace CharSetText {

bool IsCharacterSet(const QByteArray& text)
{
    int rows = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (++rows > kRowCount || !isRow(QByteArrayView(text).sliced(start, end - start)))
            return false;
        // Without this the LF of a CR LF would start an empty line, which isRow refuses.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return rows == kRowCount;
}

} // namespace CharSetText
