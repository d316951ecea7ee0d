/*
 * Chooses the picture's sprite by the current language's English name; the keys must match the
 * names in Languages::All().
 */
#include "shell/language/ImgWomanCountry.h"

#include "shell/language/MultiLanguage.h"

void ImgWomanCountry::OnFirstFrame() {
    const QHash<QString, QString> sprites{
        {"Portuguese", spBrazil},     {"Arabic", spEgypt}, {"Hindi", spIndian},
        {"Indonesian", spIndonesian}, {"Thai", spThai},
    };
    imgWoman->SetSprite(sprites.value(MultiLanguage::instance->StrLanguage(), spDefault));
}
