#include "support/ScreenTest.h"
#include "support/TextFaults.h"

namespace {

class EveryLanguage : public ScreenTest {
protected:
    /// Texts are laid out in canvas units whatever the window's size, and a small one is quick to draw.
    void ExpectWholeTexts(int widthRatio, int heightRatio) {
        constexpr int height = 180;
        Visit({height * widthRatio / heightRatio, height}, Languages::All(), [](const LanguageInfo&) {
            for (const std::string& fault : FindTextFaults())
                ADD_FAILURE() << fault;
        });
    }
};

TEST_P(EveryLanguage, FitsATablet) {
    ExpectWholeTexts(4, 3);
}

TEST_P(EveryLanguage, FitsAnUltraWideScreen) {
    ExpectWholeTexts(21, 9);
}

INSTANTIATE_FOR_EVERY_SCREEN(EveryLanguage);

} // namespace
