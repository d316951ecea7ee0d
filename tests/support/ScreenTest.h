#pragma once

#include "shell/language/Languages.h"
#include "support/Screens.h"

/// A test of one registered screen; INSTANTIATE_FOR_EVERY_SCREEN makes one for each.
class ScreenTest : public RigTest, public testing::WithParamInterface<Screen> {
protected:
    /// Launches the app, then opens the screen in each language and calls `look` while it shows.
    void Visit(QSize windowSize, std::span<const LanguageInfo> languages,
               const std::function<void(const LanguageInfo&)>& look);

private:
    void ReturnToPlay();
    /// Decoding a screen's pictures again for each language would take most of a test's time.
    void KeepPicturesLoaded();

    std::shared_ptr<void> surroundings;
};

inline void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

#define INSTANTIATE_FOR_EVERY_SCREEN(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(Screens::All()), testing::PrintToStringParamName())
