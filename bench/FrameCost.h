#pragma once

#include <functional>

class Rig;

/// The processor time, in milliseconds, that this thread spends in `action`.
double ThreadMs(const std::function<void()>& action);

/// The main thread's time for one drawn frame. Only the software backend rasterises on that thread.
struct FrameCost {
    double own = 0;
    double rasterised = 0;
};

FrameCost StepAndDraw(Rig& rig);
