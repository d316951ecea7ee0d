#pragma once

#include "platform/core/Log.h"

#include <QStringList>

/// Collects the console log while it lives.
struct LogRecorder {
    QStringList infos;
    QStringList errors;

    /// The errors since the last call.
    QStringList TakeErrors() { return std::exchange(errors, {}); }

private:
    Log::Listener listener{[this](Log::Level level, const QString& message) {
        (level == Log::Level::error ? errors : infos).append(message);
    }};
};
