#pragma once

#include "platform/device/Culture.h"
#include "shell/language/MlWord.h"

#include <span>

/// The writing systems that have a font of their own; Latin and Cyrillic letters share one.
enum class Script { latinOrCyrillic, arabic, chinese, devanagari, japanese, korean, thai };

/// One language of the interface.
struct LanguageInfo {
    /// In English, as "German".
    const char* name;
    /// As its speakers write it, in UTF-8.
    const char* nativeName;
    /// The two-letter code of the country whose flag stands for it.
    const char* country;
    Culture::SystemLanguage systemLanguage;
    Script script;
    const MlWord& (*words)();

    bool IsRightToLeft() const { return script == Script::arabic; }
    /// The flag as an emoji.
    QString Flag() const;
};

namespace Languages {

/// A language's place in this list is the index that the player file stores, so the order is fixed.
std::span<const LanguageInfo> All();

constexpr int english = 0;

/// The index of the language that serves a device set to `language`; English where we have none.
int IndexOf(Culture::SystemLanguage language);
/// The index of the language of that English name; English where there is none.
int IndexOf(const QString& name);

} // namespace Languages
