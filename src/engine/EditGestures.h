#pragma once

#include <QVector2D>

/// Reads selections, drags and pinches from what fingers 1 and 2 do in edit mode.
class EditGestures {
public:
    /// What the gestures act on. Points and distances are in world units.
    class Target {
    public:
        virtual bool IsPointerOverUI(QVector2D screenPosition) const = 0;
        /// Selects and holds the piece at the point, or none.
        virtual void OnTouchBegan(QVector2D point) = 0;
        virtual void OnTouchMoved(QVector2D delta) = 0;
        virtual void OnTouchPinched(float factor, float degrees) = 0;
        /// Lets go of the held piece.
        virtual void OnTouchEnded() = 0;

    protected:
        ~Target() = default;
    };

    /// Where the two fingers are, or last were, in screen pixels.
    struct Fingers {
        QVector2D first;
        QVector2D second;
    };

    explicit EditGestures(Target& target) : target(target) {}

    void PressFirst(Fingers now);
    void PressSecond(Fingers now);
    /// The second finger's moves count only here, with the first one's.
    void MoveFirst(Fingers now);
    void ReleaseFirst();
    void ReleaseSecond(Fingers now);
    /// Ends the gesture as if both fingers had been lifted.
    void Cancel();

    bool IsFirstDown() const { return onPress1; }

private:
    void Pinch(Fingers now);

    Target& target;
    Fingers previous;
    bool onPress1 = false;
    bool onPress2 = false;
};
