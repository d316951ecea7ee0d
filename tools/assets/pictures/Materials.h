#pragma once

#include "pictures/Print.h"
#include "pictures/Tracer.h"

/// The colour of each spot of a model. A `seed` keeps like pieces from sharing their grain and marks.
namespace Materials {

Colour OfDrum(const Spot& spot, const Drum& drum, const Print& print, const Finish& finish, float seed);
Colour OfCymbal(const Spot& spot, const Cymbal& cymbal, const Print& print, const Finish& finish, float seed);

/// Everything but heads, shells and cymbals. Plated parts mirror those as the colours given.
Colour OfFitting(const Spot& spot, Colour plating, Colour playingSurface = {}, Colour shell = {});

/// `around` and `across` are world units on the shell or hoop, and `width` is how far `across` runs.
Colour OfShell(const Spot& spot, const ShellFinish& shell, float around, float across, float width);

} // namespace Materials
