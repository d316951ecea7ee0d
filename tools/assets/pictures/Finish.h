#pragma once

#include "pictures/Maths.h"

#include <QString>

#include <map>

enum class Pattern { lacquer, wood, burst, sparkle, pearl, oyster, brushed, stripes, checks, tiger };
/// The hoops, and the lugs that go with them.
enum class Hardware { flanged, cast, tube, wooden, rope };
enum class Head { coated, calf, clear, dot, tinted, black, mesh };
enum class CymbalWork { lathed, hammered, banded, raw, brilliant, painted };

struct ShellFinish {
    Pattern pattern = Pattern::lacquer;
    Colour colour;
    /// The pattern's second colour.
    Colour accent;
};

/// The look of one drum set: a row of assets/finishes.tsv.
struct Finish {
    ShellFinish shell;
    ShellFinish snareShell;
    Hardware hardware = Hardware::flanged;
    Colour plating = Grey(0.9f);
    Head tomHead = Head::coated;
    Head kickHead = Head::coated;
    Head snareHead = Head::coated;
    CymbalWork cymbalWork = CymbalWork::lathed;
    Colour alloy;

    /// By set id.
    static std::map<QString, Finish> ReadAll(const QString& path);
};
