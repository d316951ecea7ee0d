#pragma once

#include "pictures/Cymbal.h"
#include "pictures/Drum.h"

#include <QImage>

/// What is printed on a head or a cymbal.
class Print {
public:
    explicit Print(const Drum& drum);
    explicit Print(const Cymbal& cymbal);

    /// From 0 to 1.
    float InkAt(Vec position) const;

private:
    QImage mask;
};
