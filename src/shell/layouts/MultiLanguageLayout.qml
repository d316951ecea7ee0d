import QtQuick
import Pulsara.Platform
import Pulsara.Shell

MultiLanguage {
    fontDefault: Theme.fontFamily
    fontArabic: Theme.arabicFamily
    fontChinese: Theme.chineseFamily
    fontHindi: Theme.hindiFamily
    fontJapanese: Theme.japaneseFamily
    fontKorean: Theme.koreanFamily
    fontThai: Theme.thaiFamily
}
