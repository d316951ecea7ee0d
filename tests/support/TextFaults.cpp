#include "support/TextFaults.h"

#include "platform/scene/Stage.h"

#include <QGlyphRun>
#include <QRegion>
#include <QTextLayout>

namespace {

/// Glyph runs of `text` set in `font`, with its fallbacks, on one endless line.
QList<QGlyphRun> Shape(QString text, const QFont& font) {
    QTextLayout layout(text.replace(u'\n', u' '), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

/// Walks the scene in the order in which it is painted. All rectangles are in canvas units.
class Inspection {
public:
    std::vector<std::string> Run() {
        Visit(*canvas, {canvas->boundingRect(), false});
        for (auto first = texts.begin(); first != texts.end(); ++first) {
            for (auto second = first + 1; second != texts.end(); ++second) {
                // An icon may carry another as a badge.
                if (!(first->isIcon && second->isIcon) && first->showing.intersects(second->showing))
                    Report(first->text, "overlaps \"" + second->text + '"');
            }
        }
        return faults;
    }

private:
    struct Clip {
        QRectF area;
        bool scrolls;
    };

    struct Drawn {
        QString text;
        bool isIcon;
        QRegion showing;
    };

    void Visit(const QQuickItem& item, Clip clip) {
        if (!item.isVisible() || item.opacity() == 0)
            return;
        if (item.clip()) {
            clip.area &= OnCanvas(item, item.clipRect());
            clip.scrolls = clip.scrolls || item.inherits("QQuickFlickable");
        }
        if (item.inherits("QQuickText"))
            Inspect(item, clip);
        else if (item.inherits("QQuickRectangle") &&
                 item.property("color").value<QColor>().alphaF() * item.opacity() > 0.5)
            Cover(OnCanvas(item, item.boundingRect()) & clip.area);

        QList<QQuickItem*> children = item.childItems();
        std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
        for (const QQuickItem* child : children)
            Visit(*child, clip);
    }

    void Inspect(const QQuickItem& item, const Clip& clip) {
        const QString text = item.property("text").toString();
        if (text.trimmed().isEmpty())
            return;
        const auto font = item.property("font").value<QFont>();
        const bool isIcon = font.family() == "Material Icons";
        CheckGlyphs(text, font, isIcon);

        if (item.property("truncated").toBool() || Overflows(item))
            Report(text, "does not fit its box");
        const QRectF ink = OnCanvas(item, InkOf(item));
        if (!clip.scrolls && !clip.area.adjusted(-1, -1, 1, 1).contains(ink))
            Report(text, "is cut off by the screen's edge or a clipping item");
        texts.push_back({text, isIcon, (ink & clip.area).adjusted(1, 1, -1, -1).toRect()});
    }

    /// Whether the label that the text draws says that it does not fit: the nearest item above it that
    /// tells (a name's text lies in a clipping frame of its label's).
    static bool Overflows(const QQuickItem& text) {
        for (const QQuickItem* above = text.parentItem(); above; above = above->parentItem()) {
            if (const QVariant overflows = above->property("overflows"); overflows.isValid())
                return overflows.toBool();
        }
        return false;
    }

    void CheckGlyphs(const QString& text, const QFont& font, bool isIcon) {
        QList<quint32> glyphs;
        for (const QGlyphRun& run : Shape(text, font))
            glyphs += run.glyphIndexes();
        if (glyphs.contains(0))
            Report(text, "has a character that no font draws");
        // An icon is the ligature of its name; a name that the font lacks stays a row of letters.
        else if (isIcon && glyphs.size() != 1)
            Report(text, "is no icon");
    }

    /// The laid-out text without the leading above its first line and below its last.
    static QRectF InkOf(const QQuickItem& text) {
        const QRectF lines = text.boundingRect();
        const double size = text.property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
        const double leading = std::max(0.0, lines.height() / text.property("lineCount").toInt() - size);
        return lines.adjusted(0, leading / 2, 0, -leading / 2);
    }

    void Cover(const QRectF& area) {
        for (Drawn& drawn : texts)
            drawn.showing -= area.toRect();
    }

    QRectF OnCanvas(const QQuickItem& item, const QRectF& area) const {
        return item.mapRectToItem(canvas, area);
    }

    void Report(const QString& text, const QString& fault) {
        faults.push_back(('"' + text + "\" " + fault).toStdString());
    }

    const QQuickItem* canvas = Stage::instance->Canvas();
    std::vector<Drawn> texts;
    std::vector<std::string> faults;
};

} // namespace

std::vector<std::string> FindTextFaults() {
    return Inspection().Run();
}
