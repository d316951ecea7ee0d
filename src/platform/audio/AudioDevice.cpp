#include "platform/audio/AudioDevice.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Clocks.h"
#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QPointer>

#include <SDL.h>
#include <dlfcn.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How often an output is sought while there is none.
constexpr auto retryInterval = 1s;
/// An open output whose callback has not come for this long has stalled. A loaded machine may pause
/// the audio thread for a good part of a second without anything being wrong.
constexpr auto stallTime = 2s;
/// How long the end waits for the output to close.
constexpr auto closeTime = 700ms;

/// SDL's audio is one per process: a thread that has not finished closing an output keeps the next
/// one from starting.
std::timed_mutex sdlAudio;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful when it finds no card; the one line that we log says as much.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaMessage));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaMessage);
}

} // namespace

struct AudioDevice::Shared {
    /// Null once the device has ended, after which nothing renders.
    std::atomic<Mixer*> mixer;
    /// Whoever renders holds this; the other side gives silence meanwhile.
    std::atomic<bool> rendering = false;
    std::atomic<std::uint64_t> callbacks = 0;
    std::atomic<bool> playing = false;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool finished = false;
    /// Where the log lines go, on the main thread; null once the device has ended.
    QPointer<QObject> relay;

    explicit Shared(Mixer& mixer) : mixer(&mixer) {}

    void Render(std::span<float> output) {
        if (!rendering.exchange(true)) {
            // The clock is read as the output asks, so that timed sounds keep their frames.
            if (Mixer* current = mixer.load())
                current->Render(output, GameClock::Exact());
            else
                std::fill(output.begin(), output.end(), 0.0f);
            rendering.store(false);
        } else {
            std::fill(output.begin(), output.end(), 0.0f);
        }
    }

    void Post(bool error, const QString& message) {
        const std::lock_guard lock(mutex);
        if (relay)
            QMetaObject::invokeMethod(
                relay, [error, message] { error ? Log::Error(message) : Log::Info(message); },
                Qt::QueuedConnection);
    }

    /// Waits that long, or until the end is asked for, and says which.
    bool Sleep(Clock::duration time) {
        std::unique_lock lock(mutex);
        return !wake.wait_for(lock, time, [this] { return stopping; });
    }

    void Run();
};

namespace {

void Fill(void* shared, Uint8* bytes, int size) {
    auto& device = *static_cast<AudioDevice::Shared*>(shared);
    device.callbacks.fetch_add(1, std::memory_order_relaxed);
    device.Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

/// Opens the default output, or gives 0 and leaves the reason in SDL_GetError. The mixer learns the
/// size of buffer that the output grants before its first call.
SDL_AudioDeviceID Open(AudioDevice::Shared& shared) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::frameRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = AudioDevice::bufferFrames;
    wanted.callback = Fill;
    wanted.userdata = &shared;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        // It picks its driver when it starts, so a server that comes up later needs a new start.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", reason.c_str());
        return 0;
    }
    if (Mixer* mixer = shared.mixer.load())
        mixer->SetOutputBuffer(obtained.samples);
    if (obtained.samples != wanted.samples)
        shared.Post(false,
                    QStringLiteral("The sound output takes %1 frames at a time").arg(obtained.samples));
    SDL_PauseAudioDevice(id, 0);
    return id;
}

void Close(SDL_AudioDeviceID& id) {
    if (id != 0) {
        SDL_CloseAudioDevice(std::exchange(id, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

} // namespace

void AudioDevice::Shared::Run() {
    // Pulls the mix at the pace of a device while none does, so that nothing piles up in the queues.
    std::array<float, 2 * Mixer::blockFrames> scratch;
    Clock::time_point pulledUpTo = Clock::now();
    const auto pullAlone = [&] {
        const auto block = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double(Mixer::blockFrames) / Mixer::frameRate));
        const Clock::time_point now = Clock::now();
        // After a long pause, what was missed is not made up in a rush.
        pulledUpTo = std::max(pulledUpTo, now - 100ms);
        for (; pulledUpTo + block <= now; pulledUpTo += block)
            Render(scratch);
    };
    const auto pullFor = [&](Clock::duration time) {
        const Clock::time_point end = Clock::now() + time;
        do {
            pullAlone();
            if (!Sleep(5ms))
                return false;
        } while (Clock::now() < end);
        return true;
    };

    std::unique_lock sdl(sdlAudio, std::defer_lock);
    while (!sdl.try_lock_for(10ms)) {
        if (!pullFor(0ms))
            return;
    }

    SilenceAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pulsara");

    SDL_AudioDeviceID id = 0;
    bool missing = false;
    bool stalled = false;
    std::uint64_t lastCallbacks = 0;
    Clock::time_point lastProgress;
    for (;;) {
        if (id == 0) {
            id = Open(*this);
            if (id != 0) {
                playing = true;
                lastCallbacks = callbacks.load(std::memory_order_relaxed);
                lastProgress = Clock::now();
                if (std::exchange(missing, false))
                    Post(false, "The sound output is back");
            } else if (!std::exchange(missing, true)) {
                Post(true, QStringLiteral("No sound output, so there is no sound for now: %1. Trying again "
                                          "every second.")
                               .arg(SDL_GetError()));
            }
        }
        if (id == 0) {
            if (!pullFor(retryInterval))
                break;
            continue;
        }

        const Clock::time_point now = Clock::now();
        const std::uint64_t calls = callbacks.load(std::memory_order_relaxed);
        if (calls != lastCallbacks) {
            lastCallbacks = calls;
            lastProgress = now;
            if (std::exchange(stalled, false)) {
                playing = true;
                Post(false, "The sound output is back");
            }
        }
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) {
            // The server went away or the card was removed.
            Close(id);
            playing = false;
            if (!std::exchange(stalled, false))
                Post(true, "The sound output was lost. Trying again every second.");
            missing = true;
            pulledUpTo = Clock::now();
            if (!pullFor(retryInterval))
                break;
            continue;
        }
        if (!stalled && now - lastProgress > stallTime) {
            stalled = true;
            playing = false;
            pulledUpTo = now;
            Post(true, "The sound output stopped taking sound. Waiting for it to run again.");
        }
        if (stalled ? !pullFor(50ms) : !Sleep(50ms))
            break;
    }
    playing = false;
    Close(id);
    SDL_Quit();
}

AudioDevice::AudioDevice(Mixer& mixer) : shared(std::make_shared<Shared>(mixer)) {
    // Until an output says otherwise, the mix is timed as though it took the buffers asked for.
    mixer.SetOutputBuffer(bufferFrames);
    auto* relay = new QObject;
    if (QCoreApplication::instance())
        relay->moveToThread(QCoreApplication::instance()->thread());
    shared->relay = relay;
    std::thread([shared = shared] {
        shared->Run();
        const std::lock_guard lock(shared->mutex);
        shared->finished = true;
        shared->wake.notify_all();
    }).detach();
}

AudioDevice::~AudioDevice() {
    std::unique_lock lock(shared->mutex);
    delete shared->relay.data();
    shared->relay = nullptr;
    shared->stopping = true;
    shared->wake.notify_all();
    // A stalled server keeps an output from closing; the process must not wait for it.
    shared->wake.wait_for(lock, closeTime, [this] { return shared->finished; });
    lock.unlock();
    shared->mixer.store(nullptr);
    while (shared->rendering.load())
        std::this_thread::yield();
}

bool AudioDevice::IsPlaying() const {
    return shared->playing.load();
}
