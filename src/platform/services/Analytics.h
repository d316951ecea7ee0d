#pragma once

#include "platform/services/Service.h"

#include <QString>
#include <QVariantMap>

/// Takes note of how the app is used. On a desktop the events go to the console log and no further.
class Analytics {
public:
    static std::unique_ptr<Analytics> MakeDefault();
    virtual ~Analytics() = default;

    virtual void CustomEvent(const QString& name, const QVariantMap& values) = 0;
};
