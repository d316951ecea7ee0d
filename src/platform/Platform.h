#pragma once

#include "platform/audio/SoundPool.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

/// Everything that a scene stands on, for one run. Each member is reached through its `instance`.
class Platform {
public:
    struct Options {
        /// Empty picks a 16:9 window that fits the screen.
        QSize windowSize = {};
        SoundPool::Output soundOutput = SoundPool::Output::device;
        HttpLimits httpLimits = {};
    };

    /// Once in a process, before the QGuiApplication is made.
    static void PrepareProcess();

    explicit Platform(const Options& options);

private:
    // The stage, and with it the scene, ends first, while all that components use still stands.
    HttpClient httpClient;
    MainLoop mainLoop;
    SoundPool soundPool;
    Templates templates;
    Input input;
    Stage stage;
};
