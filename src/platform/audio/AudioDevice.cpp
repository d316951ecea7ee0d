#include "platform/audio/AudioDevice.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Clocks.h"

#include <SDL.h>
#include <dlfcn.h>

#include <stdexcept>

namespace {

void Fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)},
                                       GameClock::Exact());
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful when it finds no card; the one line that we log says as much.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaMessage));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaMessage);
}

} // namespace

AudioDevice::AudioDevice(Mixer& mixer) {
    SilenceAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pulsara");

    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::frameRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = bufferFrames;
    wanted.callback = Fill;
    wanted.userdata = &mixer;

    SDL_AudioSpec obtained{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("No audio device, so there will be no sound: " + reason);
    }
    obtainedFrames = obtained.samples;
    SDL_PauseAudioDevice(id, 0);
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id);
    SDL_Quit();
}
