#pragma once

#include "platform/scene/Routine.h"

#include <vector>

/// Hands `sources` to `pack` in order, a few in each frame: compressing a large library at once would
/// hold up the kit, which is being played by then.
template <typename Source, typename Pack>
Routine PackInTurns(std::vector<Source> sources, Pack pack) {
    constexpr std::size_t perFrame = 4;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i > 0 && i % perFrame == 0)
            co_await NextFrame();
        pack(sources[i]);
    }
}
