#pragma once

#include "platform/scene/Routine.h"

#include <QByteArray>
#include <QString>

struct WebResponse {
    /// The exchange completed within its time, the whole body arrived, and the final status is a 2xx;
    /// for a POST, one that came to the POST itself, since it follows only a redirection that keeps
    /// its body.
    bool succeeded = false;
    QByteArray body = {};
    /// The body as UTF-8. It is decoded on the network's thread, since a long one would take a frame.
    QString text = {};
    /// Why it did not succeed.
    QString error = {};
};

/// One HTTP exchange. It starts when it is made and is aborted when it ends, so as a local of a
/// routine it stops with that routine:
///
///     const WebRequest request = WebRequest::Get(address);
///     const WebResponse response = co_await request.Response();
///
/// An address that is neither http nor https fails. Main thread only.
class WebRequest {
public:
    static WebRequest Get(const QString& address);
    static WebRequest Post(const QString& address, const QByteArray& body, const QString& contentType);

    ~WebRequest();
    Q_DISABLE_COPY_MOVE(WebRequest)

    const Future<WebResponse>& Response() const { return response; }

private:
    WebRequest(const QString& address, const std::optional<QByteArray>& body, const QString& contentType);

    Future<WebResponse> response;
    quint64 id = 0;
};

/// Whether `address` is an http or https address with a host.
bool IsWebAddress(const QString& address);
