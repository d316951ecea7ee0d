/*
 * Compares the sound pool's output state with that of the last frame, and switches the notice only
 * when it changes.
 */
#include "shell/OutputNotice.h"

#include "platform/audio/SoundPool.h"
#include "shell/language/MultiLanguage.h"

void OutputNotice::OnCreate() {
    instance = this;
}

void OutputNotice::OnFrame() {
    if (const bool now = SoundPool::instance->HasOutput(); now != std::exchange(heard, now))
        SetMissing(!now);
    // Any panel may change the language while the notice shows.
    const MultiLanguage& words = *MultiLanguage::instance;
    // Missing() is tested first, so a language change while the notice is hidden stays pending
    // until it next shows.
    if (Missing() && words.Index() != std::exchange(language, words.Index()))
        words.SetText(txMissing, words.Language().audio_no_output);
}
