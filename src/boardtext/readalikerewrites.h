#pragma once
// Rewrites of parts of a line that are kept only where the line still reads
// as it did. Rewriting one number can change how the board reads what stands
// beside it: "`1 #2" with both numbers in decimal is "1 2", which the board
// reads as the one number 12.

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace IJPKModule {

struct TextRewrite {
    qsizetype start = 0; // of the part of the line it replaces
    qsizetype end = 0;
    QString text;        // what it is written as
};

struct RewrittenLine {
    QString text;
    QList<qsizetype> left; // indexes of the rewrites left out, in order
};

// The line with the rewrites (in line order, none overlapping another) made:
// all of them when the result reads as the line did, otherwise each in turn
// where the line, with it and those kept before it, still reads as it did.
RewrittenLine RewriteReadingAlike(QStringView line, const QList<TextRewrite>& rewrites,
                                  const std::function<bool(QStringView)>& readsAsLine);

} // namespace IJPKModule
