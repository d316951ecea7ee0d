/*
 * Runs the app as a traced child process and halts it at the system calls it makes while saving,
 * so that a test can kill it at a chosen one. The constructor leaves it stopped at its start;
 * RunToNextStep then moves it on, LetStepRunFor lets it race, and Kill ends it. A save begins when
 * a file in the data folder is opened for writing, and ends when the set of stored files changes.
 */
#include "stress/SavingProcess.h"

#include "platform/device/SingleCopy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// The folder must exist, or its canonical path is empty. Links are resolved because the paths read
// from /proc are resolved too.
SavingProcess::SavingProcess(const QString& dataHome)
    : dataFolder(QDir(dataHome + "/Pulsara").canonicalPath()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataHome);
    environment.insert("SDL_AUDIODRIVER", "dummy");
    // Owns the bytes that `variables` points into, so it must live until execle. All this is built
    // before the fork, as the child of a threaded process may do very little before it executes a
    // program.
    QByteArrayList settings = environment.toStringList().join('\0').toUtf8().split('\0');
    std::vector<char*> variables;
    for (QByteArray& setting : settings)
        variables.push_back(setting.data());
    variables.push_back(nullptr);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + "/pulsara");

    pid = fork();
    if (pid == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        // A traced child stops by itself once execle succeeds, and the waitpid below waits for
        // that. If it fails, the child exits and the parent throws.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0)
            execle(program.constData(), program.constData(), nullptr, variables.data());
        _exit(EXIT_FAILURE);
    }
    if (int status = 0; pid < 0 || waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status))
        throw std::runtime_error("Cannot start and trace " + program.toStdString());
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
}

void SavingProcess::RunToNextStep() {
    for (const QDeadlineTimer deadline(std::chrono::minutes(1)); !deadline.hasExpired();) {
        RunToNextStop();
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof call, &call);
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY) {
            // Kept for the exit stop, which reports the result but not which call it was.
            opensForWriting = call.entry.nr == SYS_openat && (call.entry.args[2] & O_ACCMODE) != O_RDONLY;
            // The call is held here and has not run yet.
            if (saving)
                return;
        } else if (saving) {
            NoticeFinishedSave();
        } else if (opensForWriting && !call.exit.is_error) {
            const QString opened = QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(call.exit.rval);
            const QString file = QFile::symLinkTarget(opened);
            // The lock, which the start opens for writing, is never written.
            saving = file.startsWith(dataFolder + '/') && file != dataFolder + '/' + SingleCopy::lockFileName;
        }
    }
    throw std::runtime_error("The app saves no more");
}

void SavingProcess::LetStepRunFor(std::chrono::microseconds time) const {
    // Returns without waiting for the next stop, so Kill should follow.
    ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
    // No sleep is that short.
    for (const QDeadlineTimer end(time, Qt::PreciseTimer); !end.hasExpired();) {
    }
}

void SavingProcess::Kill() {
    if (pid == 0)
        return;
    kill(pid, SIGKILL);
    // A stop may be reported before the death, so it waits on until the process is gone.
    for (int status = 0; waitpid(pid, &status, 0) == pid && WIFSTOPPED(status);) {
    }
    pid = 0;
    // The raced step may still have completed the save.
    NoticeFinishedSave();
}

void SavingProcess::RunToNextStop() const {
    // PTRACE_O_TRACESYSGOOD adds the 0x80, which tells these stops from a real SIGTRAP. Other
    // signals are handed on to the app with the next ptrace.
    constexpr int systemCallStop = SIGTRAP | 0x80;
    for (long signal = 0; signal != systemCallStop;) {
        ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status))
            throw std::runtime_error("The app has ended by itself");
        signal = WSTOPSIG(status);
    }
}

void SavingProcess::NoticeFinishedSave() {
    // Compares inode numbers: a new file put in the place of an old one shows, a write into the
    // same file does not.
    if (const auto before = std::exchange(storedFiles, StoredFiles()); storedFiles != before) {
        saving = false;
        ++finishedSaves;
    }
}

std::vector<ino_t> SavingProcess::StoredFiles() const {
    std::vector<ino_t> files;
    for (const QFileInfo& file : QDir(dataFolder).entryInfoList({"*.dat"})) {
        if (struct stat facts{}; stat(QFile::encodeName(file.filePath()).constData(), &facts) == 0)
            files.push_back(facts.st_ino);
    }
    return files;
}
