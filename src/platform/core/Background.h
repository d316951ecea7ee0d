#pragma once

#include <QThreadPool>

#include <functional>
#include <future>
#include <memory>

/// Runs `work` on the pool thread. Unlike that of std::async, the future can be dropped without
/// waiting for the work; a routine polls it once a frame.
template <typename Result>
std::future<Result> InBackground(std::function<Result()> work) {
    const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}
