#include "platform/services/Links.h"

#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

/// A desktop has a browser, but none of the apps that a phone's app links name.
class DesktopLinks : public Links {
    bool TryOpen(const QString& address) override {
        const QUrl url(address, QUrl::StrictMode);
        return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
               QDesktopServices::openUrl(url);
    }
};

} // namespace

std::unique_ptr<Links> Links::MakeDefault() {
    return std::make_unique<DesktopLinks>();
}

void Links::Open(const QString& address) {
    if (!TryOpen(address))
        Log::Error("Nothing on this device opens " + address);
}
