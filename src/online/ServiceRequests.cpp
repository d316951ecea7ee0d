#include "online/ServiceRequests.h"

#include "online/PulsaraSocialMedia.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Utf8.h"
#include "state/GameControl.h"

namespace ServiceRequests {
namespace {

QString Segment(const QString& value) {
    // However they are encoded, these two would move up the path and not be part of it.
    const bool isDots = value == "." || value == "..";
    return Utf8::Encode(isDots ? value + ' ' : value).toPercentEncoding();
}

void Deliver(const WebResponse& response, const VoidDelegateString& onAnswer, const VoidDelegate& onFailed) {
    if (response.succeeded && onAnswer)
        onAnswer(response.text);
    else if (!response.succeeded && onFailed)
        onFailed();
}

} // namespace

PulsaraSocialMedia& Client() {
    return *GameControl::instance->socialMedia;
}

Routine Get(QString endpoint, QStringList values, VoidDelegateString onAnswer, VoidDelegate onFailed) {
    // A path has no place for an empty id. The sync sets a real one before it saves the cache.
    if (Client().GPGS_UserId().isEmpty())
        Client().SetGPGS_UserId("1");
    values.prepend(Client().GPGS_UserId());
    for (const QString& value : values)
        endpoint += '/' + Segment(value);

    const WebRequest request = WebRequest::Get(endpoint);
    const WebResponse response = co_await request.Response();
    Deliver(response, onAnswer, onFailed);
}

Routine GetPage(const QString& endpoint, const QString& search, int page, VoidDelegateString onAnswer,
                VoidDelegate onFailed) {
    QStringList values{QString::number(page)};
    if (!search.trimmed().isEmpty())
        values.append(search);
    return Get(endpoint, values, std::move(onAnswer), std::move(onFailed));
}

Routine Post(QString endpoint, QString json, VoidDelegateString onAnswer, VoidDelegate onFailed) {
    const WebRequest request = WebRequest::Post(endpoint, Utf8::Encode(json), "application/json");
    const WebResponse response = co_await request.Response();
    Deliver(response, onAnswer, onFailed);
}

} // namespace ServiceRequests
