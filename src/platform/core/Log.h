#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

/// The console log, one line a message. Main thread only.
namespace Log {

enum class Level { information, error };

void Info(const QString& message);
void Error(const QString& message);

/// Hears every message for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, const QString&)>;

    explicit Listener(Callback callback);
    ~Listener();
    Q_DISABLE_COPY_MOVE(Listener)

private:
    Callback callback;
};

/// Runs `action` and logs what it throws. No exception may pass through QML or Qt's event loop, so
/// this stands at the edge of every callback. Returns whether the action ran to its end.
template <typename Action>
bool Guard(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        Error(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace Log
