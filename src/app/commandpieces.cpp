#include "app/commandpieces.h"

#include "boardtext/rbtmodule.h"

namespace CommandPieces {
namespace {

QString OneLineEnd(const QString& text)
{
    QString lines = text;
    return lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QByteArray OneLineEnd(const QByteArray& bytes)
{
    QByteArray lines = bytes;
    return lines.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

QList<SendPiece> Typed(const QString& text, int pauseMs)
{
    QList<SendPiece> pieces;
    const auto type = [&pieces, pauseMs](QChar ch) {
        const QString one(ch);
        const QByteArray bytes = RbtModule::MakeSendData(one);
        if (!bytes.isEmpty())
            pieces.append({bytes, RbtModule::HexToZenKana(one), pauseMs, {}});
    };
    const QString lines = OneLineEnd(text);
    const QList<QStringView> parts = QStringView(lines).split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (RbtModule::LineEndCodeIn(RbtModule::MakeSendData(parts[i].toString())) != 0)
            continue;
        for (const QChar ch : parts[i])
            type(ch);
        if (i + 1 < parts.size())
            type(u'\n');
    }
    return pieces;
}

QList<SendPiece> TypedBytes(const QByteArray& bytes, int pauseMs)
{
    QList<SendPiece> pieces;
    for (const char b : OneLineEnd(bytes))
        pieces.append({QByteArray(1, b), RbtModule::HexToZenKana(uchar(b)), pauseMs, {}});
    return pieces;
}

QList<SendPiece> Hidden(const QByteArray& bytes, int pauseMs)
{
    QList<SendPiece> pieces;
    for (const char b : OneLineEnd(bytes))
        pieces.append({QByteArray(1, b), std::nullopt, pauseMs, {}});
    return pieces;
}

SendPiece Step(std::function<void()> action, int pauseMs)
{
    return {QByteArray(), std::nullopt, pauseMs, std::move(action)};
}

void RunActions(const QList<SendPiece>& pieces)
{
    for (const SendPiece& piece : pieces) {
        if (piece.action)
            piece.action();
    }
}

} // namespace CommandPieces
