#pragma once

#include <QStringList>

#include <functional>
#include <vector>

/// What the asset programs share.
namespace Tool {

/// Throws std::runtime_error.
[[noreturn]] void Fail(const QString& message);

/// The body of `main`: calls `work` with one argument for each of `parameters`, prints what it throws
/// and gives the exit status.
int Run(int argc, char** argv, const QStringList& parameters,
        const std::function<void(const QStringList&)>& work);

using Job = std::function<void()>;

/// Starts the jobs in order, on all cores. The first failure ends the run and is thrown again here.
void RunInParallel(const std::vector<Job>& jobs);

/// Lets `write` fill a temporary file and renames that to `path`, so a running app never reads half
/// a file. `write` returns whether it succeeded.
void WriteFile(const QString& path, const std::function<bool(const QString& temporaryPath)>& write);

} // namespace Tool
