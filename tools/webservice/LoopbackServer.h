#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

struct HttpRequest {
    QByteArray method;
    /// The path as it was sent, still percent-encoded.
    QByteArray target;
    QByteArray body = {};
    QByteArray contentType = {};
};

struct HttpAnswer {
    int status = 200;
    QByteArray body = {};
    std::map<QByteArray, QByteArray> headers = {};
    /// When set, the body is sent in chunks of no announced length: each call gives the next, until
    /// one is empty or the client goes. Called on the server's thread.
    std::function<QByteArray()> chunks = {};
};

/// Serves HTTP on 127.0.0.1, and nowhere else, for as long as it lives.
class LoopbackServer {
public:
    /// Called on the server's threads, for several requests at once.
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    /// Port 0 picks a free one. Throws std::runtime_error when the port is taken.
    LoopbackServer(int port, Handler handler);
    ~LoopbackServer();
    Q_DISABLE_COPY_MOVE(LoopbackServer)

    /// As "http://127.0.0.1:8642".
    QByteArray Address() const;

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    std::thread thread;
};
