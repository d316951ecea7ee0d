#pragma once

#include <QThreadPool>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

// The pool thread, for work that takes longer than a frame and touches no state. A routine starts it
// and polls its future once a frame.

/// Unlike that of std::async, this future can be dropped without waiting for the work.
template <typename Result>
std::future<Result> InBackground(std::function<Result()> work) {
    const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}

template <typename Result>
bool IsReady(const std::future<Result>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
