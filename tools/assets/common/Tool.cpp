/*
 * Gives command-line programs one way to fail: code throws, on a worker thread too, and Run turns
 * the exception into a message and exit status 1.
 */
#include "common/Tool.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

void Tool::Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

int Tool::Run(int argc, char** argv, const QStringList& parameters,
              const std::function<void(const QStringList&)>& work) {
    try {
        const QStringList arguments(argv + 1, argv + argc);
        if (arguments.size() != parameters.size())
            Fail(QStringLiteral("Usage: %1 %2").arg(argv[0], parameters.join(' ')));
        work(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

void Tool::RunInParallel(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            // Each worker takes the next index in one atomic step, so no job runs twice.
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                jobs[i]();
        } catch (...) {
            // Moving the counter to the end stops the others from taking new jobs; those already
            // running finish.
            next = jobs.size();
            throw;
        }
    };
    // hardware_concurrency may return 0, and one worker is still needed.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    // If get throws, the remaining futures wait for their threads when destroyed, before `work`
    // and `next` go.
    for (std::future<void>& worker : workers)
        worker.get();
}

void Tool::WriteFile(const QString& path, const std::function<bool(const QString&)>& write) {
    const std::filesystem::path target = path.toStdString();
    std::filesystem::create_directories(target.parent_path());
    // Beside the target, so the rename stays within one file system.
    const QString temporary = path + ".part";
    if (!write(temporary))
        Fail("Cannot write " + path);
    std::filesystem::rename(temporary.toStdString(), target);
}
