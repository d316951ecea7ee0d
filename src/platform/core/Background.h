#pragma once

#include <QThreadPool>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The pool thread, for work that takes longer than a frame and touches no state. A routine starts it
// and awaits its result.

/// How many pieces of work started by InBackground have not yet ended; tests wait for none.
inline std::atomic<int> backgroundWorkUnderWay = 0;

/// What work on the pool thread gives: its value, or what it threw. A routine `co_await`s it, which
/// gives the value or throws that again; copies share it, and dropping it never waits for the work.
template <typename Result>
class Background {
public:
    bool IsReady() const { return state->ready.load(std::memory_order_acquire); }
    /// Once ready, and once only.
    Result Take() const {
        if (state->error)
            std::rethrow_exception(state->error);
        return std::move(*state->value);
    }

private:
    template <typename Value>
    friend class BackgroundPromise;
    friend class Routine;

    struct State {
        std::optional<Result> value;
        std::exception_ptr error;
        std::atomic<bool> ready = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The other end of a Background, for work on the pool thread that some other mechanism runs: it is
/// resolved once, from any thread. Copies share it.
template <typename Result>
class BackgroundPromise {
public:
    Background<Result> Future() const { return future; }
    void Resolve(Result value) const {
        future.state->value.emplace(std::move(value));
        future.state->ready.store(true, std::memory_order_release);
    }
    void Fail(std::exception_ptr error) const {
        future.state->error = std::move(error);
        future.state->ready.store(true, std::memory_order_release);
    }

private:
    Background<Result> future;
};

template <typename Work>
Background<std::invoke_result_t<Work>> InBackground(Work work) {
    const BackgroundPromise<std::invoke_result_t<Work>> result;
    backgroundWorkUnderWay.fetch_add(1, std::memory_order_relaxed);
    QThreadPool::globalInstance()->start([result, work = std::move(work)]() mutable {
        try {
            result.Resolve(work());
        } catch (...) {
            result.Fail(std::current_exception());
        }
        backgroundWorkUnderWay.fetch_sub(1, std::memory_order_release);
    });
    return result.Future();
}
