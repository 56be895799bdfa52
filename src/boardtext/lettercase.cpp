#include "boardtext/lettercase.h"

#include "boardtext/boardlabels.h"
#include "boardtext/boardnumber.h"
#include "boardtext/linetokens.h"

#include <QList>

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
// reference's text that it did not begin before, or no longer begin one it
// did: the board, which matches labels in exact case and lands on the first
// label line that begins the text from the "@" on, would then land the
// reference elsewhere ("GOTO @zed" with "@ZED" before "@zed").
bool CaseMovesALanding(const QList<QStringView>& lines, const QList<LineLabels>& labels, bool upper)
{
    // Each label and each reference's text, as written and in the case.
    QList<std::pair<QString, QString>> defined;
    QList<std::pair<QString, QString>> referred;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<LabelPlace> place = labels[i].defined) {
            const QStringView label = lines[i].sliced(place->start, place->end - place->start);
            defined.append({AsCode(label, std::nullopt), AsCode(label, upper)});
        }
        for (const LabelPlace& place : labels[i].referred) {
            const QStringView text = lines[i].sliced(place.start);
            referred.append({AsCode(text, std::nullopt), AsCode(text, upper)});
        }
    }
    for (const auto& [label, labelInCase] : defined) {
        for (const auto& [text, textInCase] : referred) {
            if (text.startsWith(label) != textInCase.startsWith(labelInCase))
                return true;
        }
    }
    return false;
}

} // namespace

QString IJUppercase(const QString& text, bool upper)
{
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QList<LineLabels> labels;
    labels.reserve(lines.size());
    QList<LineToken> tokens;
    for (const QStringView line : lines)
        labels.append(LabelsOf(line, tokens));
    const bool keepLabels = CaseMovesALanding(lines, labels, upper);

    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += u'\n';
        const QStringView line = lines[i];
        QList<LabelPlace> kept;
        if (keepLabels) {
            kept = labels[i].referred;
            if (labels[i].defined)
                kept.append(*labels[i].defined);
        }
        bool quotedOrComment = false;
        for (qsizetype at = 0; at < line.size(); ++at) {
            char16_t unit = Plain(line[at].unicode());
            if (unit == u'"') {
                quotedOrComment = !quotedOrComment;
            } else if (unit == u'\'') {
                quotedOrComment = true;
            } else if (!quotedOrComment
                       && std::none_of(kept.cbegin(), kept.cend(), [at](const LabelPlace& place) {
                              return at >= place.start && at < place.end;
                          })) {
                unit = Cased(unit, upper);
            }
            result += QChar(unit);
        }
    }
    return result;
}

} // namespace IJPKModule
