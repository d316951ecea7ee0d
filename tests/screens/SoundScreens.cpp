/*
 * Registers the play screen with the notice that sound output is missing.
 */
#include "shell/OutputNotice.h"
#include "support/Screens.h"

namespace {

const Screens::Registration screens{
    {"no_sound_output", [](Rig&) { OutputNotice::instance->SetMissing(true); }},
};

} // namespace
