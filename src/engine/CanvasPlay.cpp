/*
 * Slides the menu key down into the screen's corner and back up out of it, its height following
 * the slide's share. The node is activated before it slides in and deactivated after it has slid
 * out.
 */
#include "engine/CanvasPlay.h"

#include "engine/CornerZones.h"
#include "state/StaticData.h"

#include <cmath>

namespace {

// In world units from the screen's top-left corner.
constexpr float btSettingsX = 0.71f;
constexpr float btSettingsShow = -0.463f;
constexpr float btSettingsHide = 0.463f;

} // namespace

CanvasPlay::CanvasPlay()
    : slide(*this, StaticData::animationTime, [this](float share) {
          SetLocalPosition({btSettingsX, std::lerp(btSettingsHide, btSettingsShow, share)});
      }) {}

QRectF CanvasPlay::KeyFace() {
    // The origin counts downwards from the corner, so the shown height of -0.463 becomes 0.463.
    return CornerZones::MenuFace({btSettingsX, -btSettingsShow});
}

void CanvasPlay::OnCreate() {
    SetAnchorPoint({0, 1});
    SetHide();
}

void CanvasPlay::Show() {
    SetActive(true);
    AnimateShow();
}

void CanvasPlay::Hide() {
    // A key still on its way in jumps to its shown place, so that it leaves from there.
    if (slide.IsHeadingIn())
        SetShow();
    AnimateHide();
}

void CanvasPlay::AnimateHide() {
    slide.Out([this] { SetActive(false); });
}
