#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "shell/language/Languages.h"
#include "state/PlayerSettings.h"

/// Decides which language is current, and hands out its texts and its font.
///
/// Nothing is cached: every call asks the player's settings, and the device while they say to follow
/// it. A label keeps the text that it was given until its screen sets it again.
class MultiLanguage : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(QString, fontDefault)
    LAYOUT_FIELD(QString, fontArabic)
    LAYOUT_FIELD(QString, fontChinese)
    LAYOUT_FIELD(QString, fontHindi)
    LAYOUT_FIELD(QString, fontJapanese)
    LAYOUT_FIELD(QString, fontKorean)
    LAYOUT_FIELD(QString, fontThai)

public:
    static inline QPointer<MultiLanguage> instance;

    /// The current language's place in Languages::All().
    int Index() const;
    /// The place of the language that those settings choose.
    static int IndexFor(const PlayerSettings& settings);
    /// Its English name.
    QString StrLanguage() const { return Current().name; }
    const MlWord& Language() const { return Current().words(); }
    /// A font family.
    QString Font() const { return FontOf(Current().script); }
    QString FontOf(Script script) const;
    bool IsRightToLeft() const { return Current().IsRightToLeft(); }

    /// Shows `text` in the current language's font and direction. A null label is left alone.
    void SetText(Label* label, const QString& text) const;

protected:
    void OnCreate() override;

private:
    const LanguageInfo& Current() const { return Languages::All()[Index()]; }
};
