#pragma once

#include <QString>

#include <sys/types.h>

#include <chrono>
#include <map>
#include <vector>

/// The real `pulsara` program, offscreen and traced, so that it can be held at each step of a save and
/// killed there. A save lasts from the opening of a file in the data folder for writing until one of the
/// folder's files has been replaced; its steps are its system calls. What cannot be done throws.
class SavingProcess {
public:
    /// `dataHome` holds the data folder.
    explicit SavingProcess(const QString& dataHome);
    ~SavingProcess() { Kill(); }
    Q_DISABLE_COPY_MOVE(SavingProcess)

    /// Returns with the process held just before the step.
    void RunToNextStep();
    /// Lets it into that step, and no further.
    void LetStepRunFor(std::chrono::microseconds time) const;
    /// With SIGKILL. Afterwards the two below tell how far it had come.
    void Kill();

    bool IsSaving() const { return saving; }
    int FinishedSaves() const { return finishedSaves; }

private:
    /// Returns the thread that has stopped at a system call, and holds it there.
    pid_t RunToNextStop();
    void NoticeFinishedSave();
    std::vector<ino_t> StoredFiles() const;

    const QString dataFolder;
    std::vector<ino_t> storedFiles = StoredFiles();
    pid_t pid = 0;
    /// Each thread's last system call opened a file for writing.
    std::map<pid_t, bool> threadsOpeningForWriting;
    /// The thread that stands at a system call, and the one that saves.
    pid_t held = 0;
    pid_t saver = 0;
    bool saving = false;
    int finishedSaves = 0;
};
