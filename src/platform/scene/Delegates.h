#pragma once

#include <QByteArray>
#include <QString>
#include <QVector2D>

#include <functional>

class QQuickItem;

using VoidDelegate = std::function<void()>;
using VoidDelegateInteger = std::function<void(int)>;
using VoidDelegateString = std::function<void(const QString&)>;
using VoidDelegateByte = std::function<void(const QByteArray&)>;
/// Asks for a preview: its id, its parent, position and scale, and the list index that will own it.
using VoidDelegatePresetLoad = std::function<void(const QString&, QQuickItem*, QVector2D, float, int)>;
