#include "platform/net/HttpClient.h"

#include "platform/storage/Utf8.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <utility>

namespace {

/// What is read out of the reply at a time. A compressed answer is unpacked as it is read, so small
/// reads stop a bomb in time.
constexpr qint64 pieceSize = 64 * 1024;

} // namespace

/// The half of the client that runs on its thread.
class HttpClient::Network : public QObject {
public:
    explicit Network(HttpClient& client) : client(client) {}

    void Start(quint64 id, const Order& order) {
        if (!manager)
            manager = new QNetworkAccessManager(this);
        // By default Qt checks certificates and follows no redirection from https to http.
        QNetworkRequest request(order.url);
        request.setTransferTimeout(static_cast<int>(client.limits.stall.count()));
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        if (order.body) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, order.contentType);
            // Each redirection of a POST is looked at in Redirected.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::UserVerifiedRedirectPolicy);
        }

        QNetworkReply* reply = order.body ? manager->post(request, *order.body) : manager->get(request);
        // Without a bound the reply takes in all that the socket brings, however far this thread has
        // fallen behind in reading it out; with one, the sender waits.
        reply->setReadBufferSize(pieceSize);
        transfers[id] = {reply};
        // Its context is the reply, so it goes with it.
        QTimer::singleShot(client.limits.deadline, reply, [this, id] {
            if (transfers.contains(id))
                Finish(id, {.error = "The transfer took too long"});
        });
        if (order.body) {
            connect(reply, &QNetworkReply::redirected, this,
                    [this, id](const QUrl& target) { Redirected(id, target); });
        }
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { Announced(id); });
        connect(reply, &QNetworkReply::readyRead, this, [this, id] { Receive(id); });
        connect(reply, &QNetworkReply::finished, this, [this, id] { Conclude(id); });
    }

    void Drop(quint64 id) {
        if (const auto transfer = transfers.extract(id)) {
            QNetworkReply* reply = transfer.mapped().reply;
            reply->disconnect(this);
            // Its end stops the transfer. abort() counts as a failure, and Qt warns if a real one meets it.
            reply->deleteLater();
        }
    }

private:
    struct Transfer {
        QNetworkReply* reply = nullptr;
        QByteArray body = {};
    };

    /// A POST goes on only to where it is sent again whole: 307 and 308 keep the method and the body,
    /// while the others would send a GET without it, whose answer would then seem to accept it.
    void Redirected(quint64 id, const QUrl& target) {
        QNetworkReply* reply = transfers.at(id).reply;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool keepsRequest = status == 307 || status == 308;
        // As for the other requests, never from https to http.
        const bool asSafe =
            target.scheme() == "https" || (target.scheme() == "http" && reply->url().scheme() == "http");
        if (keepsRequest && asSafe)
            emit reply->redirectAllowed();
        else
            Finish(id, {.error = QStringLiteral("A POST does not follow a redirection of status %1 to %2")
                                     .arg(status)
                                     .arg(target.toDisplayString().left(200))});
    }

    /// An answer that announces more than it may hold ends before its first byte.
    void Announced(quint64 id) {
        Transfer& transfer = transfers.at(id);
        const qint64 announced = transfer.reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > client.limits.answerBytes)
            Finish(id, {.error = "The answer is too large"});
        // Growing by steps would copy a large answer over and over, and hold two copies at a time.
        else if (transfer.body.capacity() < announced)
            transfer.body.reserve(announced);
    }

    /// False when the answer has grown too large, which ends the transfer.
    bool Receive(quint64 id) {
        Transfer& transfer = transfers.at(id);
        QNetworkReply* reply = transfer.reply;
        while (reply->isOpen() && reply->error() == QNetworkReply::NoError) {
            const QByteArray piece = reply->read(pieceSize);
            // Damaged compression ends the reply from within the read.
            if (!transfers.contains(id))
                return false;
            if (piece.isEmpty())
                break;
            if (transfer.body.append(piece).size() > client.limits.answerBytes) {
                Finish(id, {.error = "The answer is too large"});
                return false;
            }
        }
        return true;
    }

    void Conclude(quint64 id) {
        if (!Receive(id))
            return;
        const auto& [reply, body] = transfers.at(id);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::OperationCanceledError)
            Finish(id, {.error = "The transfer stalled"});
        else if (reply->error() != QNetworkReply::NoError)
            Finish(id, {.error = reply->errorString()});
        else if (status < 200) // Qt takes a status line that it cannot read for a good one.
            Finish(id, {.error = "The answer is not HTTP"});
        else if (status >= 300) // such as a 304, which says nothing of what was sent or asked for
            Finish(id, {.error = QStringLiteral("The status %1 does not answer the request").arg(status)});
        else
            Finish(id, {.succeeded = true, .body = body, .text = Utf8::Decode(body)});
    }

    void Finish(quint64 id, const WebResponse& response) {
        Drop(id);
        QMetaObject::invokeMethod(&client,
                                  [owner = &client, id, response] { owner->Complete(id, response); });
    }

    HttpClient& client;
    QNetworkAccessManager* manager = nullptr;
    std::map<quint64, Transfer> transfers;
};

HttpClient::HttpClient(HttpLimits limits) : limits(limits) {
    instance = this;
    thread.setObjectName("network");
}

HttpClient::~HttpClient() {
    // The network half ends while its thread still runs: the manager stops the threads that it keeps
    // for its connections, which post to this one, before this thread's event loop is taken down.
    if (network)
        QMetaObject::invokeMethod(
            network, [this] { delete std::exchange(network, nullptr); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    instance = nullptr;
}

quint64 HttpClient::Start(const Order& order, const Future<WebResponse>& response) {
    if (!network) {
        network = new Network(*this);
        network->moveToThread(&thread);
        thread.start();
    }
    const quint64 id = ++lastId;
    pending.emplace(id, response);
    QMetaObject::invokeMethod(network, [this, id, order] { network->Start(id, order); });
    return id;
}

void HttpClient::Abort(quint64 id) {
    if (pending.erase(id) > 0)
        QMetaObject::invokeMethod(network, [this, id] { network->Drop(id); });
}

void HttpClient::Complete(quint64 id, const WebResponse& response) {
    if (const auto request = pending.extract(id))
        request.mapped().Resolve(response);
}
