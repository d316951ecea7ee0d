#pragma once

class Rig;

/// The main thread's time for one drawn frame. Only the software backend rasterises on that thread.
struct FrameCost {
    double own = 0;
    double rasterised = 0;
};

FrameCost StepAndDraw(Rig& rig);
