#include "shell/language/UnicodeReplacer.h"

#include <unordered_map>

namespace {

const std::unordered_map<char32_t, const char*> unicodeReplacementMap{
    {0x1D44E, "A"},  // mathematical italic small a
    {0x1D45F, "B"},  // mathematical italic small r
    {0x1D456, "C"},  // mathematical italic small i
    {0x1D459, "D"},  // mathematical italic small l
    {0x1D45B, "E"},  // mathematical italic small n
    {0x1D466, "F"},  // mathematical italic small y
    {0x1D46B, "H"},  // mathematical bold italic capital d
    {0x1D486, "d"},  // mathematical bold italic small e
    {0x1D48C, "i"},  // mathematical bold italic small k
    {0x1D48E, "f"},  // mathematical bold italic small m
    {0x1D48F, "g"},  // mathematical bold italic small n
    {0x1D493, "k"},  // mathematical bold italic small r
    {0x1D494, "q"},  // mathematical bold italic small s
    {0x1D496, "m"},  // mathematical bold italic small u
    {0x0662, "2"},   // arabic-indic digit two
    {0x0663, "3"},   // arabic-indic digit three
    {0x0667, "7"},   // arabic-indic digit seven
    {0x0669, "9"},   // arabic-indic digit nine
    {0x067E, "p"},   // arabic letter peh
    {0x06A9, "k"},   // arabic letter keheh
    {0x06CC, "i"},   // arabic letter farsi yeh
    {0x0E28, "p"},   // thai character so sala
    {0x0E3F, "b"},   // thai currency symbol baht
    {0x0E84, "A"},   // lao letter kho tam
    {0x0E99, "N"},   // lao letter no
    {0x0EBB, "B"},   // lao vowel sign mai kon
    {0x1014, "k"},   // myanmar letter na
    {0x1031, "i"},   // myanmar vowel sign e
    {0x103A, "o"},   // myanmar sign asat
    {0x05D4, "h"},   // hebrew letter he
    {0x05D5, "v"},   // hebrew letter vav
    {0x05D8, "t"},   // hebrew letter tet
    {0x05D9, "y"},   // hebrew letter yod
    {0x05E1, "s"},   // hebrew letter samekh
    {0x05E7, "k"},   // hebrew letter qof
    {0x0456, "i"},   // cyrillic small letter byelorussian-ukrainian i
    {0x0457, "e"},   // cyrillic small letter yi
    {0xACF0, "g"},   // hangul syllable gom
    {0xB3CC, "e"},   // hangul syllable dol
    {0xBC18, "g"},   // hangul syllable ban
    {0xC77C, "o"},   // hangul syllable il
    {0xD478, "j"},   // hangul syllable pu
    {0x00C8, "E"},   // latin capital letter e with grave
    {0x2665, "<3"},  // black heart suit
    {0x2753, "?"},   // black question mark ornament
    {0x2764, "<3"},  // heavy black heart
    {0x1F3B8, "m"},  // guitar
    {0x1F3C5, "S"},  // sports medal
    {0x1F3CB, "w"},  // weight lifter
    {0x1F4AA, "b"},  // flexed biceps
    {0x1F608, "S"},  // smiling face with horns
    {0x1F6B4, "b"},  // bicyclist
    {0x1F6DD, "d"},  // playground slide
    {0x1F91F, "H"},  // i love you hand sign
    {0x1F924, "XD"}, // drooling face
    {0x1F970, "h"},  // smiling face with smiling eyes and three hearts
    {0x1FA79, "D"},  // adhesive bandage
    {0x200D, ""},    // zero width joiner
    {0xFE0F, ""},    // variation selector-16
};

/// What a name never shows: the controls (C0 and C1), which the fonts draw as boxes, and the format
/// characters, which draw nothing or turn the rest of a name, or the row around it, the other way. Both
/// would also part the marks of one letter into piles of their own.
bool IsLeftOut(char32_t code) {
    const auto category = QChar::category(code);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

/// A line break or a tab parts two words, and so stands as a space.
bool IsBlankControl(char32_t code) {
    return QChar::category(code) == QChar::Other_Control && QChar::isSpace(code);
}

/// Counts the marks on the latest letter. Real words put at most two of a kind on one letter: those that
/// stack above or below (with a combining class), and the others, such as the vowel signs of Devanagari.
/// More, piled up, reach into the line above or below. An enclosing mark, as in a keycap, surrounds all
/// that comes before it, so a letter has one at most, and nothing is stacked onto it.
class MarkPile {
public:
    /// Whether the character may stay; a character that is no mark starts a new letter.
    bool Admit(char32_t code) {
        const auto category = QChar::category(code);
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing) {
            NewLetter();
            return true;
        }
        if (enclosed)
            return false;
        if (category == QChar::Mark_Enclosing)
            return enclosed = true;
        int& count = QChar::combiningClass(code) != 0 ? stacking : others;
        return ++count <= mostOfAKind;
    }

    void NewLetter() {
        stacking = others = 0;
        enclosed = false;
    }

private:
    static constexpr int mostOfAKind = 2;
    int stacking = 0;
    int others = 0;
    bool enclosed = false;
};

} // namespace

QString UnicodeReplacer::Replace(const QString& input, qsizetype limit) {
    QString result;
    MarkPile marks;
    for (qsizetype at = 0; at < std::min(input.size(), limit);) {
        const bool isPair =
            input[at].isHighSurrogate() && at + 1 < input.size() && input[at + 1].isLowSurrogate();
        const QStringView character = QStringView(input).sliced(at, isPair ? 2 : 1);
        at += character.size();
        const char32_t code =
            isPair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        if (const auto entry = unicodeReplacementMap.find(code); entry != unicodeReplacementMap.end()) {
            // A replacement is plain text, and so a letter of its own.
            if (*entry->second != '\0')
                marks.NewLetter();
            result += QLatin1String(entry->second);
        } else if (IsBlankControl(code)) {
            marks.NewLetter();
            result += u' ';
        } else if (!IsLeftOut(code) && marks.Admit(code)) {
            result += character;
        }
    }
    return input.size() > limit ? result + " --" : result;
}

QString UnicodeReplacer::Replace(const QString& input) {
    return Replace(input, input.size());
}
