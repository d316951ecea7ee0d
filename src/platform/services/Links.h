#pragma once

#include "platform/services/Service.h"

#include <QString>

/// Hands web addresses and app links to whatever opens them on this device.
class Links {
public:
    static std::unique_ptr<Links> MakeDefault();
    virtual ~Links() = default;

    /// Logs one line when nothing can open the address.
    void Open(const QString& address);

protected:
    virtual bool TryOpen(const QString& address) = 0;
};
