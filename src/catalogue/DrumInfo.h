#pragma once

#include "catalogue/DrumSets.h"

/// Describes a piece together with the packaged paths of its picture and sounds. The catalogue does
/// not need these records: it derives the paths from the piece's id (PieceAssets.h).
struct DrumInfo {
    QString id;
    QString name;
    Genre genre = Genre::pop;
    QString sprite;
    QString audioClip;
};

struct InfoKick : DrumInfo {};
struct InfoTomH : DrumInfo {};
struct InfoTomM : DrumInfo {};
struct InfoTomL : DrumInfo {};
struct InfoFloor : DrumInfo {};
struct InfoCrash1 : DrumInfo {};
struct InfoCrash2 : DrumInfo {};
struct InfoSplash : DrumInfo {};
struct InfoChina : DrumInfo {};

struct InfoSnare : DrumInfo {
    QString acRims;
};

struct InfoRide : DrumInfo {
    QString acBell;
};

struct InfoHiHat : DrumInfo {
    QString acClose;
    QString acFoot;
};
