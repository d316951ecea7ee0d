// A player with nothing but SDL: a window at the top left whose every click sounds a burst at the next
// buffer of its output. It stands beside the app in OutputBench, with the same buffer.

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> struck = false;
int sounding = -1;

void Fill(void*, Uint8* bytes, int size) {
    auto* values = reinterpret_cast<float*>(bytes);
    const int frames = size / static_cast<int>(2 * sizeof(float));
    if (struck.exchange(false))
        sounding = 0;
    for (int i = 0; i < frames; ++i) {
        // 200 ms of a 440 Hz tone, which rings longer than gaps are looked for.
        const float value =
            sounding >= 0 && sounding < 8820 ? 0.5f * std::sin(static_cast<float>(sounding) * 0.0627f) : 0;
        values[2 * i] = values[2 * i + 1] = value;
        if (sounding >= 0)
            ++sounding;
    }
}

} // namespace

int main(int argc, char** argv) {
    const int buffer = argc > 1 ? std::atoi(argv[1]) : 512;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0)
        return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(buffer);
    wanted.callback = Fill;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!window || id == 0)
        return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_PauseAudioDevice(id, 0);
    std::printf("ready %d\n", obtained.samples);
    std::fflush(stdout);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_MOUSEBUTTONDOWN)
            struck = true;
    }
    SDL_CloseAudioDevice(id);
    SDL_Quit();
}
