#include "app/App.h"

#include <stdexcept>

App::App(const Platform::Options& options, const VoidDelegate& beforeScene) : platform(options) {
    if (beforeScene)
        beforeScene();
    if (!Templates::instance->InstantiateNow({"Scene"}, Stage::instance->Canvas()))
        throw std::runtime_error("Pulsara cannot start without its scene.");
    Stage::instance->Window().show();
}
