#pragma once

#include "platform/scene/Component.h"

/// Behind a button that opens a popup. The popup closes at the next press, after five seconds, or when
/// this component is hidden. The layout shows `container` while `open` is set.
///
/// A popup that closes by itself may do so under a finger that was about to tap it, so for a moment
/// afterwards the place where it stood takes presses and does nothing with them.
class AutoClosingToggle : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
    LAYOUT_FIELD(QQuickItem*, container)

public:
    ~AutoClosingToggle() override;

    bool IsOpen() const { return open; }
    void Close();

signals:
    void openChanged();

protected:
    void Toggle();
    void OnDisable() override { Close(); }

private:
    Routine IShowContainer();
    void ShowContainer() { SetOpen(true); }
    void HideContainer() { SetOpen(false); }
    void SetOpen(bool value);
    /// Covers the container's place on the canvas, over everything.
    void RaiseShield();

    bool open = false;
    std::unique_ptr<QQuickItem> shield;
};
