/*
 * Provides the English interface text as one read-only MlWord table behind a single accessor. A
 * caller asks for the table once or many times, then reads members directly; there is no lookup by
 * key and no failure result to handle. Several entries depend on each other by wording alone,
 * since the tutorial quotes captions that are stored as separate members. The compiler checks the
 * member names but not that agreement, so related texts have to be edited together.
 */
#include "shell/language/words/Words.h"

// Tutorial steps quote captions word for word. tutorial_04_content_01_a says 'Customize Kit',
// which is the text of menu_customize, and tutorial_04_content_03 says 'Other', the text of
// tutorial_03_other_title; change one and the step points at a caption the user cannot find.
// "Audio Mixer" is likewise stored three times, in tutorial_05_title, audio_mixer_title and
// menu_audio_mixer. The names need care too: delete_drum_set_* removes a kit, delete_drum_kit_* a
// single drum.
const MlWord& WordEn() {
    // Some facts are fixed in the text with no placeholder. edit_kit_full says 100 drums, so a
    // different limit needs a new string here and in the other languages; the titles [1/3], [2/3]
    // and [3/3] all need editing if a customizing page is added. The storage texts are whole
    // sentences: three subjects, each with a not_saved and a not_opened form, then four reasons
    // and storage_left_as_is. Kept whole, they read correctly one after another: "Your recordings
    // could not be opened. The file may not be read." There "may not" means not permitted, not
    // perhaps.
    static const MlWord words{
        .tutorial_next = "Next",
        .tutorial_prev = "Previous",
        .tutorial_skip = "Skip",
        .tutorial_show_on_start = "Show on Startup",
        .tutorial_01_title = "Getting Started",
        .tutorial_01_info =
            "Tap a drum to play a sound.\n\n"
            "Each instrument has different zones that produce unique sounds. For example, the hi-hat has "
            "open and closed zones, while cymbals and snares have main, bell, and edge zones.\n\n"
            "To choke a cymbal, tap the mute button while it's playing.",
        .tutorial_02_title = "Customize Your Kit [1/3]",
        .tutorial_02_info =
            "You can customize your drum kit by changing the position, size, and rotation of each drum.\n\n"
            "You can save and load your custom layouts at any time.",
        .tutorial_03_title = "Customize Your Kit [2/3]",
        .tutorial_03_position_title = "Position",
        .tutorial_03_position_info = "Tap and drag a drum with one finger to move it.",
        .tutorial_03_size_title = "Size",
        .tutorial_03_size_info =
            "Pinch with two fingers to resize a drum. Pinch out to enlarge and pinch in to shrink.",
        .tutorial_03_rotation_title = "Rotation",
        .tutorial_03_rotation_info = "Twist with two fingers to rotate a drum.",
        .tutorial_03_other_title = "Other",
        .tutorial_04_title = "Customize Your Kit [3/3]",
        .tutorial_04_info = "- Adding, Resetting, and Deleting Drums -",
        .tutorial_04_content_01 = "To make adjustments, tap the settings icon in the top-left corner.",
        .tutorial_04_content_01_a = "Then, select 'Customize Kit'.",
        .tutorial_04_content_02 = "Tap the 'Add Drum' button.",
        .tutorial_04_content_03 = "To display all drum types, tap the 'Other' button.",
        .tutorial_04_content_04 = "Choose the drum set you want to use.",
        .tutorial_04_content_05 = "To add a new drum, tap and drag it from the menu into the playing area.",
        .tutorial_04_content_06 =
            "You can then change the new drum's position, size, and rotation as desired.",
        .tutorial_04_content_07 = "To reset a selected drum's size and rotation, tap the reset button.",
        .tutorial_04_content_08 = "To delete a selected drum from your kit, tap the delete button.",
        .tutorial_05_title = "Audio Mixer",
        .tutorial_05_info =
            "Fine-tune your sound with the audio mixer. Experiment with the settings for each drum.\n\n"
            "• Pitch: Changes the pitch of the sound.\n\n"
            "• Pan: Adjusts the sound balance between the left and right speakers.\n\n"
            "• Volume: Changes the loudness of the sound.",

        .edit_new_set = "New Kit",
        .edit_load_set = "Load Kit",
        .edit_duplicate_set = "Duplicate Kit",
        .edit_info = "• Drag and drop to add drums\n• Use two fingers to rotate and resize",
        .edit_kit_full = "This kit is full: it holds 100 drums. Delete one to add another.",
        .audio_mixer_title = "Audio Mixer",
        .audio_no_output = "No sound output: nothing can be heard or captured until one is found.",

        .new_drum_set_title = "New Drum Kit",
        .new_drum_set_info = "Please enter a name for the new kit.",
        .new_drum_set_text_input = "Kit Name",
        .new_drum_set_cancel = "Cancel",
        .new_drum_set_new = "Create",
        .load_drum_set_title = "Load Drum Kit",
        .load_drum_set_open = "Open",
        .load_drum_set_close = "Close",
        .delete_drum_set_title = "Delete Kit",
        .delete_drum_set_info = "Are you sure you want to delete this kit?",
        .delete_drum_set_yes = "Yes",
        .delete_drum_set_no = "No",
        .duplicate_drum_set_title = "Duplicate Kit",
        .duplicate_drum_set_info = "Please enter a new name for the duplicated kit.",
        .duplicate_drum_set_text_input = "Kit Name",
        .duplicate_drum_set_cancel = "Cancel",
        .duplicate_drum_set_duplicate = "Duplicate",

        .delete_drum_kit_title = "Delete Drum",
        .delete_drum_kit_info = "Are you sure you want to delete this drum?",
        .delete_drum_kit_yes = "Yes",
        .delete_drum_kit_no = "No",
        .reset_drum_kit_title = "Reset Drum",
        .reset_drum_kit_info = "Reset this drum's size and rotation to default?",
        .reset_drum_kit_yes = "Yes",
        .reset_drum_kit_no = "No",

        .rate_title = "Enjoying the App?",
        .rate_content = "If you like our app, please take a moment to rate us on the Play Store. Your "
                        "support helps us grow!",
        .rate_later = "Later",
        .rate_rate = "Rate Now",

        .record_data_title = "My Recordings",
        .record_data_close = "Close",
        .record_delete_title = "Delete Recording",
        .record_delete_info = "Are you sure you want to delete this recording?",
        .record_delete_yes = "Yes",
        .record_delete_no = "No",
        .record_rename_title = "Rename Recording",
        .record_rename_info = "Please enter a new name for the recording.",
        .record_rename_text_input = "Recording Name",
        .record_rename_cancel = "Cancel",
        .record_rename_rename = "Rename",
        .record_play_failed = "This recording could not be read.",

        .menu_back = "Back",
        .menu_open_drum = "Load Kit",
        .menu_open_online_drum = "Online Kits",
        .menu_audio_mixer = "Audio Mixer",
        .menu_customize = "Customize Kit",
        .menu_recording_data = "My Recordings",
        .menu_online_recording_data = "Online Recordings",
        .menu_settings = "Settings",
        .menu_rate = "Rate Us",
        .menu_exit = "Exit",
        .menu_search = "Search",

        .settings_title = "Settings",
        .settings_stick_effect = "Stick Effect",
        .settings_touch_effect = "Touch Effect",
        .settings_language = "Language",
        .settings_show_tutorial = "Show Tutorial",
        .settings_credit = "Credits",
        .settings_close = "Close",

        .record_stop_save = "Save",
        .record_stop_save_load = "Save & Review",
        .record_stop_dont_save = "Discard",
        .storage_kits_not_saved = "Your drum sets and settings could not be saved.",
        .storage_recordings_not_saved = "Your recordings could not be saved.",
        .storage_sync_not_saved = "The record of your online sync could not be saved.",
        .storage_kits_not_opened = "Your drum sets and settings could not be opened.",
        .storage_recordings_not_opened = "Your recordings could not be opened.",
        .storage_sync_not_opened = "The record of your online sync could not be opened.",
        .storage_reason_no_write = "The data folder may not be written to.",
        .storage_reason_no_read = "The file may not be read.",
        .storage_reason_disk_full = "The disk is full.",
        .storage_reason_disk_error = "The disk reported an error.",
        .storage_left_as_is = "The file is left as it is, and nothing is saved over it.",
        .record_capture_save_failed = "The sound could not be saved. Tap to save it again.",
        .another_copy_running = "Pulsara is already running. Only one copy at a time can use your kits and "
                                "recordings: switch to its window, or close it and start Pulsara again.",
        .record_capture_exit_title = "Exit and lose sound?",
        .record_capture_exit_info = "The disk is full, so part of the sound that you are capturing is only "
                                    "in memory. Exit now and it is lost.",
        .record_capture_exit_yes = "Exit",
        .record_capture_exit_no = "Stay",
    };
    // Every call returns the same object. Initialization of a function-local static happens once,
    // even when several threads make the first call together, and the table is const from then on,
    // so reading it needs no lock. Write const auto& w = WordEn(); to use it in place, as auto w =
    // WordEn(); would copy every member. The reference must not be used after static objects are
    // destroyed at exit, for instance from the destructor of another static object.
    return words;
}
