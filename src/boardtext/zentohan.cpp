/*
 * Folds text in one pass over its UTF-16 units, writing into a worst-case buffer that is cut to
 * length at the end. Both public functions share this loop and differ in the template flag for
 * line ends.
 */
#include "boardtext/zentohan.h"

namespace IJPKModule {

namespace {

constexpr char16_t kLF = 10;
constexpr char16_t kCR = 13;

template <bool kLineEndsToLF>
QString Fold(const QString& text)
{
    // One character folds to two at most, as が does (base and mark), so doubling the length leaves
    // room for every result.
    QString result(2 * text.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(result.data());
    char16_t* out = begin;
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t ch = in[i];
        if (kLineEndsToLF && ch == kCR) {
            *out++ = kLF;
            // Skips the LF of a CR LF pair, which would otherwise give a second line end.
            if (i + 1 < size && in[i + 1] == kLF)
                ++i;
            continue;
        }
        const FoldedChar folded = ZenToHanChar(ch);
        if (folded.count > 0)
            *out++ = folded.first;
        if (folded.count > 1)
            *out++ = folded.second;
    }
    result.truncate(out - begin);
    return result;
}

} // namespace

QString ZenToHanIJ(const QString& text)
{
    return Fold<false>(text);
}

QString ZenToHanWithLF(const QString& text)
{
    return Fold<true>(text);
}

} // namespace IJPKModule
