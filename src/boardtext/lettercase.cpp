#include "boardtext/lettercase.h"

#include "boardtext/boardlabels.h"
#include "boardtext/boardnumber.h"
#include "boardtext/linetokens.h"

#include <QList>
#include <QMultiHash>

#include <algorithm>
#include <optional>

namespace IJPKModule {
namespace {

// A glyph of codes 32..127 is the plain character: the same board code.
char16_t Plain(char16_t unit)
{
    return unit >= 0x120 && unit < 0x180 ? char16_t(unit - 0x100) : unit;
}

// A plain unit in the case asked for.
char16_t Cased(char16_t plain, bool upper)
{
    if (upper && plain >= u'a' && plain <= u'z')
        return char16_t(plain - 0x20);
    if (!upper && plain >= u'A' && plain <= u'Z')
        return char16_t(plain + 0x20);
    return plain;
}

// The text as board codes, its letters in the case asked for or as they are.
QString AsCode(QStringView text, std::optional<bool> upper)
{
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t plain = Plain(text[i].unicode());
        result[i] = upper ? Cased(plain, *upper) : plain;
    }
    return result;
}

// A stretch of a line holding a label's name.
struct LabelPlace {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The labels of one line: the one its text begins with, if any, and the
// references to labels.
struct LineLabels {
    std::optional<LabelPlace> defined;
    QList<LabelPlace> referred;
};

LineLabels LabelsOf(QStringView line, QList<LineToken>& tokens)
{
    LineLabels labels;
    const std::optional<TypedLineNumber> number = ReadTypedLineNumber(line);
    const qsizetype textStart = number ? number->textStart : SkipBlanks(line, 0);
    if (textStart < line.size() && line[textStart] == u'@')
        labels.defined = LabelPlace{textStart, LabelDefinitionEnd(line, textStart)};
    ReadLineTokens(line, tokens);
    for (const LineToken& token : tokens) {
        if (token.kind == LineToken::Label)
            labels.referred.append({token.start, token.end});
    }
    return labels;
}

// Whether writing the letters in one case makes some label begin a
// reference's text that it did not begin before: the board, which matches
// labels in exact case and lands on the first label line that begins the
// text from the "@" on, would then land the reference elsewhere ("GOTO @zed"
// with "@ZED" before "@zed"). A label that began a text as written still
// begins it in one case.
bool CaseMovesALanding(const QList<QStringView>& lines, const QList<LineLabels>& labels, bool upper)
{
    // The labels by their text in the case, with the lengths they come in.
    QMultiHash<QString, QString> labelsInCase;
    QList<qsizetype> lengths;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<LabelPlace> place = labels[i].defined) {
            const QStringView label = lines[i].sliced(place->start, place->end - place->start);
            labelsInCase.insert(AsCode(label, upper), AsCode(label, std::nullopt));
            if (!lengths.contains(label.size()))
                lengths.append(label.size());
        }
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const LabelPlace& place : labels[i].referred) {
            const QStringView text = lines[i].sliced(place.start);
            const QString asWritten = AsCode(text, std::nullopt);
            const QString inCase = AsCode(text, upper);
            for (const qsizetype length : lengths) {
                if (length > text.size())
                    continue;
                const auto [first, last] = labelsInCase.equal_range(inCase.first(length));
                for (auto label = first; label != last; ++label) {
                    if (!asWritten.startsWith(*label))
                        return true;
                }
            }
        }
    }
    return false;
}

} // namespace

QString IJUppercase(const QString& text, bool upper)
{
    // Only lines that hold an "@" hold labels; most programs have few.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QList<LineLabels> labels(lines.size());
    QList<LineToken> tokens;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(u'@'))
            labels[i] = LabelsOf(lines[i], tokens);
    }
    const bool keepLabels = CaseMovesALanding(lines, labels, upper);

    QString result(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            *out++ = u'\n';
        const QStringView line = lines[i];
        QList<LabelPlace> kept;
        if (keepLabels) {
            kept = labels[i].referred;
            if (labels[i].defined)
                kept.append(*labels[i].defined);
        }
        const auto inKeptLabel = [&kept](qsizetype at) {
            return std::any_of(kept.cbegin(), kept.cend(),
                               [at](const LabelPlace& place) { return at >= place.start && at < place.end; });
        };
        bool quotedOrComment = false;
        for (qsizetype at = 0; at < line.size(); ++at) {
            char16_t unit = Plain(line[at].unicode());
            if (unit == u'"')
                quotedOrComment = !quotedOrComment;
            else if (unit == u'\'')
                quotedOrComment = true;
            else if (!quotedOrComment && (kept.isEmpty() || !inKeptLabel(at)))
                unit = Cased(unit, upper);
            *out++ = unit;
        }
    }
    return result;
}

} // namespace IJPKModule
