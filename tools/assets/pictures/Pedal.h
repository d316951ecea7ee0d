#pragma once

#include "pictures/Model.h"

namespace Pedal {

/// The kick's pedal with its beater on the centre of a head at z = 0.
void AddKickPedal(Nearest& nearest, Vec p);

/// The hi-hat's pedal, seen from above with its heel at the bottom.
Model HiHatPedal();

} // namespace Pedal
