/*
 * Works out the current language from the player's settings or the device, and gives labels its
 * font and direction.
 */
#include "shell/language/MultiLanguage.h"

#include "state/GameControl.h"

void MultiLanguage::OnCreate() {
    // The first one created stays the instance; the QPointer turns null when that one is
    // destroyed.
    if (!instance)
        instance = this;
}

int MultiLanguage::Index() const {
    return IndexFor(*GameControl::instance);
}

int MultiLanguage::IndexFor(const PlayerSettings& settings) {
    if (settings.IsDefaultLanguage())
        return Languages::IndexOf(Culture::Language());
    const int stored = settings.NowLanguage();
    // A stored index outside the table, such as -1 or 20, counts as English, which keeps the
    // lookup in Current() within bounds.
    return stored >= 0 && stored < std::ssize(Languages::All()) ? stored : Languages::english;
}

QString MultiLanguage::FontOf(Script script) const {
    switch (script) {
    case Script::arabic:
        return fontArabic;
    case Script::chinese:
        return fontChinese;
    case Script::devanagari:
        return fontHindi;
    case Script::japanese:
        return fontJapanese;
    case Script::korean:
        return fontKorean;
    case Script::thai:
        return fontThai;
    case Script::latinOrCyrillic:
        break;
    }
    return fontDefault;
}

// The text is not translated here: the caller takes it from Language().
void MultiLanguage::SetText(Label* label, const QString& text) const {
    if (!label)
        return;
    label->SetRightToLeft(IsRightToLeft());
    label->SetFontFamily(Font());
    label->SetText(text);
}
