#pragma once
// A stand-in for the web emulator page, served on loopback at both emulator
// base paths ("/app/IchigoJam" and "/web"). It offers what the bridge relies
// on: the program in the address after "#", `btn_export` writing the current
// program into the address, the field `program` with `btn_import` taking it
// in as typed input, and `btn_esc`. Its export writes board codes 128 to
// 255 in either of the two encodings the bridge reads back: as this system
// writes them (display glyphs, yen sign, half-width kana), or, once
// halvickEncoding is "own", as the web emulator itself does (block
// elements, box pieces, arrows, card suits). Test hooks:
// halvickSetProgram(text), halvickProgram(), halvickTyped, halvickEscapes
// and halvickEncoding. Under the path
// "noexport" the page has no export button; "/web/redirect" answers with a
// redirect to "/elsewhere/", which lies on neither site.

#include <QHash>
#include <QString>
#include <QTcpServer>

class EmulatorPageServer : public QObject {
    Q_OBJECT
public:
    explicit EmulatorPageServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1 at a free port; false when it cannot.
    bool start();
    QString makerBase() const;
    QString publicBase() const;
    QString origin() const;

private:
    void serve(class QTcpSocket* socket);

    QTcpServer mServer;
    QHash<class QTcpSocket*, QByteArray> mRequests;  // what each connection has sent so far
};
