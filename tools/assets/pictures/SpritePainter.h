/*
 * Offers the painting of a sprite, chosen by its path; an unknown one fails.
 */
#pragma once

#include "catalogue/PieceAssets.h"

#include <QImage>

QImage PaintSprite(const Sprite& sprite);
