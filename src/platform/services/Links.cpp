#include "platform/services/Links.h"

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

/// A desktop has a browser, but none of the apps that a phone's app links name.
class DesktopLinks : public Links {
    bool TryOpen(const QString& address) override {
        return IsWebAddress(address) && QDesktopServices::openUrl(QUrl(address));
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
