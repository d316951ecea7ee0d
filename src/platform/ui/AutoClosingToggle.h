#pragma once

#include "platform/scene/Component.h"

/// Behind a button that opens a popup. The popup closes at the next press, after five seconds, or when
/// this component is hidden. The layout shows it while `open` is set.
class AutoClosingToggle : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)

public:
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

    bool open = false;
};
