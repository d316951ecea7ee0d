#include "webservice/LoopbackServer.h"

#include <httplib.h>

#include <stdexcept>

namespace {

constexpr const char* host = "127.0.0.1";
constexpr std::size_t largestBody = std::size_t{32} * 1024 * 1024;

/// The library's default would let two servers share a port, each getting some of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

LoopbackServer::LoopbackServer(int wantedPort, Handler handler)
    : server(std::make_unique<httplib::Server>()), port(wantedPort) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        const HttpAnswer answer =
            handler({QByteArray::fromStdString(in.method), QByteArray::fromStdString(in.target),
                     QByteArray::fromStdString(in.body),
                     QByteArray::fromStdString(in.get_header_value("Content-Type"))});
        out.status = answer.status;
        // Sent from the answer itself: a copy of a large one would count against the tests' client,
        // which measure the memory of the process that they share with it.
        const QByteArray body = answer.body;
        if (answer.chunks)
            out.set_chunked_content_provider("application/json; charset=utf-8",
                                             [chunks = answer.chunks](std::size_t, httplib::DataSink& sink) {
                                                 const QByteArray chunk = chunks();
                                                 if (chunk.isEmpty())
                                                     sink.done();
                                                 return chunk.isEmpty() ||
                                                        sink.write(chunk.constData(), chunk.size());
                                             });
        else if (body.isEmpty())
            out.set_content("", "application/json; charset=utf-8");
        else
            out.set_content_provider(body.size(), "application/json; charset=utf-8",
                                     [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         return sink.write(body.constData() + offset, length);
                                     });
        for (const auto& [name, value] : answer.headers)
            out.set_header(name.toStdString(), value.toStdString());
    };
    // The library decodes a path before it matches it, which would split a search at its slashes.
    const std::string anyPath = "[\\s\\S]*";
    server->Get(anyPath, serve);
    server->Post(anyPath, serve);
    server->set_socket_options(ReuseAddressOnly);
    server->set_payload_max_length(largestBody);
    // An idle connection would hold up the server's end.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(1);

    if (port == 0)
        port = server->bind_to_any_port(host);
    else if (!server->bind_to_port(host, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(wantedPort));

    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop before the server runs would be lost.
    while (!server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server->stop();
    thread.join();
}

QByteArray LoopbackServer::Address() const {
    return QByteArray("http://") + host + ':' + QByteArray::number(port);
}
