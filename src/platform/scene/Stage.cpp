/*
 * Opens the window with a canvas of fixed height in it, and converts between window points, camera
 * pixels and world units. The camera's pixel size is set once, in the constructor. Later resizes
 * change only the canvas's scale and position, which both window conversions read back, so the
 * camera's own conversions stay the same throughout.
 */
#include "platform/scene/Stage.h"

#include "platform/scene/MainLoop.h"
#include "platform/storage/Files.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

/// Below this the texts cannot be read.
constexpr QSize smallestWindow(640, 360);

QSize DefaultWindowSize() {
    const QSize room = QGuiApplication::primaryScreen()->availableSize();
    // The largest even unit that fits, with 40 pixels of height kept free. A room of 1280 by 720
    // gives min(80, 75) = 75, made even as 74: a window of 1184 by 666.
    const int unit = std::clamp(std::min(room.width() / 16, (room.height() - 40) / 9), 40, 100) & ~1;
    return {16 * unit, 9 * unit};
}

QVector2D Centre(const Camera& camera) {
    return QVector2D(QPoint(camera.pixelWidth, camera.pixelHeight)) / 2;
}

} // namespace

QVector2D Camera::ScreenToWorldPoint(QVector2D screen) const {
    // Both axes are divided by the height, so a world unit is as wide as it is tall. With 900
    // pixels of height, y = 900 becomes (900 - 450) * 10 / 900 = 5.
    return (screen - Centre(*this)) * worldHeight / static_cast<float>(pixelHeight);
}

QVector2D Camera::WorldToScreenPoint(QVector2D world) const {
    return world * static_cast<float>(pixelHeight) / worldHeight + Centre(*this);
}

Stage::Stage(QSize size) : canvas(new QQuickItem(window.contentItem())) {
    instance = this;
    if (size.isEmpty())
        size = DefaultWindowSize();
    camera = {size.width(), size.height()};

    canvas->setSize({canvasHeight * size.width() / size.height(), canvasHeight});
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);

    // Waiting for the display's refresh would hold up the thread that takes the touches.
    QSurfaceFormat format = window.requestedFormat();
    format.setSwapInterval(0);
    window.setFormat(format);
    window.setTitle("Pulsara");
    window.setColor(Qt::black);
    // The minimum never exceeds the starting size: a stage of 500 by 300 gets just that as its
    // minimum.
    window.setMinimumSize(size.boundedTo(smallestWindow));
    window.resize(size);
    FitCanvas();
    QObject::connect(&window, &QWindow::widthChanged, canvas, [this] { FitCanvas(); });
    QObject::connect(&window, &QWindow::heightChanged, canvas, [this] { FitCanvas(); });
}

Stage::~Stage() {
    // The canvas goes while `instance` is still set, so what runs during its deletion can reach
    // the stage.
    MainLoop::instance->DeleteNow(canvas);
    instance = nullptr;
}

QVector2D Stage::WindowToScreen(QPointF point) const {
    // Window units per camera pixel: 900 camera pixels shown 450 units tall give 0.5.
    const double zoom = canvas->scale() * canvasHeight / camera.pixelHeight;
    const QPointF pixel = (point - canvas->position()) / zoom;
    // The small addend keeps a rounding error in the division from picking the previous pixel:
    // 2.9999999 becomes 3.5, not 2.5. The y axis is flipped afterwards.
    const auto centre = [](double value) { return std::floor(value + 1e-6) + 0.5; };
    return QVector2D(QPointF(centre(pixel.x()), camera.pixelHeight - centre(pixel.y())));
}

QPointF Stage::ScreenToWindow(QVector2D screen) const {
    const double zoom = canvas->scale() * canvasHeight / camera.pixelHeight;
    return QPointF(screen.x(), static_cast<double>(camera.pixelHeight) - screen.y()) * zoom +
           canvas->position();
}

void Stage::FitCanvas() {
    // A window without any size would make the scale zero, and WindowToScreen divides by it.
    const QSizeF room = window.size().expandedTo({1, 1});
    const double scale = std::min(room.width() / canvas->width(), room.height() / canvas->height());
    const QSizeF margin = (room - canvas->size() * scale) / 2;
    canvas->setScale(scale);
    canvas->setPosition({std::round(margin.width()), std::round(margin.height())});
}

StageInfo::StageInfo() {
    // Without a stage there is nothing to connect to. The two getters of pixels need one.
    if (Stage::instance)
        connect(Stage::instance->Canvas(), &QQuickItem::scaleChanged, this,
                &StageInfo::shownPixelsPerUnitChanged);
}

double StageInfo::ShownPixelsPerUnit() const {
    Stage& stage = *Stage::instance;
    return stage.Canvas()->scale() * stage.Window().devicePixelRatio();
}

double StageInfo::PixelsPerUnit() const {
    Stage& stage = *Stage::instance;
    // Uses the camera's fixed height, not the canvas's scale, so a resize leaves it alone.
    return stage.MainCamera().pixelHeight * stage.Window().devicePixelRatio() / Stage::canvasHeight;
}

QUrl StageInfo::AssetUrl(const QString& packagedPath) const {
    return packagedPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(Files::AssetPath(packagedPath));
}
