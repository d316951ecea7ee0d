#pragma once

#include "platform/ui/AutoClosingToggle.h"

/// The language picker of the settings: a button with the current flag, and a list that closes by itself.
///
/// Showing it fixes the language that the app took from the device, unless that is English.
class LanguageEditor : public AutoClosingToggle {
    Q_OBJECT
    QML_ELEMENT
    /// For each language its `index`, `name`, `nativeName`, `flag` and `fontFamily`, in index order.
    Q_PROPERTY(QVariantList entries READ Entries CONSTANT)
    /// The language whose flag and check mark show.
    OBSERVED_FIELD(int, shownIndex, ShownIndex, 0)

public:
    static QVariantList Entries();

    /// The flag button: opens the list, or closes it.
    Q_INVOKABLE void BtLanguageEditor() { Toggle(); }
    /// An entry of the list, by its place in Languages::All().
    Q_INVOKABLE void Pick(int index);
    /// Closes the list and picks the current language.
    void SetDdLanguageEditor();

signals:
    /// Another language has been stored. A layout binds it as `onSetLanguage`.
    void setLanguage();

protected:
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    bool isStarted = false;
};
