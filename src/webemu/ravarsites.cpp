/*
 * Checks, builds and takes apart emulator addresses, in which the program stands after a base. The
 * bases come from IJPKModule by number, 0 for the maker's and 1 for the public one, and Selector
 * turns a base back into its number. The functions keep no state, so the caller passes the base
 * that its address uses.
 */
#include "webemu/ravarsites.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/webemulator.h"

#include <QUrl>

namespace RAVarSites {

namespace {
const QString kBareTypeName = QStringLiteral("RAVarText Type");

// What text holds after the first occurrence of base, up to its next one.
QString AfterBase(const QString& text, const QString& base)
{
    const qsizetype at = text.indexOf(base);
    if (at < 0)
        return QString();
    const qsizetype from = at + base.size();
    // With base B, the text "B/#1B/#2" gives "/#1"; without a second B, the length -1 takes all
    // the rest.
    const qsizetype next = text.indexOf(base, from);
    return text.mid(from, next < 0 ? -1 : next - from);
}
} // namespace

QString MakerBase() { return IJPKModule::RAVarBaseURL(0); }

QString PublicBase() { return IJPKModule::RAVarBaseURL(1); }

int Selector(const QString& base) { return base == PublicBase() ? 1 : 0; }

bool IsEmulatorAddress(const QString& url)
{
    if (IJPKModule::RAVarEmulatorOf(url) < 0)
        return false;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    // The decoded path is searched, so folder steps written as %2E%2E are found too.
    const QString path = parsed.path(QUrl::FullyDecoded);
    return !path.contains(QStringLiteral("/../")) && !path.endsWith(QStringLiteral("/.."))
        && !path.contains(QStringLiteral("/./"));
}

QString EmptyPage(const QString& base) { return base + u'/'; }

QString ProgramPage(const QString& displayText, const QString& base)
{
    return QString::fromUtf8(IJPKModule::MakeRAVarData(displayText, Selector(base), kBareTypeName));
}

QString SwitchTarget(const QString& current, const QString& chosen)
{
    const QString other = chosen == PublicBase() ? MakerBase() : PublicBase();
    if (current.contains(chosen))
        return current;
    return chosen + AfterBase(current, other);
}

QString ProgramText(const QString& address, const QString& base)
{
    return IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(IJPKModule::MakeRAVarToAsc(address, base), true), true);
}

QByteArray SendBytes(const QString& address, const QString& base)
{
    // The added LF ends the last line, and the loop drops it where one stands already: "10
    // A\r\n\r\n20 B" becomes "10 A\n20 B\n".
    QByteArray bytes = IJPKModule::MakeRAVarToAsc(address, base) + '\n';
    bytes.replace("\r\n", "\n").replace('\r', '\n');
    QByteArray arranged;
    arranged.reserve(bytes.size());
    for (const char ch : bytes) {
        if (ch == '\n' && arranged.endsWith('\n'))
            continue;
        arranged.append(ch);
    }
    return arranged;
}

} // namespace RAVarSites
