/*
 * Supplies the default Analytics, which writes each event to the log as a single line.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Log.h"

namespace {

class LoggedAnalytics : public Analytics {
    void CustomEvent(const QString& name, const QVariantMap& values) override {
        // The values follow in key order: "Analytics event start level=3 mode=easy".
        QString line = "Analytics event " + name;
        for (const auto& [key, value] : values.asKeyValueRange())
            line += ' ' + key + '=' + value.toString();
        Log::Info(line);
    }
};

} // namespace

std::unique_ptr<Analytics> Analytics::MakeDefault() {
    return std::make_unique<LoggedAnalytics>();
}
