/*
 * Answers HTTP requests on the loopback address with a small emulator page that tests can drive.
 * Each connection's bytes are gathered by serve() until the request header is complete; the path
 * then picks the page, a redirect or a 404, and the connection is closed. The page's character
 * table is filled in from the IJPKModule tables for each answer. start() has to succeed before the
 * base addresses are asked for, since they contain the port.
 */
#include "emulatorpageserver.h"

#include "boardtext/ijpktables.h"

#include <QJsonObject>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrl>

namespace {

// The page; its "@@OWN@@" becomes the table of the characters the emulator
// writes for board codes 128 to 255 in its own exports, by the character
// this system writes for each.
const QByteArray kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>stand-in emulator</title></head><body>
<textarea id="program"></textarea>
<button id="btn_import">import</button>
<button id="btn_export">export</button>
<button id="btn_esc">esc</button>
<script>
var current = "";
try { current = decodeURIComponent(location.hash.substring(1)); } catch (e) { current = ""; }
window.halvickTyped = "";
window.halvickEncoding = "display";
var own = @@OWN@@;
window.halvickEscapes = 0;
window.halvickProgram = function () { return current; };
window.halvickSetProgram = function (text) { current = text; return true; };
document.getElementById("btn_export").onclick = function () {
    var text = current;
    if (window.halvickEncoding === "own")
        text = Array.from(current).map(function (ch) { return own[ch] || ch; }).join("");
    location.hash = encodeURIComponent(text);
};
document.getElementById("btn_import").onclick = function () {
    window.halvickTyped += document.getElementById("program").value;
};
document.getElementById("btn_esc").onclick = function () { window.halvickEscapes += 1; };
if (location.pathname.indexOf("noexport") >= 0)
    document.getElementById("btn_export").remove();
</script>
</body></html>
)";

// The character a table item ("%E2%96%98": percent-encoded UTF-8) stands for.
QString Character(const QString& item) { return QUrl::fromPercentEncoding(item.toLatin1()); }

// Entry 0 stands for board code 128 and entry 127 for 255. The key is this system's character and
// the value the emulator's; the page's export leaves characters without an entry as they are.
QByteArray Page()
{
    QJsonObject own;
    for (int code = 0; code < 128; ++code)
        own.insert(Character(IJPKModule::gRAVarCode2[code]), Character(IJPKModule::gRAVarCode[code]));
    return QByteArray(kPage).replace("@@OWN@@", QJsonDocument(own).toJson(QJsonDocument::Compact));
}

QByteArray Response(const QByteArray& status, const QByteArray& headers, const QByteArray& body)
{
    // The headers passed in must be empty or end with a line break, since the one added after them
    // forms the blank line before the body.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

} // namespace

EmulatorPageServer::EmulatorPageServer(QObject* parent) : QObject(parent)
{
    connect(&mServer, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* socket = mServer.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

// No port is given, so the system picks a free one. False means that listening failed.
bool EmulatorPageServer::start() { return mServer.listen(QHostAddress::LocalHost); }

QString EmulatorPageServer::origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(mServer.serverPort()); }

QString EmulatorPageServer::makerBase() const { return origin() + QStringLiteral("/app/IchigoJam"); }

QString EmulatorPageServer::publicBase() const { return origin() + QStringLiteral("/web"); }

void EmulatorPageServer::serve(QTcpSocket* socket)
{
    // A request may come in several pieces, so what has arrived is kept per socket until the blank
    // line ends the header.
    QByteArray& request = mRequests[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /web/x HTTP/1.1" splits into three words, of which the second is the path. A line
    // without one gives an empty path and so a 404.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = words.value(1);
    // The redirect is tested first, because its path also begins with "/web" and would otherwise
    // get the page.
    QByteArray answer;
    if (path.startsWith("/web/redirect"))
        answer = Response("302 Found", "Location: " + origin().toUtf8() + "/elsewhere/\r\n", QByteArray());
    else if (path.startsWith("/web") || path.startsWith("/app/IchigoJam") || path.startsWith("/elsewhere"))
        answer = Response("200 OK", "Content-Type: text/html; charset=utf-8\r\n", Page());
    else
        answer = Response("404 Not Found", "Content-Type: text/plain\r\n", "none");
    // This ends the life of the entry that request refers to, so request must not be used below.
    mRequests.remove(socket);
    socket->write(answer);
    // Closes only after the answer has been sent; the disconnected signal then deletes the socket.
    socket->disconnectFromHost();
}
