#pragma once

#include "pictures/Model.h"

#include <QImage>

#include <vector>

/// A spot of a model that the picture shows.
struct Spot {
    Vec position;
    Vec normal;
    /// Towards the viewer.
    Vec view;
    Part part = Part::none;
    /// What a plated spot mirrors of the model itself.
    Part mirrored = Part::none;
    /// How much of the room's light, and how much of the key light, reaches it.
    float open = 1;
    float lit = 1;
};

using Shader = std::function<Colour(const Spot&)>;

/// What a model shows in each pixel. Finding that out is the slow half of a picture and the same in
/// every finish, so a model is traced once and painted many times.
class Tracing {
public:
    /// A piece is traced for a window 2160 lines high, pixel for pixel. Its small picture, for 1080 lines,
    /// is that halved; a kit of those decodes fast enough for the change of a preset.
    static constexpr float pixelsPerUnit = 216;

    /// `size` is that of the small picture, in world units around the model's origin; its sides are
    /// rounded to whole pixels, and the large picture's are twice those.
    Tracing(const Model& model, QSizeF size);

    struct Pictures {
        QImage large;
        /// Each pixel the mean of four of the large one, taken before the light is encoded.
        QImage small;
    };
    Pictures Paint(const Shader& shader) const;

private:
    struct Sample {
        Spot spot;
        int pixel;
        float weight;
    };

    void CastShadow(const Model& model);

    int width;
    int height;
    std::vector<Sample> samples;
    /// Of each pixel: the share that the model covers, and the opacity of its shadow.
    std::vector<float> coverage;
    std::vector<float> shadow;
};
