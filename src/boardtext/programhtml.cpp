/*
 * Builds a whole HTML page around a program's text. The template is a list of lines with a marker
 * line among them, and the page is made by putting the escaped program in the marker's place. The
 * program stands in a paragraph whose class the template's style ties to the font chosen by board
 * type.
 */
#include "boardtext/programhtml.h"

#include "boardtext/ijpkmodule.h"

#include <QStringList>

namespace IJPKModule {
namespace {

// Where the board display fonts can be downloaded, and the pages the footer
// names: this program's home, the board's official site and the font maker's.
const QString kFontSite = QStringLiteral("https://sendrel.net");
const QString kProductSite = QStringLiteral("https://sendrel.net/halvick/");
const QString kOfficialSite = QStringLiteral("https://ichigojam.net/");
const QString kMakerLog = QStringLiteral("https://sendrel.net/diary/");
// Must stay in the template, as the program's text goes where this is found.
const QString kContentsMark = QStringLiteral("<--CONTENTS-->");

struct FontFace {
    QString family;
    QString file;
};

// Board types other than 2 and 3 share the default face, whose file name differs from its family
// name.
FontFace FaceOf(int boardType)
{
    switch (boardType) {
    case 2:
        return {QStringLiteral("IchigoLatte-per-Kesmit"), QStringLiteral("IchigoLatte-per-Kesmit")};
    case 3:
        return {QStringLiteral("IchigonQuest-per-Kesmit"), QStringLiteral("IchigonQuest-per-Kesmit")};
    default:
        return {QStringLiteral("IchigoJam-per-Kesmit"), QStringLiteral("IchigoJam-per-Kesmit-1.4")};
    }
}

// Both arguments go in unescaped, so they must already be fit for HTML.
QString Link(const QString& address, const QString& text)
{
    return QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + text + QStringLiteral("</a><BR />");
}

} // namespace

QString HtmlTemplate(int boardType)
{
    const FontFace face = FaceOf(boardType);
    // Has no extension, since the two src lines add .ttf and .woff themselves.
    const QString fontPath = kFontSite + QStringLiteral("/ij/font/") + face.file;
    const QStringList lines = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"),
        QStringLiteral("\t<style type=\"text/css\">  "),
        QStringLiteral("\t\t@font-face {"),
        QStringLiteral("\t\t\tfont-family: '") + face.family + QStringLiteral("';"),
        QStringLiteral("\t\t\tsrc: url('") + fontPath + QStringLiteral(".ttf') format('truetype'),"),
        QStringLiteral("\t\t\t\t url('") + fontPath + QStringLiteral(".woff') format('woff')"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t\t.ijpk {"),
        QStringLiteral("\t\t\tfont-family: ") + face.family + u';',
        QStringLiteral("\t\t\tfont-size: 11px;"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t</style>  "),
        QStringLiteral("</head>"),
        QString(),
        QStringLiteral("<body>"),
        kContentsMark,
        QString(),
        Link(kProductSite, QStringLiteral("Font download...")),
        QStringLiteral("--------------<BR />"),
        Link(kOfficialSite, QStringLiteral("IchigoJam font: CC BY IchigoJam / jig.jp")),
        Link(kMakerLog, QStringLiteral("IchigoJam-per-Kesmit fonts: CC BY Kesmit, made from the IchigoJam font")),
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(u'\n');
}

QByteArray MakeHtmlPage(const BoardText& text, bool spaceFix, int boardType)
{
    QString body = U16toU8(text, spaceFix);
    // The ampersand goes first: done after "<", it would turn "&lt;" into "&amp;lt;" and the page
    // would show the entity's letters.
    body.replace(u'&', QStringLiteral("&amp;"));
    body.replace(u'<', QStringLiteral("&lt;"));
    body.replace(u'>', QStringLiteral("&gt;"));
    // Runs after the angle brackets are escaped, so that its own tags survive.
    body.replace(u'\n', QStringLiteral("<BR />\n"));
    const QString contents = QStringLiteral("<p class=\"ijpk\">\n") + body + QStringLiteral("</p>\n<BR />\n");
    QString page = HtmlTemplate(boardType);
    // The marker is looked up before the program goes in, and only its own characters are
    // replaced.
    page.replace(page.indexOf(kContentsMark), kContentsMark.size(), contents);
    // UTF-8 matches the charset the template's meta line declares.
    return page.toUtf8();
}

} // namespace IJPKModule
