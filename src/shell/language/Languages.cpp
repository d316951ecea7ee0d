/*
 * Holds the table of languages and finds a row by device language or by English name. Both lookups
 * go through IndexWhere, which gives a valid index even when nothing matches. Flag builds its
 * emoji from a row's country code.
 */
#include "shell/language/Languages.h"

#include "shell/language/words/Words.h"

namespace {

using enum Culture::SystemLanguage;

// English must stay first, since Languages::english is 0 and serves as the fallback. The size is
// written out: with fewer rows than that, the rest would be zero-filled, with null names and word
// functions.
constexpr std::array<LanguageInfo, 20> languages{{
    {"English", "English", "GB", English, Script::latinOrCyrillic, WordEn},
    {"Indonesian", "Indonesia", "ID", Indonesian, Script::latinOrCyrillic, WordId},
    {"Thai", "ไทย", "TH", Thai, Script::thai, WordTh},
    {"German", "Deutsch", "DE", German, Script::latinOrCyrillic, WordDe},
    {"Portuguese", "Português", "BR", Portuguese, Script::latinOrCyrillic, WordPt},
    {"Arabic", "العربية", "EG", Arabic, Script::arabic, WordAr},
    {"Chinese", "简体中文", "CN", Chinese, Script::chinese, WordCn},
    {"Spanish", "Español", "ES", Spanish, Script::latinOrCyrillic, WordEs},
    {"Finnish", "Suomi", "FI", Finnish, Script::latinOrCyrillic, WordFi},
    {"French", "Français", "FR", French, Script::latinOrCyrillic, WordFr},
    {"Hindi", "हिन्दी", "IN", Hindi, Script::devanagari, WordHi},
    {"Italian", "Italiano", "IT", Italian, Script::latinOrCyrillic, WordIt},
    {"Japanese", "日本語", "JP", Japanese, Script::japanese, WordJp},
    {"Korean", "한국어", "KR", Korean, Script::korean, WordKr},
    {"Dutch", "Nederlands", "NL", Dutch, Script::latinOrCyrillic, WordNl},
    {"Norwegian", "Norsk", "NO", Norwegian, Script::latinOrCyrillic, WordNo},
    {"Polish", "Polski", "PL", Polish, Script::latinOrCyrillic, WordPl},
    {"Russian", "Русский", "RU", Russian, Script::latinOrCyrillic, WordRu},
    {"Swedish", "Svenska", "SE", Swedish, Script::latinOrCyrillic, WordSe},
    {"Turkish", "Türkçe", "TR", Turkish, Script::latinOrCyrillic, WordTr},
}};

template <typename Matches>
int IndexWhere(Matches matches) {
    const auto found = std::find_if(languages.begin(), languages.end(), matches);
    // No match gives English, so callers can't tell a miss from a real match on English.
    return found == languages.end() ? Languages::english : static_cast<int>(found - languages.begin());
}

} // namespace

QString LanguageInfo::Flag() const {
    constexpr char32_t regionalIndicatorA = 0x1F1E6;
    std::u32string indicators;
    // Each letter moves to the regional indicator at the same distance from A: "GB" gives 0x1F1EC
    // and 0x1F1E7, which fonts draw together as one flag. This works only for capitals A to Z.
    for (const char letter : std::string_view(country))
        indicators += static_cast<char32_t>(regionalIndicatorA + (letter - 'A'));
    return QString::fromStdU32String(indicators);
}

std::span<const LanguageInfo> Languages::All() {
    // The span refers to a static table, so it stays valid while the program runs.
    return languages;
}

int Languages::IndexOf(Culture::SystemLanguage language) {
    // Our Chinese table is written in simplified characters, so it does not serve the traditional ones.
    if (language == ChineseSimplified)
        language = Chinese;
    // The lambda copies the language after the swap above, so ChineseSimplified finds the Chinese
    // row, index 6.
    return IndexWhere([language](const LanguageInfo& info) { return info.systemLanguage == language; });
}

int Languages::IndexOf(const QString& name) {
    // The comparison is exact: "German" gives 3, but "german" gives English.
    return IndexWhere([&name](const LanguageInfo& info) { return name == QLatin1String(info.name); });
}
