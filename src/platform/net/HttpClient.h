#pragma once

#include "platform/net/WebRequest.h"

#include <QThread>
#include <QUrl>

#include <chrono>
#include <map>

/// Beyond these a transfer counts as failed.
struct HttpLimits {
    /// How long nothing may move. It is real time: the network does not follow the game clock.
    std::chrono::milliseconds stall = std::chrono::seconds(30);
    /// How long a transfer may take in all, so that an answer that trickles in ends too. Real time.
    std::chrono::milliseconds deadline = std::chrono::seconds(60);
    qsizetype answerBytes = qsizetype{32} * 1024 * 1024;
};

/// Carries the WebRequests. They run on a thread of their own, because Qt looks for proxies, loads
/// certificates and unpacks answers on the thread that asks. Its operations are for the main thread.
class HttpClient : public QObject {
public:
    static inline HttpClient* instance = nullptr;

    explicit HttpClient(HttpLimits limits);
    ~HttpClient() override;

    /// Requests that have neither been answered nor aborted.
    int PendingCount() const { return static_cast<int>(pending.size()); }

private:
    friend class WebRequest;
    class Network;

    struct Order {
        QUrl url;
        /// None for a GET.
        std::optional<QByteArray> body;
        QString contentType;
    };

    quint64 Start(const Order& order, const Future<WebResponse>& response);
    void Abort(quint64 id);
    void Complete(quint64 id, const WebResponse& response);

    const HttpLimits limits;
    QThread thread;
    /// Made by the first request; it lives on `thread` and is deleted there, before the thread ends.
    Network* network = nullptr;
    std::map<quint64, Future<WebResponse>> pending;
    quint64 lastId = 0;
};
