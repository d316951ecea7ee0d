#pragma once

#include "platform/core/Background.h"
#include "platform/core/Clocks.h"

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

/// What a suspended routine waits for. Every wait lasts at least until the next frame or step.
struct Wait {
    enum class Phase { frame, step };

    Phase phase = Phase::frame;
    double until = 0;
    const bool* ready = nullptr;
    /// Set by another thread.
    const std::atomic<bool>* arrived = nullptr;
};

inline Wait NextFrame() {
    return {};
}

inline Wait NextStep() {
    return {.phase = Wait::Phase::step};
}

/// Ends in the first frame at or after that time of the game clock.
inline Wait Until(double time) {
    return {.until = time};
}

inline Wait Seconds(double length) {
    return Until(GameClock::Now() + length);
}

/// A value that arrives later, such as a web response. Copies share it; a routine can await it.
template <typename T>
class Future {
public:
    void Resolve(T value) const {
        state->value = std::move(value);
        state->ready = true;
    }

private:
    friend class Routine;

    struct State {
        std::optional<T> value;
        bool ready = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// A coroutine that the main loop resumes; it does nothing until `Component::StartRoutine` gets it.
/// It can `co_await` a Wait, a Future, the Background of work on the pool thread or another Routine.
///
/// A routine outlives the call that made it, so it takes its arguments by value, and it is never a
/// lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Where a routine, or the innermost of those that it awaits, stands.
    struct Suspension {
        std::coroutine_handle<> resumePoint;
        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    /// Runs up to the next wait. What the routine throws ends it, and is thrown on from here.
    void Resume();
    bool IsDone() const { return handle.done(); }
    const Wait& Awaited() const;

private:
    struct WaitAwaiter : std::suspend_always {
        WaitAwaiter(Suspension& suspension, Wait wait) : suspension(suspension), wait(wait) {}
        void await_suspend(std::coroutine_handle<> waiting) const { suspension = {waiting, wait}; }

        Suspension& suspension;
        Wait wait;
    };

    template <typename T>
    struct FutureAwaiter : WaitAwaiter {
        FutureAwaiter(Suspension& suspension, const Future<T>& future)
            : WaitAwaiter(suspension, {.ready = &future.state->ready}), state(future.state) {}
        T await_resume() const { return *state->value; }

        std::shared_ptr<typename Future<T>::State> state;
    };

    template <typename T>
    struct BackgroundAwaiter : WaitAwaiter {
        BackgroundAwaiter(Suspension& suspension, const Background<T>& work)
            : WaitAwaiter(suspension, {.arrived = &work.state->ready}), work(work) {}
        T await_resume() const { return work.Take(); }

        Background<T> work;
    };

    struct InnerAwaiter : std::suspend_always {
        explicit InnerAwaiter(Handle inner) : inner(inner) {}
        std::coroutine_handle<> await_suspend(Handle outer) const;
        void await_resume() const;

        Handle inner;
    };

    struct FinalAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    Routine get_return_object() {
        own.resumePoint = Handle::from_promise(*this);
        return Routine(Handle::from_promise(*this));
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {*suspension, wait}; }
    InnerAwaiter await_transform(const Routine& inner) const { return InnerAwaiter(inner.handle); }
    template <typename T>
    FutureAwaiter<T> await_transform(const Future<T>& future) const {
        return {*suspension, future};
    }
    template <typename T>
    BackgroundAwaiter<T> await_transform(const Background<T>& work) const {
        return {*suspension, work};
    }

    Suspension own;
    /// That of the outermost routine.
    Suspension* suspension = &own;
    std::coroutine_handle<> outer = std::noop_coroutine();
    std::exception_ptr error;
};
