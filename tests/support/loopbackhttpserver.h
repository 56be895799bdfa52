#pragma once
// A small HTTP server on 127.0.0.1 for tests of the program's web requests:
// it records each request (method, path, headers, body) and answers with the
// body the test set, or never.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };
    enum class Answer { Body, Never };

    explicit LoopbackHttpServer(QObject* parent = nullptr);

    // Listens on a free loopback port; false when none can be had.
    bool start();
    quint16 port() const { return mServer.serverPort(); }
    // "127.0.0.1:port", as a board program would name the server.
    QByteArray hostAndPort() const;

    // How the next requests are answered.
    void answerWith(const QByteArray& body) { mAnswer = Answer::Body; mBody = body; }
    void answerNever() { mAnswer = Answer::Never; }

    const QList<Request>& requests() const { return mRequests; }

private:
    void readRequest(QTcpSocket* socket);
    void respond(QTcpSocket* socket);

    QTcpServer mServer;
    QHash<QTcpSocket*, QByteArray> mPending;
    QList<Request> mRequests;
    Answer mAnswer = Answer::Body;
    QByteArray mBody;
};
