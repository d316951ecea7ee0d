#pragma once

#include "platform/services/Service.h"

#include <QStringList>

/// The apps that are installed on this device.
class InstalledPackages {
public:
    static std::unique_ptr<InstalledPackages> MakeDefault();
    virtual ~InstalledPackages() = default;

    virtual QStringList PackageNames() const = 0;
};
