#pragma once

#include <QString>

#include <sys/types.h>

#include <chrono>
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
    void RunToNextStop() const;
    void NoticeFinishedSave();
    std::vector<ino_t> StoredFiles() const;

    const QString dataFolder;
    std::vector<ino_t> storedFiles = StoredFiles();
    pid_t pid = 0;
    bool opensForWriting = false;
    bool saving = false;
    int finishedSaves = 0;
};
