/*
 * Holds the Dutch wording for the drum app's tutorial, dialogs, menus, settings and error
 * messages, and gives access to it through one function. That function sets up an MlWord once and
 * returns a const reference to it, so its callers share one table and no text is copied on the
 * way. The texts are finished labels and sentences without placeholders, which means that figures
 * such as the 100 drums of a full kit are typed into the wording. The table decides nothing: which
 * message appears, and when, is up to the code that reads the members.
 */
#include "shell/language/words/Words.h"

// Gives access to the table without any argument, lock or set-up call; should two threads make the
// first call at once, one initializes the table and the other waits. Member names need care when a
// text is chosen or edited. The new, load, delete and duplicate texts named drum_set concern a
// whole kit, while delete_drum_kit and reset_drum_kit concern one drum in it. The reset question
// names size and rotation but not position, and tutorial_04_content_07 says the same of the reset
// button, so a change to what a reset restores has to reach both texts.
const MlWord& WordNl() {
    // Designators follow the declaration order of MlWord, which C++20 demands; a new text goes in
    // at the matching place. The storage texts form a small grid: kits with settings, recordings,
    // and online sync data each have one sentence for a failed save and one for a failed open.
    // Four storage_reason texts give a cause, and storage_left_as_is says that the file is kept
    // and not overwritten. Each one is a full sentence with its own full stop, so it still reads
    // well next to another. Settings have no sentence of their own, so a new settings-only failure
    // would need a new member.
    static const MlWord words{
        .tutorial_next = "Volgende",
        .tutorial_prev = "Vorige",
        .tutorial_skip = "Overslaan",
        .tutorial_show_on_start = "Tonen bij opstarten",
        .tutorial_01_title = "Aan de slag",
        .tutorial_01_info =
            "Tik op een drum om hem te laten klinken.\n\n"
            "Elk instrument heeft zones met een eigen klank. Zo heeft de hihat een open en een gesloten "
            "zone, en hebben bekkens en snares een hoofdzone, een bel en een rand.\n\n"
            "Tik op de dempknop terwijl een bekken klinkt om het af te dempen.",
        .tutorial_02_title = "Pas je kit aan [1/3]",
        .tutorial_02_info =
            "Pas je drumstel aan door de positie, grootte en draaiing van elke drum te wijzigen.\n\n"
            "Je kunt je eigen opstellingen altijd opslaan en laden.",
        .tutorial_03_title = "Pas je kit aan [2/3]",
        .tutorial_03_position_title = "Positie",
        .tutorial_03_position_info = "Sleep een drum met één vinger om hem te verplaatsen.",
        .tutorial_03_size_title = "Grootte",
        .tutorial_03_size_info =
            "Wijzig de grootte met twee vingers: spreid ze om te vergroten en knijp om te verkleinen.",
        .tutorial_03_rotation_title = "Draaiing",
        .tutorial_03_rotation_info = "Draai een drum met twee vingers.",
        .tutorial_03_other_title = "Overige",
        .tutorial_04_title = "Pas je kit aan [3/3]",
        .tutorial_04_info = "- Drums toevoegen, herstellen en verwijderen -",
        .tutorial_04_content_01 = "Tik linksboven op het instellingenpictogram om iets aan te passen.",
        .tutorial_04_content_01_a = "Kies daarna ‘Kit aanpassen’.",
        .tutorial_04_content_02 = "Tik op de knop ‘Drum toevoegen’.",
        .tutorial_04_content_03 = "Tik op ‘Overige’ om alle soorten drums te zien.",
        .tutorial_04_content_04 = "Kies het drumstel dat je wilt gebruiken.",
        .tutorial_04_content_05 = "Sleep een nieuwe drum vanuit het menu naar het speelveld.",
        .tutorial_04_content_06 = "Daarna kun je de positie, grootte en draaiing naar wens wijzigen.",
        .tutorial_04_content_07 =
            "Met de herstelknop zet je de grootte en draaiing van de gekozen drum terug.",
        .tutorial_04_content_08 = "Met de verwijderknop haal je de gekozen drum uit je kit.",
        .tutorial_05_title = "Mengpaneel",
        .tutorial_05_info =
            "Verfijn je geluid met het mengpaneel. Experimenteer met de instellingen van elke drum.\n\n"
            "• Pitch: verandert de toonhoogte.\n\n"
            "• Pan: regelt de balans tussen de linker- en rechterluidspreker.\n\n"
            "• Volume: maakt het geluid harder of zachter.",

        .edit_new_set = "Nieuwe kit",
        .edit_load_set = "Kit laden",
        .edit_duplicate_set = "Kit dupliceren",
        .edit_info = "• Sleep drums om ze toe te voegen\n• Draai en schaal met twee vingers",
        .edit_kit_full =
            "Deze kit is vol: hij bevat 100 drums. Verwijder er een om een andere toe te voegen.",
        .audio_mixer_title = "Mengpaneel",
        .audio_no_output = "Geen geluidsuitgang: er is niets te horen of op te nemen tot er een is gevonden.",

        .new_drum_set_title = "Nieuwe drumkit",
        .new_drum_set_info = "Voer een naam in voor de nieuwe kit.",
        .new_drum_set_text_input = "Naam van de kit",
        .new_drum_set_cancel = "Annuleren",
        .new_drum_set_new = "Maken",
        .load_drum_set_title = "Drumkit laden",
        .load_drum_set_open = "Openen",
        .load_drum_set_close = "Sluiten",
        .delete_drum_set_title = "Kit verwijderen",
        .delete_drum_set_info = "Weet je zeker dat je deze kit wilt verwijderen?",
        .delete_drum_set_yes = "Ja",
        .delete_drum_set_no = "Nee",
        .duplicate_drum_set_title = "Kit dupliceren",
        .duplicate_drum_set_info = "Voer een nieuwe naam in voor de kopie van de kit.",
        .duplicate_drum_set_text_input = "Naam van de kit",
        .duplicate_drum_set_cancel = "Annuleren",
        .duplicate_drum_set_duplicate = "Dupliceren",

        .delete_drum_kit_title = "Drum verwijderen",
        .delete_drum_kit_info = "Weet je zeker dat je deze drum wilt verwijderen?",
        .delete_drum_kit_yes = "Ja",
        .delete_drum_kit_no = "Nee",
        .reset_drum_kit_title = "Drum herstellen",
        .reset_drum_kit_info = "De standaardgrootte en -draaiing van deze drum herstellen?",
        .reset_drum_kit_yes = "Ja",
        .reset_drum_kit_no = "Nee",

        .rate_title = "Bevalt de app?",
        .rate_content =
            "Vind je onze app leuk? Beoordeel ons dan even in de Play Store. Jouw steun helpt ons groeien!",
        .rate_later = "Later",
        .rate_rate = "Nu beoordelen",

        .record_data_title = "Mijn opnamen",
        .record_data_close = "Sluiten",
        .record_delete_title = "Opname verwijderen",
        .record_delete_info = "Weet je zeker dat je deze opname wilt verwijderen?",
        .record_delete_yes = "Ja",
        .record_delete_no = "Nee",
        .record_rename_title = "Opname hernoemen",
        .record_rename_info = "Voer een nieuwe naam in voor de opname.",
        .record_rename_text_input = "Naam van de opname",
        .record_rename_cancel = "Annuleren",
        .record_rename_rename = "Hernoemen",
        .record_play_failed = "Deze opname kon niet worden gelezen.",

        .menu_back = "Terug",
        .menu_open_drum = "Kit laden",
        .menu_open_online_drum = "Online kits",
        .menu_audio_mixer = "Mengpaneel",
        .menu_customize = "Kit aanpassen",
        .menu_recording_data = "Mijn opnamen",
        .menu_online_recording_data = "Online opnamen",
        .menu_settings = "Instellingen",
        .menu_rate = "Beoordeel ons",
        .menu_exit = "Afsluiten",
        .menu_search = "Zoeken",

        .settings_title = "Instellingen",
        .settings_stick_effect = "Stokeffect",
        .settings_touch_effect = "Aanraakeffect",
        .settings_language = "Taal",
        .settings_show_tutorial = "Uitleg tonen",
        .settings_credit = "Met dank aan",
        .settings_close = "Sluiten",

        .record_stop_save = "Opslaan",
        .record_stop_save_load = "Opslaan en beluisteren",
        .record_stop_dont_save = "Weggooien",
        .storage_kits_not_saved = "Je drumsets en instellingen konden niet worden opgeslagen.",
        .storage_recordings_not_saved = "Je opnamen konden niet worden opgeslagen.",
        .storage_sync_not_saved = "De gegevens van je online synchronisatie konden niet worden opgeslagen.",
        .storage_kits_not_opened = "Je drumsets en instellingen konden niet worden geopend.",
        .storage_recordings_not_opened = "Je opnamen konden niet worden geopend.",
        .storage_sync_not_opened = "De gegevens van je online synchronisatie konden niet worden geopend.",
        .storage_reason_no_write = "Er mag niet in de gegevensmap worden geschreven.",
        .storage_reason_no_read = "Het bestand mag niet worden gelezen.",
        .storage_reason_disk_full = "De schijf is vol.",
        .storage_reason_disk_error = "De schijf meldde een fout.",
        .storage_left_as_is = "Het bestand blijft zoals het is, en er wordt niets overheen opgeslagen.",
        .record_capture_save_failed =
            "Het geluid kon niet worden opgeslagen. Tik om het opnieuw op te slaan.",
        .another_copy_running =
            "Pulsara draait al. Er kan maar één kopie tegelijk je sets en opnamen gebruiken: ga naar het "
            "venster ervan, of sluit het en start Pulsara opnieuw.",
        .record_capture_exit_title = "Afsluiten en geluid kwijtraken?",
        .record_capture_exit_info = "De schijf is vol, dus een deel van het opgenomen geluid staat alleen in "
                                    "het geheugen. Sluit je nu af, dan gaat het verloren.",
        .record_capture_exit_yes = "Afsluiten",
        .record_capture_exit_no = "Blijven",
    };
    // The reference points to the static table and stays usable after the call, up to the
    // destruction of static objects at program exit. Code that runs later than that, such as the
    // destructor of a static object constructed before this table, should not read texts through
    // it if MlWord's members own memory. Returning by value would also work, but would create a
    // new MlWord for each call.
    return words;
}
