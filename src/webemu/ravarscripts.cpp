/*
 * Builds JavaScript source as strings and runs none of it; the caller has to run the Import
 * scripts in list order. Import uses PageCharacters to map codes to characters and Literal to
 * quote them.
 */
#include "webemu/ravarscripts.h"

#include "boardtext/boardtext.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace RAVarScripts {

namespace {
const QString kProgramField = QStringLiteral("document.getElementById('program').value=");
} // namespace

QString Export() { return QStringLiteral("document.getElementById(\"btn_export\").click();"); }

QString Reload() { return QStringLiteral("location.reload();"); }

QString Address() { return QStringLiteral("location.href"); }

QString Escape() { return QStringLiteral("document.getElementById(\"btn_esc\").click();"); }

QString Literal(const QString& text)
{
    // The text is wrapped in a one-element array to make a JSON document: A"B gives ["A\"B"].
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // ["..."]: the literal is all but the brackets.
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString PageCharacters(const QByteArray& codes)
{
    QString characters;
    characters.reserve(codes.size());
    for (const char ch : codes) {
        // Goes through quint8 because char may be signed: byte 0x80 must give 128, and then
        // U+0180, not a negative value.
        const char16_t code = quint8(ch);
        characters.append(QChar(code >= 128 ? char16_t(code + BoardText::kGlyphOffset) : code));
    }
    return characters;
}

QStringList Import(const QByteArray& codes)
{
    return {kProgramField + Literal(QString()) + u';', kProgramField + Literal(PageCharacters(codes)) + u';',
            QStringLiteral("document.getElementById('btn_import').click();")};
}

} // namespace RAVarScripts
