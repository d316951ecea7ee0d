/*
 * Runs a private pulseaudio process with a null sink, and records the sink's monitor through a
 * parec child. Construction points this process's PulseAudio variables at a socket in a temporary
 * folder, launches the server and polls the socket until it accepts; destruction kills the server
 * and puts the variables back. Each recording has its own child, pipe and reader thread, which
 * appends samples and arrival times under a mutex. Queries take the same mutex, and turn frame
 * numbers into clock times through those arrivals.
 */
#include "support/SoundServer.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace {

constexpr char sinkName[] = "pulsara_test";
/// A slow machine under a full build may take this long to start a server or a recorder.
constexpr int startMilliseconds = 30000;

// The pointers lead into `strings`, which must outlive them unchanged; exec needs the null at the
// end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts `command` with that environment, its output going to `output` and its errors to `errors`;
/// 0 if it cannot start. The child ends with this process, also when a test is killed.
pid_t Spawn(const QStringList& command, std::vector<std::string> environment, int output, int errors) {
    std::vector<std::string> arguments;
    for (const QString& argument : command)
        arguments.push_back(argument.toStdString());
    // Built before the fork, because allocating in the child could hang on a heap lock that
    // another thread, such as a recording's reader, held at that moment.
    const std::vector<char*> argumentPointers = Pointers(arguments);
    const std::vector<char*> environmentPointers = Pointers(environment);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return 0;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Linux sends this signal when the thread that forked ends, so a child should be started
        // from a thread that outlives it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before the prctl call, no signal would ever come, so the child checks
        // for a new parent and leaves.
        if (getppid() != parent)
            _exit(EXIT_FAILURE);
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        // The duplicates lack the close-on-exec flag, so they survive the exec while the
        // descriptors they come from close.
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvpe(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
        // Kept at once, since later calls may change errno.
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, the read below would never see the pipe close after a
    // successful exec.
    close(report[1]);
    int error = 0;
    // The pipe closes at a successful exec, and brings its error otherwise.
    const bool failed = pid < 0 || read(report[0], &error, sizeof error) == sizeof error;
    close(report[0]);
    // The child that could not exec is reaped here, so it leaves no zombie. errno is set after
    // that, as waitpid could overwrite it, and tells the caller why, for instance ENOENT for a
    // program that is not installed.
    if (failed && pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        errno = error;
    }
    return failed ? 0 : pid;
}

// Tells a listening server from a mere socket file by connecting, and hangs up at once.
bool Accepts(const QString& socketPath) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // The address starts zeroed and its last byte is left alone, so the path stays terminated; a
    // longer one is cut.
    std::memcpy(address.sun_path, path.constData(),
                std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
    const bool accepted = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return accepted;
}

/// Whether the child has ended, reaping it if so.
bool HasExited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Signals the child and waits until it is gone and reaped. The guard matters: kill with 0 would
// signal this whole process group, and with -1 nearly every process it may reach.
void End(pid_t pid, int signal) {
    if (pid <= 0)
        return;
    kill(pid, signal);
    // A stopped process acts on other signals only once it is continued, so the wait below could
    // last forever; SIGKILL needs no such help.
    if (signal != SIGKILL)
        kill(pid, SIGCONT);
    int status = 0;
    // Only an interrupted wait is repeated; other errors, such as a child already reaped, end the
    // loop.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// An empty optional means the variable was unset, which PutBack must tell from one set to an empty
// value.
std::optional<QByteArray> Swap(const char* name, const QByteArray& value) {
    std::optional<QByteArray> before;
    if (qEnvironmentVariableIsSet(name))
        before = qgetenv(name);
    qputenv(name, value);
    return before;
}

void PutBack(const char* name, const std::optional<QByteArray>& before) {
    if (before)
        qputenv(name, *before);
    else
        qunsetenv(name);
}

} // namespace

// The state that the reader thread and the recording share. The mutex guards `values`, `arrivals`
// and `ended`; `pid` and `pipe` are set before the thread starts and stay as they are. It lives on
// the heap so that its address holds when a Recording is moved, as the thread keeps a plain
// pointer to it.
struct SoundServer::Recording::Shared {
    mutable std::mutex mutex;
    std::vector<float> values;
    /// The frame count after each block, and when it arrived.
    std::vector<std::pair<qint64, Clock::time_point>> arrivals;
    bool ended = false;
    pid_t pid = 0;
    int pipe = -1;
    std::thread reader;

    void Read() {
        std::vector<char> bytes(4096);
        // Bytes of an unfinished frame, carried over from the read before.
        std::size_t held = 0;
        for (;;) {
            const ssize_t count = read(pipe, bytes.data() + held, bytes.size() - held);
            if (count < 0 && errno == EINTR)
                continue;
            // 0 means that the last writer closed the pipe, as happens when the recorder exits.
            if (count <= 0)
                break;
            // Taken before the lock, so that waiting for a query does not make the block look
            // late.
            const Clock::time_point now = Clock::now();
            held += static_cast<std::size_t>(count);
            // Cuts to whole frames of 8 bytes: of 4095 bytes, 4088 are stored as 511 frames and 7
            // wait. As fewer than 8 ever wait, the next read has room; with none it would return 0
            // and pass for the end.
            const std::size_t whole = held / (2 * sizeof(float)) * (2 * sizeof(float));
            {
                const std::lock_guard lock(mutex);
                const std::size_t start = values.size();
                values.resize(start + whole / sizeof(float));
                std::memcpy(values.data() + start, bytes.data(), whole);
                arrivals.emplace_back(static_cast<qint64>(values.size() / 2), now);
            }
            std::memmove(bytes.data(), bytes.data() + whole, held - whole);
            held -= whole;
        }
        const std::lock_guard lock(mutex);
        ended = true;
    }
};

// Waits for the first frames before it returns, so that what a test plays next falls within the
// recording.
SoundServer::Recording::Recording(const QStringList& command, const std::vector<std::string>& environment)
    : shared(std::make_shared<Shared>()) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe for the recorder");
    const int errors = open("/dev/null", O_WRONLY | O_CLOEXEC);
    shared->pid = Spawn(command, environment, ends[1], errors);
    // Only the child may hold the writing end, or the reader would not see the pipe close when the
    // recorder exits.
    close(ends[1]);
    close(errors);
    shared->pipe = ends[0];
    if (shared->pid == 0) {
        close(shared->pipe);
        throw std::runtime_error("Cannot start parec (package pulseaudio-utils)");
    }
    shared->reader = std::thread([shared = shared.get()] { shared->Read(); });
    const QDeadlineTimer deadline(startMilliseconds);
    while (FrameCount() == 0) {
        if (HasEnded() || deadline.hasExpired())
            throw std::runtime_error("The recorder heard nothing at the sink's monitor");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Leaves `shared` null in the source, which may then only be destroyed or assigned to, as the
// other methods use it unchecked.
SoundServer::Recording::Recording(Recording&&) noexcept = default;
SoundServer::Recording& SoundServer::Recording::operator=(Recording&& other) noexcept {
    if (this != &other) {
        // Takes over the present recorder and ends it on leaving the block. Overwriting `shared`
        // alone would destroy a thread that was never joined, which terminates the program.
        const Recording ended(std::move(*this));
        shared = std::move(other.shared);
    }
    return *this;
}

SoundServer::Recording::~Recording() {
    if (!shared)
        return;
    // The order matters: the child's end closes the pipe, that ends the reader's loop, and only
    // after the join can the descriptor go without the thread still reading from it.
    End(shared->pid, SIGTERM);
    shared->reader.join();
    close(shared->pipe);
}

// Copies under the lock, so callers can measure the sound at leisure while more arrives.
Sound SoundServer::Recording::Heard() const {
    const std::lock_guard lock(shared->mutex);
    return {shared->values};
}

qint64 SoundServer::Recording::FrameCount() const {
    const std::lock_guard lock(shared->mutex);
    return static_cast<qint64>(shared->values.size() / 2);
}

bool SoundServer::Recording::HasEnded() const {
    const std::lock_guard lock(shared->mutex);
    return shared->ended;
}

std::vector<SoundServer::Recording::Onset> SoundServer::Recording::Onsets(float threshold, double gap) const {
    const Sound sound = Heard();
    const auto gapFrames = static_cast<qint64>(std::ceil(gap * frameRate));
    std::vector<Onset> onsets;
    // Lets a sound at frame 0 count as an onset.
    qint64 lastLoud = -gapFrames;
    for (qint64 frame = 0; frame < sound.FrameCount(); ++frame) {
        if (std::max(std::abs(sound.values[2 * frame]), std::abs(sound.values[2 * frame + 1])) < threshold)
            continue;
        if (frame - std::exchange(lastLoud, frame) >= gapFrames)
            onsets.push_back({frame, static_cast<double>(frame) / frameRate, {}});
    }
    // Heard and TimeOf lock the mutex themselves, and it is not recursive, so this method must not
    // hold it.
    for (Onset& onset : onsets)
        onset.heardAt = TimeOf(onset.frame);
    return onsets;
}

std::vector<SoundServer::Recording::Onset> SoundServer::Recording::Strikes(float threshold, float rise,
                                                                           double spacing) const {
    std::vector<Onset> strikes;
    for (const int frame : Heard().Strikes(threshold, rise, spacing))
        strikes.push_back({frame, static_cast<double>(frame) / frameRate, TimeOf(frame)});
    return strikes;
}

// Each loud frame closes the run before it. Loud frames 99 and 5000 with silence between give a
// gap from 100 to 5000, about 0.11 s. `atLeast` should be above 0, since neighbouring loud frames
// enclose an empty run.
std::vector<SoundServer::Recording::Gap> SoundServer::Recording::Gaps(double atLeast, float threshold) const {
    const Sound sound = Heard();
    const auto least = static_cast<qint64>(std::ceil(atLeast * frameRate));
    std::vector<Gap> gaps;
    qint64 quietFrom = 0;
    const auto close = [&](qint64 end) {
        if (end - quietFrom >= least)
            gaps.push_back({quietFrom, end});
    };
    for (qint64 frame = 0; frame < sound.FrameCount(); ++frame) {
        if (std::max(std::abs(sound.values[2 * frame]), std::abs(sound.values[2 * frame + 1])) >= threshold) {
            close(frame);
            quietFrom = frame + 1;
        }
    }
    close(sound.FrameCount());
    return gaps;
}

// Counts back from the arrival of a block: if it brought the total to 1024 frames, frame 583 lies
// 441 frames, or 10 ms, before it. Without any block it gives the clock's zero point.
SoundServer::Clock::time_point SoundServer::Recording::TimeOf(qint64 frame) const {
    const std::lock_guard lock(shared->mutex);
    const auto& arrivals = shared->arrivals;
    if (arrivals.empty())
        return {};
    // The first block that held the frame came when its last frame had been played.
    auto block = std::lower_bound(arrivals.begin(), arrivals.end(), frame + 1,
                                  [](const auto& arrival, qint64 count) { return arrival.first < count; });
    // A frame not yet heard is reckoned forward from the last block, as the difference below turns
    // negative.
    if (block == arrivals.end())
        block = std::prev(arrivals.end());
    const auto framesLater =
        std::chrono::duration<double>(static_cast<double>(block->first - frame) / frameRate);
    return block->second - std::chrono::duration_cast<Clock::duration>(framesLater);
}

SoundServer::SoundServer() {
    socketPath = folder.filePath("native");
    QFile config(folder.filePath("client.conf"));
    config.open(QIODevice::WriteOnly);
    // A client that misses this server must not start one of its own.
    config.write("autospawn = no\n");
    config.close();
    // The variables belong to the whole process, so servers that live at the same time must end in
    // reverse order for the first values to return.
    serverBefore = Swap("PULSE_SERVER", Address().toUtf8());
    configBefore = Swap("PULSE_CLIENTCONFIG", QFile::encodeName(config.fileName()));
    Launch();
}

SoundServer::~SoundServer() {
    Kill();
    PutBack("PULSE_SERVER", serverBefore);
    PutBack("PULSE_CLIENTCONFIG", configBefore);
}

QString SoundServer::Address() const {
    return "unix:" + socketPath;
}

QStringList SoundServer::Environment() const {
    return {"PULSE_SERVER=" + Address(), "PULSE_CLIENTCONFIG=" + folder.filePath("client.conf")};
}

// Drops inherited PULSE_ variables, so that settings of the surrounding session cannot lead a
// child to another server.
std::vector<std::string> SoundServer::ChildEnvironment() const {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view line(*entry);
        if (!line.starts_with("PULSE_"))
            environment.emplace_back(line);
    }
    for (const QString& line : Environment())
        environment.push_back(line.toStdString());
    return environment;
}

bool SoundServer::Launch() {
    std::vector<std::string> environment = ChildEnvironment();
    // Its state, runtime and configuration stay in the folder, also when it runs as root.
    const std::string home = folder.path().toStdString();
    for (const char* name : {"HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "XDG_STATE_HOME="})
        environment.push_back(name + home);
    environment.push_back("PULSE_RUNTIME_PATH=" + home + "/runtime");
    environment.push_back("PULSE_STATE_PATH=" + home + "/state");
    // The server stays in the foreground, so `pid` is the server itself and signals reach it. `-n`
    // skips the default script, which leaves just the two modules loaded here.
    const QStringList command{
        "pulseaudio",
        "--daemonize=no",
        "--exit-idle-time=-1",
        "-n",
        "--use-pid-file=no",
        "--system=no",
        "--realtime=no",
        "--high-priority=no",
        "--disable-shm=yes",
        "--log-target=stderr",
        "--log-level=notice",
        QStringLiteral("--load=module-null-sink sink_name=%1 format=float32le rate=%2 channels=2")
            .arg(sinkName)
            .arg(frameRate),
        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socketPath};
    // Appends, so the log of a server that was killed survives a restart.
    const int log = open(QFile::encodeName(folder.filePath("server.log")).constData(),
                         O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid = Spawn(command, environment, log, log);
    close(log);
    stopped = false;
    if (pid == 0) {
        failure =
            "Cannot run pulseaudio (package pulseaudio): " + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QDeadlineTimer deadline(startMilliseconds);
    // Connecting is the test, because a killed server can leave its socket file behind.
    while (!Accepts(socketPath)) {
        if (HasExited(pid) || deadline.hasExpired()) {
            End(std::exchange(pid, 0), SIGKILL);
            failure = "pulseaudio did not start:\n" + ServerLog();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    failure.clear();
    return true;
}

// Does nothing while `pid` is set, so a server frozen by Stop stays frozen; Continue wakes it.
void SoundServer::Start() {
    if (pid > 0)
        return;
    if (!Launch())
        throw std::runtime_error(failure.toStdString());
}

// Returns once the process is reaped. `pid` is cleared first, so a second call does nothing.
void SoundServer::Kill() {
    End(std::exchange(pid, 0), SIGKILL);
    stopped = false;
}

void SoundServer::Stop() {
    if (pid > 0 && !stopped) {
        kill(pid, SIGSTOP);
        int status = 0;
        // WUNTRACED also reports a stop, so the server is surely frozen, or gone, when this
        // returns.
        waitpid(pid, &status, WUNTRACED);
        stopped = true;
    }
}

void SoundServer::Continue() {
    if (pid > 0 && stopped) {
        kill(pid, SIGCONT);
        stopped = false;
    }
}

// Refuses a frozen server too. The 10 ms latency asks for blocks of about 441 frames, which keeps
// the arrival times behind TimeOf fine.
SoundServer::Recording SoundServer::Record() const {
    if (!IsUp())
        throw std::runtime_error("The sound server is not running, so nothing can be recorded");
    return Recording({"parec", "--server=" + Address(), QStringLiteral("--device=%1.monitor").arg(sinkName),
                      "--raw", "--format=float32le", QString("--rate=%1").arg(frameRate), "--channels=2",
                      "--latency-msec=10"},
                     ChildEnvironment());
}

// The last 4000 bytes, which may reach back to runs before a restart; empty if the log cannot be
// opened.
QString SoundServer::ServerLog() const {
    QFile log(folder.filePath("server.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(4000)) : QString();
}
