#pragma once

#include <QtGlobal>

#include <memory>
#include <utility>

/// Reaches a service of the device: `Service<Links>::Get().Open(...)`.
///
/// `Interface::MakeDefault()` supplies this platform's implementation at the first use. It lasts as
/// long as the process, so it keeps no state of one run of the app.
template <typename Interface>
class Service {
public:
    static Interface& Get() {
        if (replacement)
            return *replacement;
        static const std::unique_ptr<Interface> standard = Interface::MakeDefault();
        return *standard;
    }

    /// Puts another implementation in its place for as long as this lives.
    class Override {
    public:
        explicit Override(Interface& service) : previous(std::exchange(replacement, &service)) {}
        ~Override() { replacement = previous; }
        Q_DISABLE_COPY_MOVE(Override)

    private:
        Interface* previous;
    };

private:
    static inline Interface* replacement = nullptr;
};
