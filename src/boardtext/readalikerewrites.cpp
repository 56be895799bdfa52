#include "boardtext/readalikerewrites.h"

namespace IJPKModule {
namespace {

QString Rewritten(QStringView line, const QList<TextRewrite>& rewrites, const QList<bool>& made)
{
    QString result;
    result.reserve(line.size() + line.size() / 2);
    qsizetype done = 0;
    for (qsizetype i = 0; i < rewrites.size(); ++i) {
        if (!made[i])
            continue;
        result += line.sliced(done, rewrites[i].start - done);
        result += rewrites[i].text;
        done = rewrites[i].end;
    }
    result += line.sliced(done);
    return result;
}

} // namespace

RewrittenLine RewriteReadingAlike(QStringView line, const QList<TextRewrite>& rewrites,
                                  const std::function<bool(QStringView)>& readsAsLine)
{
    QList<bool> made(rewrites.size(), true);
    RewrittenLine result{Rewritten(line, rewrites, made), {}};
    if (rewrites.isEmpty() || readsAsLine(result.text))
        return result;
    // Rare: one rewrite at a time, so that only those that change the
    // reading are left out.
    made.fill(false);
    result.text = line.toString();
    for (qsizetype i = 0; i < rewrites.size(); ++i) {
        made[i] = true;
        QString tried = Rewritten(line, rewrites, made);
        if (readsAsLine(tried)) {
            result.text = std::move(tried);
        } else {
            made[i] = false;
            result.left << i;
        }
    }
    return result;
}

} // namespace IJPKModule
