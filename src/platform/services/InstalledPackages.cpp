#include "platform/services/InstalledPackages.h"

namespace {

/// A desktop runs none of a phone's apps.
class DesktopPackages : public InstalledPackages {
    QStringList PackageNames() const override { return {}; }
};

} // namespace

std::unique_ptr<InstalledPackages> InstalledPackages::MakeDefault() {
    return std::make_unique<DesktopPackages>();
}
