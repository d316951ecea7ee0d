#pragma once

#include <QPainter>

/// The app's own advertisements, which the development build shows in turn. They carry no words but
/// the app's name, so that they serve every language. Each draws in world units around the centre of
/// its sprite, with y down.
namespace HouseAds {

/// A kit seen from above, beside the app's name.
void DrawKit(QPainter& painter);
/// Kits that travel to and from the web service.
void DrawSharing(QPainter& painter);
/// A performance taken down as it is played.
void DrawRecording(QPainter& painter);

} // namespace HouseAds
