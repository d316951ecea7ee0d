#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// An on-screen console for a developer's diagnostic lines, newest on top. It stands in the scene only
/// when the build is not for production, so test `instance` before writing to it.
class DebugLog : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Node*, scrollDebug)
    /// The scroll view's content.
    LAYOUT_FIELD(Node*, container)
    LAYOUT_FIELD(Label*, txDebug)
    LAYOUT_FIELD(Label*, txTime)
    LAYOUT_FIELD(Label*, txLine)

public:
    static inline QPointer<DebugLog> instance;

    /// Adds an entry, with the game time and its number.
    void Show(const QString& text);

    Q_INVOKABLE void ClearAction();
    Q_INVOKABLE void HideShowAction();

protected:
    void OnCreate() override;

private:
    void Setup();

    QString strDebug;
    QString strTime;
    QString strLine;
    int lineNumber = 0;
    bool debugShow = true;
};
