#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The names of presets and recordings, and of the people who share them.
namespace Names {
Q_NAMESPACE
QML_ELEMENT

enum class Limit {
    /// What a name field takes, and what the app keeps of a name that it is sent.
    characters = 100,
};
Q_ENUM_NS(Limit)

constexpr qsizetype mostCharacters = static_cast<qsizetype>(Limit::characters);

/// The first mostCharacters of `name`, without parting the two halves of a character. A null name
/// stays null.
QString Cut(const QString& name);

} // namespace Names
