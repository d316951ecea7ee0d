#pragma once

#include "platform/scene/Component.h"

#include <QStringList>
#include <QVector3D>

// Events that a component holds as fields (LAYOUT_EVENT). The owner emits `raised`; listeners are
// bound in a layout or connected at run time, and run at once in the order of their binding.

#define SCENE_EVENT(Name, arguments)                                                                         \
    class Name : public QObject {                                                                            \
        Q_OBJECT                                                                                             \
        QML_ANONYMOUS                                                                                        \
    public:                                                                                                  \
        using QObject::QObject;                                                                              \
        Q_SIGNAL void raised arguments;                                                                      \
    };

SCENE_EVENT(StringEvent, (const QString& text))
SCENE_EVENT(String2Event, (const QString& first, const QString& second))
SCENE_EVENT(String3Event, (const QString& first, const QString& second, const QString& third))
SCENE_EVENT(StringVector2Int2Event, (const QString& text, QVector2D vector, int first, int second))
SCENE_EVENT(FloatEvent, (float value))
SCENE_EVENT(ListStringEvent, (const QStringList& texts))
SCENE_EVENT(StringVector3Event, (const QString& text, QVector3D vector))
SCENE_EVENT(ListStringStringEvent, (const QStringList& texts, const QString& text))
SCENE_EVENT(IntEvent, (int value))
SCENE_EVENT(Vector3Event, (QVector3D vector))

/// A place in a layout to hang events on; it does nothing itself.
class MyEventManager : public Component {
    Q_OBJECT
    QML_ELEMENT
};
