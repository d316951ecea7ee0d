#pragma once

#include <QString>

/// One translated text. It can only be made from a literal that is not empty, so a table that leaves
/// a key out or blank does not compile.
class Phrase : public QString {
public:
    template <std::size_t size>
    Phrase(const char (&utf8)[size]) : QString(utf8) {
        static_assert(size > 1, "A translation may not be empty");
    }
};

/// Every translated text of the interface, in one language; the tables are in words/. A text is shown
/// as it stands: it holds no placeholder and no markup.
struct MlWord {
    Phrase tutorial_next;
    Phrase tutorial_prev;
    Phrase tutorial_skip;
    Phrase tutorial_show_on_start;
    Phrase tutorial_01_title;
    Phrase tutorial_01_info;
    Phrase tutorial_02_title;
    Phrase tutorial_02_info;
    Phrase tutorial_03_title;
    Phrase tutorial_03_position_title;
    Phrase tutorial_03_position_info;
    Phrase tutorial_03_size_title;
    Phrase tutorial_03_size_info;
    Phrase tutorial_03_rotation_title;
    Phrase tutorial_03_rotation_info;
    Phrase tutorial_03_other_title;
    Phrase tutorial_04_title;
    Phrase tutorial_04_info;
    Phrase tutorial_04_content_01;
    Phrase tutorial_04_content_01_a;
    Phrase tutorial_04_content_02;
    Phrase tutorial_04_content_03;
    Phrase tutorial_04_content_04;
    Phrase tutorial_04_content_05;
    Phrase tutorial_04_content_06;
    Phrase tutorial_04_content_07;
    Phrase tutorial_04_content_08;
    Phrase tutorial_05_title;
    Phrase tutorial_05_info;

    // A "drum set" is a stored kit, and a "drum kit" one piece of it.
    Phrase edit_new_set;
    Phrase edit_load_set;
    Phrase edit_duplicate_set;
    Phrase edit_info;
    /// Instead of edit_info for a while after a full kit refused a piece from the palette.
    Phrase edit_kit_full;
    Phrase audio_mixer_title;
    /// While there is no sound output at all.
    Phrase audio_no_output;

    Phrase new_drum_set_title;
    Phrase new_drum_set_info;
    Phrase new_drum_set_text_input;
    Phrase new_drum_set_cancel;
    Phrase new_drum_set_new;
    Phrase load_drum_set_title;
    Phrase load_drum_set_open;
    Phrase load_drum_set_close;
    Phrase delete_drum_set_title;
    Phrase delete_drum_set_info;
    Phrase delete_drum_set_yes;
    Phrase delete_drum_set_no;
    Phrase duplicate_drum_set_title;
    Phrase duplicate_drum_set_info;
    Phrase duplicate_drum_set_text_input;
    Phrase duplicate_drum_set_cancel;
    Phrase duplicate_drum_set_duplicate;

    Phrase delete_drum_kit_title;
    Phrase delete_drum_kit_info;
    Phrase delete_drum_kit_yes;
    Phrase delete_drum_kit_no;
    Phrase reset_drum_kit_title;
    Phrase reset_drum_kit_info;
    Phrase reset_drum_kit_yes;
    Phrase reset_drum_kit_no;

    Phrase rate_title;
    Phrase rate_content;
    Phrase rate_later;
    Phrase rate_rate;

    Phrase record_data_title;
    Phrase record_data_close;
    Phrase record_delete_title;
    Phrase record_delete_info;
    Phrase record_delete_yes;
    Phrase record_delete_no;
    Phrase record_rename_title;
    Phrase record_rename_info;
    Phrase record_rename_text_input;
    Phrase record_rename_cancel;
    Phrase record_rename_rename;
    Phrase record_play_failed;

    Phrase menu_back;
    Phrase menu_open_drum;
    Phrase menu_open_online_drum;
    Phrase menu_audio_mixer;
    Phrase menu_customize;
    Phrase menu_recording_data;
    Phrase menu_online_recording_data;
    Phrase menu_settings;
    Phrase menu_rate;
    Phrase menu_exit;
    Phrase menu_search;

    Phrase settings_title;
    Phrase settings_stick_effect;
    Phrase settings_touch_effect;
    Phrase settings_language;
    Phrase settings_show_tutorial;
    Phrase settings_credit;
    Phrase settings_close;

    Phrase record_stop_save;
    Phrase record_stop_save_load;
    Phrase record_stop_dont_save;

    // What a stored file's trouble is, then why; a notice puts the two together.
    Phrase storage_kits_not_saved;
    Phrase storage_recordings_not_saved;
    Phrase storage_sync_not_saved;
    Phrase storage_kits_not_opened;
    Phrase storage_recordings_not_opened;
    Phrase storage_sync_not_opened;
    Phrase storage_reason_no_write;
    Phrase storage_reason_no_read;
    Phrase storage_reason_disk_full;
    Phrase storage_reason_disk_error;
    Phrase storage_left_as_is;

    Phrase record_capture_save_failed;

    /// A start that finds another copy of the app running on the same data.
    Phrase another_copy_running;
    Phrase record_capture_exit_title;
    Phrase record_capture_exit_info;
    Phrase record_capture_exit_yes;
    Phrase record_capture_exit_no;
};
