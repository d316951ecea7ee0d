/*
 * Maps each state of the panel host to the template it opens and to where closing it leads. Rows
 * are found by position, not by search, so their order must match the values of the State enum,
 * which a compile-time check enforces. Two states may share a template and differ only in the way
 * back: PresetLoadLayout returns to edit from one and to the menu from the other.
 */
#include "shell/PanelTable.h"

#include <array>

namespace {

using State = CanvasPanel::State;
using Next = PanelRow::Next;

// clang-format off
constexpr std::array<PanelRow, 22> rows{{
    {State::preset_new,              "PresetNewLayout",           Next::edit},
    {State::custom_preset_load,      "PresetLoadLayout",          Next::edit, Next::play},
    {State::preset_load_duplicate,   "PresetDuplicateLayout",     Next::listBeneath},
    {State::preset_load_delete,      "PresetDeleteLayout",        Next::listBeneath},
    {State::preset_duplicate,        "PresetDuplicateLayout",     Next::edit},
    {State::drumkit_delete,          "DrumKitDeleteLayout",       Next::edit},
    {State::drumkit_reset,           "DrumKitResetLayout",        Next::edit},
    {State::credits,                 "CreditsLayout",             Next::settings},
    {State::tutorial,                "TutorialLayout",            Next::onward},
    {State::audio_mixer,             "AudioMixerLayout",          Next::edit},
    {State::rate,                    "RateLayout",                Next::settings},
    {State::recording_load,          "RecordingLoadLayout",       Next::menu, Next::onward},
    {State::record_play,             "RecordPlayLayout",          Next::play},
    {State::record_delete,           "RecordDeleteLayout",        Next::listBeneath},
    {State::record_rename,           "RecordRenameLayout",        Next::listBeneath},
    {State::record_stop,             "RecordStopLayout",          Next::onward},
    {State::main_menu,               "GameMenuLayout",            Next::onward},
    {State::main_preset_load,        "PresetLoadLayout",          Next::menu, Next::play},
    {State::main_online_preset_load, "OnlinePresetLoadLayout",    Next::menu, Next::play},
    {State::main_online_song_load,   "OnlineRecordingLoadLayout", Next::menu, Next::onward},
    {State::game_audio_mixer,        "AudioMixerLayout",          Next::menu},
    {State::game_settings,           "GameSettingsLayout",        Next::onward},
}};
// clang-format on

constexpr std::size_t RowOf(State state) {
    // The first row belongs to the state with value 1, so game_settings, with value 22, is found
    // at index 21. A value of 0 wraps round to the largest size_t.
    return static_cast<std::size_t>(state) - 1;
}

// Swapping two rows, or raising the array's size without adding a row, makes this false and stops
// the build.
constexpr bool RowsFollowTheStates() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (RowOf(rows[i].state) != i)
            return false;
    }
    return true;
}

static_assert(RowsFollowTheStates());

} // namespace

const PanelRow& PanelRow::Of(CanvasPanel::State state) {
    // A state beyond the last row passes the compile-time check, which looks only at rows, and
    // at() then throws. A new state therefore needs its row as well.
    return rows.at(RowOf(state));
}
