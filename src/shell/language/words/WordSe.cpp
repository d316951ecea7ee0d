/*
 * Keeps the Swedish interface texts in one immutable table and gives access to it by reference.
 * Each text sits under a field named for its screen and role, so code that shows a screen needs no
 * knowledge of the language. Error wording is split into what failed, why it failed and what
 * happens to the file, which lets a few sentences cover many cases. Dialog texts come in sets of
 * title, explanation and button labels that make sense only together, so they should be edited as
 * a set.
 */
#include "shell/language/words/Words.h"

// The table is a local static, so it can't be reached by name from outside and this function is
// the way to it. That also avoids trouble with start-up order: a global object in another source
// file may call this from its own constructor and still get a filled table, which a
// namespace-scope table with dynamic initialization would not guarantee. If several threads make
// the first call together, the language lets one of them initialize the table while the others
// wait.
const MlWord& WordSe() {
    // The storage texts are built to be read in sequence. Three subjects (kits and settings,
    // recordings, sync) each have a "not saved" and a "not opened" sentence, and the four reasons
    // name no subject, so they fit after any of them: "Dina inspelningar kunde inte sparas."
    // followed by "Disken är full." A reason that mentioned recordings would read wrongly after
    // the kits message. Each of these sentences ends with its own full stop and has no space at
    // either end, so code that joins them has to add the separator.
    static const MlWord words{
        .tutorial_next = "Nästa",
        .tutorial_prev = "Föregående",
        .tutorial_skip = "Hoppa över",
        .tutorial_show_on_start = "Visa vid start",
        .tutorial_01_title = "Kom igång",
        .tutorial_01_info =
            "Tryck på en trumma för att spela på den.\n\n"
            "Varje instrument har flera zoner med eget ljud. Hi-haten har till exempel en öppen och en "
            "stängd zon, medan cymbaler och virveltrummor har huvudzon, klocka och kant.\n\n"
            "Tryck på dämpknappen medan en cymbal klingar för att dämpa den.",
        .tutorial_02_title = "Anpassa ditt set [1/3]",
        .tutorial_02_info =
            "Du kan anpassa ditt trumset genom att ändra varje trummas placering, storlek och rotation.\n\n"
            "Du kan spara och läsa in dina egna uppställningar när du vill.",
        .tutorial_03_title = "Anpassa ditt set [2/3]",
        .tutorial_03_position_title = "Placering",
        .tutorial_03_position_info = "Dra en trumma med ett finger för att flytta den.",
        .tutorial_03_size_title = "Storlek",
        .tutorial_03_size_info =
            "Ändra storlek med två fingrar: dra isär dem för att förstora och nyp ihop för att förminska.",
        .tutorial_03_rotation_title = "Rotation",
        .tutorial_03_rotation_info = "Vrid med två fingrar för att rotera en trumma.",
        .tutorial_03_other_title = "Övriga",
        .tutorial_04_title = "Anpassa ditt set [3/3]",
        .tutorial_04_info = "- Lägga till, återställa och ta bort trummor -",
        .tutorial_04_content_01 = "Tryck på inställningsikonen uppe till vänster för att göra ändringar.",
        .tutorial_04_content_01_a = "Välj sedan ”Anpassa set”.",
        .tutorial_04_content_02 = "Tryck på ”Lägg till trumma”.",
        .tutorial_04_content_03 = "Tryck på ”Övriga” för att se alla trumtyper.",
        .tutorial_04_content_04 = "Välj det trumset du vill använda.",
        .tutorial_04_content_05 = "Lägg till en ny trumma genom att dra den från menyn till spelytan.",
        .tutorial_04_content_06 = "Sedan kan du ändra dess placering, storlek och rotation som du vill.",
        .tutorial_04_content_07 =
            "Återställningsknappen återställer den valda trummans storlek och rotation.",
        .tutorial_04_content_08 = "Raderingsknappen tar bort den valda trumman från ditt set.",
        .tutorial_05_title = "Ljudmixer",
        .tutorial_05_info =
            "Finjustera ditt ljud i mixern. Experimentera med inställningarna för varje trumma.\n\n"
            "• Tonhöjd: Gör ljudet ljusare eller mörkare.\n\n"
            "• Panorering: Justerar balansen mellan vänster och höger högtalare.\n\n"
            "• Volym: Ändrar ljudstyrkan.",

        .edit_new_set = "Nytt set",
        .edit_load_set = "Läs in set",
        .edit_duplicate_set = "Duplicera set",
        .edit_info = "• Dra och släpp för att lägga till trummor\n• Rotera och ändra storlek med två fingrar",
        .edit_kit_full =
            "Det här setet är fullt: det har 100 trummor. Ta bort en för att lägga till en annan.",
        .audio_mixer_title = "Ljudmixer",
        .audio_no_output = "Ingen ljudutgång: inget hörs eller spelas in förrän en hittas.",

        .new_drum_set_title = "Nytt trumset",
        .new_drum_set_info = "Ange ett namn på det nya setet.",
        .new_drum_set_text_input = "Setets namn",
        .new_drum_set_cancel = "Avbryt",
        .new_drum_set_new = "Skapa",
        .load_drum_set_title = "Läs in trumset",
        .load_drum_set_open = "Öppna",
        .load_drum_set_close = "Stäng",
        .delete_drum_set_title = "Ta bort set",
        .delete_drum_set_info = "Vill du verkligen ta bort det här setet?",
        .delete_drum_set_yes = "Ja",
        .delete_drum_set_no = "Nej",
        .duplicate_drum_set_title = "Duplicera set",
        .duplicate_drum_set_info = "Ange ett nytt namn på kopian av setet.",
        .duplicate_drum_set_text_input = "Setets namn",
        .duplicate_drum_set_cancel = "Avbryt",
        .duplicate_drum_set_duplicate = "Duplicera",

        .delete_drum_kit_title = "Ta bort trumma",
        .delete_drum_kit_info = "Vill du verkligen ta bort den här trumman?",
        .delete_drum_kit_yes = "Ja",
        .delete_drum_kit_no = "Nej",
        .reset_drum_kit_title = "Återställ trumma",
        .reset_drum_kit_info = "Vill du återställa den här trummans storlek och rotation?",
        .reset_drum_kit_yes = "Ja",
        .reset_drum_kit_no = "Nej",

        .rate_title = "Gillar du appen?",
        .rate_content =
            "Om du gillar vår app får du gärna betygsätta oss i Play Butik. Ditt stöd hjälper oss att växa!",
        .rate_later = "Senare",
        .rate_rate = "Betygsätt nu",

        .record_data_title = "Mina inspelningar",
        .record_data_close = "Stäng",
        .record_delete_title = "Ta bort inspelning",
        .record_delete_info = "Vill du verkligen ta bort den här inspelningen?",
        .record_delete_yes = "Ja",
        .record_delete_no = "Nej",
        .record_rename_title = "Byt namn på inspelning",
        .record_rename_info = "Ange ett nytt namn på inspelningen.",
        .record_rename_text_input = "Inspelningens namn",
        .record_rename_cancel = "Avbryt",
        .record_rename_rename = "Byt namn",
        .record_play_failed = "Den här inspelningen kunde inte läsas.",

        .menu_back = "Tillbaka",
        .menu_open_drum = "Läs in set",
        .menu_open_online_drum = "Set online",
        .menu_audio_mixer = "Ljudmixer",
        .menu_customize = "Anpassa set",
        .menu_recording_data = "Mina inspelningar",
        .menu_online_recording_data = "Inspelningar online",
        .menu_settings = "Inställningar",
        .menu_rate = "Betygsätt oss",
        .menu_exit = "Avsluta",
        .menu_search = "Sök",

        .settings_title = "Inställningar",
        .settings_stick_effect = "Trumstockseffekt",
        .settings_touch_effect = "Tryckeffekt",
        .settings_language = "Språk",
        .settings_show_tutorial = "Visa guiden",
        .settings_credit = "Medverkande",
        .settings_close = "Stäng",

        .record_stop_save = "Spara",
        .record_stop_save_load = "Spara och lyssna",
        .record_stop_dont_save = "Släng",
        .storage_kits_not_saved = "Dina trumset och inställningar kunde inte sparas.",
        .storage_recordings_not_saved = "Dina inspelningar kunde inte sparas.",
        .storage_sync_not_saved = "Uppgifterna för din onlinesynkronisering kunde inte sparas.",
        .storage_kits_not_opened = "Dina trumset och inställningar kunde inte öppnas.",
        .storage_recordings_not_opened = "Dina inspelningar kunde inte öppnas.",
        .storage_sync_not_opened = "Uppgifterna för din onlinesynkronisering kunde inte öppnas.",
        .storage_reason_no_write = "Det är inte tillåtet att skriva i datamappen.",
        .storage_reason_no_read = "Det är inte tillåtet att läsa filen.",
        .storage_reason_disk_full = "Disken är full.",
        .storage_reason_disk_error = "Disken rapporterade ett fel.",
        .storage_left_as_is = "Filen lämnas som den är, och inget sparas över den.",
        .record_capture_save_failed = "Ljudet kunde inte sparas. Tryck för att spara det igen.",
        .another_copy_running =
            "Pulsara körs redan. Bara en kopia i taget kan använda dina set och inspelningar: byt till dess "
            "fönster, eller stäng det och starta Pulsara igen.",
        .record_capture_exit_title = "Avsluta och förlora ljudet?",
        .record_capture_exit_info = "Disken är full, så en del av ljudet du spelar in finns bara i minnet. "
                                    "Avslutar du nu går det förlorat.",
        .record_capture_exit_yes = "Avsluta",
        .record_capture_exit_no = "Stanna",
    };
    // Most confirmation dialogs answer with "Ja" and "Nej", but record_capture_exit_yes is
    // "Avsluta" and record_capture_exit_no is "Stanna", because that title asks whether to quit
    // and lose the sound. The yes field is the one that leaves and loses the part held only in
    // memory, so exchanging the two labels would turn a careful choice into lost audio. Quoted
    // labels use ” on both sides, as Swedish does, and ”Anpassa set” repeats menu_customize letter
    // for letter, unlike the tutorial titles with "Anpassa ditt set".
    return words;
}
