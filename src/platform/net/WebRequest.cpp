/*
 * Turns an address into a running exchange: the constructor hands an accepted one to HttpClient
 * and keeps the returned id, with which the destructor aborts it.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/HttpClient.h"

WebRequest WebRequest::Get(const QString& address) {
    return {address, std::nullopt, {}};
}

WebRequest WebRequest::Post(const QString& address, const QByteArray& body, const QString& contentType) {
    return {address, body, contentType};
}

WebRequest::WebRequest(const QString& address, const std::optional<QByteArray>& body,
                       const QString& contentType) {
    if (IsWebAddress(address))
        id = HttpClient::instance->Start({QUrl(address), body, contentType}, response);
    else
        response.Resolve({.error = "Not an http or https address: " + address.left(200)});
}

WebRequest::~WebRequest() {
    HttpClient::instance->Abort(id);
}

bool IsWebAddress(const QString& address) {
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}
