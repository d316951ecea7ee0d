#pragma once

#include <QObject>

// These stand at the top of a class, after Q_OBJECT. Each declares a member and its QML property.

/// A public field that the layout must set; a layout that forgets it fails to load.
#define LAYOUT_FIELD(Type, name)                                                                             \
    Q_PROPERTY(Type name MEMBER name REQUIRED)                                                               \
public:                                                                                                      \
    Type name{};                                                                                             \
                                                                                                             \
private:

/// A public field that the layout may leave out.
#define OPTIONAL_LAYOUT_FIELD(Type, name, initial)                                                           \
    Q_PROPERTY(Type name MEMBER name)                                                                        \
public:                                                                                                      \
    Type name = initial;                                                                                     \
                                                                                                             \
private:

/// A value that layouts bind to: read by `Name()`, written by `SetName()`, announced by `nameChanged`.
#define OBSERVED_FIELD(Type, name, Name, initial)                                                            \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed)                                     \
public:                                                                                                      \
    Type Name() const {                                                                                      \
        return name##Value;                                                                                  \
    }                                                                                                        \
    void Set##Name(Type const& newValue) {                                                                   \
        if (name##Value == newValue)                                                                         \
            return;                                                                                          \
        name##Value = newValue;                                                                              \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:                                                                                                     \
    Type name##Value = initial;

/// A public scene event (SceneEvents.h), which a layout binds as `name.onRaised: value => ...`.
#define LAYOUT_EVENT(Type, name)                                                                             \
    Q_PROPERTY(Type* name READ name##Pointer CONSTANT)                                                       \
public:                                                                                                      \
    Type name{this};                                                                                         \
    Type* name##Pointer() {                                                                                  \
        return &name;                                                                                        \
    }                                                                                                        \
                                                                                                             \
private:
