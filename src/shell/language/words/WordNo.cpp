/*
 * Holds the Norwegian wording of the drum app and returns it as one constant table. The function
 * creates the MlWord once, and later calls give back the same object, so the only state here is a
 * set of texts that does not change after it has been set up. A caller selects a text by member
 * name, which lets the compiler catch a misspelt name where a lookup by string key would fail at
 * run time. Line breaks, bullets and page counters are part of the texts themselves, so the layout
 * of longer messages is partly decided here.
 */
#include "shell/language/words/Words.h"

// Can be called at any point, as the table is ready when the function returns. Several texts
// depend on each other and have to be edited together. The titles of tutorial_02, tutorial_03 and
// tutorial_04 carry the typed counters [1/3], [2/3] and [3/3], so a fourth customizing page means
// changing all of them to count to 4. The tutorial also cites labels: «Tilpass sett» is the text
// of menu_customize and «Andre» that of tutorial_03_other_title. If only one side of such a pair
// changes, the instructions name a label that the user cannot find.
const MlWord& WordNo() {
    // Designators have to keep MlWord's declaration order, or the initializer is ill-formed in
    // C++20. Neighbouring literals are merged before the program runs, without a separator:
    // "Støtten din " keeps its last space so that "hjelper" starts a new word. A line break in the
    // source adds none to the text; only \n does that, so \n\n leaves an empty line between
    // tutorial paragraphs, while edit_info has a single \n between its two bullets. The exit
    // dialog answers with «Avslutt» and «Bli» instead of yes and no: record_capture_exit_yes
    // leaves and loses the sound, record_capture_exit_no stays.
    static const MlWord words{
        .tutorial_next = "Neste",
        .tutorial_prev = "Forrige",
        .tutorial_skip = "Hopp over",
        .tutorial_show_on_start = "Vis ved oppstart",
        .tutorial_01_title = "Kom i gang",
        .tutorial_01_info =
            "Trykk på en tromme for å spille på den.\n\n"
            "Hvert instrument har flere soner med hver sin lyd. Hi-haten har for eksempel en åpen og en "
            "lukket sone, mens cymbaler og skarptrommer har hovedsone, klokke og kant.\n\n"
            "Trykk på dempeknappen mens en cymbal klinger for å dempe den.",
        .tutorial_02_title = "Tilpass settet ditt [1/3]",
        .tutorial_02_info =
            "Du kan tilpasse trommesettet ved å endre plassering, størrelse og rotasjon for hver tromme.\n\n"
            "Du kan lagre og laste inn dine egne oppsett når som helst.",
        .tutorial_03_title = "Tilpass settet ditt [2/3]",
        .tutorial_03_position_title = "Plassering",
        .tutorial_03_position_info = "Dra en tromme med én finger for å flytte den.",
        .tutorial_03_size_title = "Størrelse",
        .tutorial_03_size_info =
            "Endre størrelsen med to fingre: Dra dem fra hverandre for å forstørre, og knip for å forminske.",
        .tutorial_03_rotation_title = "Rotasjon",
        .tutorial_03_rotation_info = "Vri med to fingre for å rotere en tromme.",
        .tutorial_03_other_title = "Andre",
        .tutorial_04_title = "Tilpass settet ditt [3/3]",
        .tutorial_04_info = "- Legge til, tilbakestille og slette trommer -",
        .tutorial_04_content_01 = "Trykk på innstillingsikonet øverst til venstre for å gjøre endringer.",
        .tutorial_04_content_01_a = "Velg deretter «Tilpass sett».",
        .tutorial_04_content_02 = "Trykk på «Legg til tromme».",
        .tutorial_04_content_03 = "Trykk på «Andre» for å se alle trommetyper.",
        .tutorial_04_content_04 = "Velg trommesettet du vil bruke.",
        .tutorial_04_content_05 = "Legg til en ny tromme ved å dra den fra menyen til spilleområdet.",
        .tutorial_04_content_06 = "Deretter kan du endre plassering, størrelse og rotasjon som du vil.",
        .tutorial_04_content_07 =
            "Tilbakestillingsknappen gjenoppretter størrelse og rotasjon for valgt tromme.",
        .tutorial_04_content_08 = "Sletteknappen fjerner valgt tromme fra settet.",
        .tutorial_05_title = "Lydmikser",
        .tutorial_05_info =
            "Finjuster lyden med lydmikseren. Prøv deg frem med innstillingene for hver tromme.\n\n"
            "• Tonehøyde: Gjør lyden lysere eller mørkere.\n\n"
            "• Panorering: Justerer balansen mellom venstre og høyre høyttaler.\n\n"
            "• Volum: Endrer lydstyrken.",

        .edit_new_set = "Nytt sett",
        .edit_load_set = "Last inn sett",
        .edit_duplicate_set = "Dupliser sett",
        .edit_info = "• Dra og slipp for å legge til trommer\n• Roter og endre størrelse med to fingre",
        .edit_kit_full = "Dette settet er fullt: det har 100 trommer. Slett én for å legge til en annen.",
        .audio_mixer_title = "Lydmikser",
        .audio_no_output = "Ingen lydutgang: ingenting høres eller tas opp før en blir funnet.",

        .new_drum_set_title = "Nytt trommesett",
        .new_drum_set_info = "Skriv inn et navn på det nye settet.",
        .new_drum_set_text_input = "Navn på settet",
        .new_drum_set_cancel = "Avbryt",
        .new_drum_set_new = "Opprett",
        .load_drum_set_title = "Last inn trommesett",
        .load_drum_set_open = "Åpne",
        .load_drum_set_close = "Lukk",
        .delete_drum_set_title = "Slett sett",
        .delete_drum_set_info = "Er du sikker på at du vil slette dette settet?",
        .delete_drum_set_yes = "Ja",
        .delete_drum_set_no = "Nei",
        .duplicate_drum_set_title = "Dupliser sett",
        .duplicate_drum_set_info = "Skriv inn et nytt navn på kopien av settet.",
        .duplicate_drum_set_text_input = "Navn på settet",
        .duplicate_drum_set_cancel = "Avbryt",
        .duplicate_drum_set_duplicate = "Dupliser",

        .delete_drum_kit_title = "Slett tromme",
        .delete_drum_kit_info = "Er du sikker på at du vil slette denne trommen?",
        .delete_drum_kit_yes = "Ja",
        .delete_drum_kit_no = "Nei",
        .reset_drum_kit_title = "Tilbakestill tromme",
        .reset_drum_kit_info = "Vil du tilbakestille størrelsen og rotasjonen til denne trommen?",
        .reset_drum_kit_yes = "Ja",
        .reset_drum_kit_no = "Nei",

        .rate_title = "Liker du appen?",
        .rate_content = "Hvis du liker appen vår, setter vi pris på en vurdering i Play Butikk. Støtten din "
                        "hjelper oss å vokse!",
        .rate_later = "Senere",
        .rate_rate = "Vurder nå",

        .record_data_title = "Mine opptak",
        .record_data_close = "Lukk",
        .record_delete_title = "Slett opptak",
        .record_delete_info = "Er du sikker på at du vil slette dette opptaket?",
        .record_delete_yes = "Ja",
        .record_delete_no = "Nei",
        .record_rename_title = "Gi opptaket nytt navn",
        .record_rename_info = "Skriv inn et nytt navn på opptaket.",
        .record_rename_text_input = "Navn på opptaket",
        .record_rename_cancel = "Avbryt",
        .record_rename_rename = "Gi nytt navn",
        .record_play_failed = "Dette opptaket kunne ikke leses.",

        .menu_back = "Tilbake",
        .menu_open_drum = "Last inn sett",
        .menu_open_online_drum = "Trommesett på nett",
        .menu_audio_mixer = "Lydmikser",
        .menu_customize = "Tilpass sett",
        .menu_recording_data = "Mine opptak",
        .menu_online_recording_data = "Opptak på nett",
        .menu_settings = "Innstillinger",
        .menu_rate = "Vurder oss",
        .menu_exit = "Avslutt",
        .menu_search = "Søk",

        .settings_title = "Innstillinger",
        .settings_stick_effect = "Trommestikkeffekt",
        .settings_touch_effect = "Berøringseffekt",
        .settings_language = "Språk",
        .settings_show_tutorial = "Vis veiledning",
        .settings_credit = "Bidragsytere",
        .settings_close = "Lukk",

        .record_stop_save = "Lagre",
        .record_stop_save_load = "Lagre og lytt",
        .record_stop_dont_save = "Forkast",
        .storage_kits_not_saved = "Trommesettene og innstillingene dine kunne ikke lagres.",
        .storage_recordings_not_saved = "Opptakene dine kunne ikke lagres.",
        .storage_sync_not_saved = "Dataene for nettsynkroniseringen kunne ikke lagres.",
        .storage_kits_not_opened = "Trommesettene og innstillingene dine kunne ikke åpnes.",
        .storage_recordings_not_opened = "Opptakene dine kunne ikke åpnes.",
        .storage_sync_not_opened = "Dataene for nettsynkroniseringen kunne ikke åpnes.",
        .storage_reason_no_write = "Det er ikke tillatt å skrive til datamappen.",
        .storage_reason_no_read = "Det er ikke tillatt å lese filen.",
        .storage_reason_disk_full = "Disken er full.",
        .storage_reason_disk_error = "Disken meldte om en feil.",
        .storage_left_as_is = "Filen blir stående som den er, og ingenting lagres over den.",
        .record_capture_save_failed = "Lyden kunne ikke lagres. Trykk for å lagre den på nytt.",
        .another_copy_running = "Pulsara kjører allerede. Bare én kopi om gangen kan bruke settene og "
                                "opptakene dine: bytt til vinduet, eller lukk det og start Pulsara på nytt.",
        .record_capture_exit_title = "Avslutte og miste lyden?",
        .record_capture_exit_info = "Disken er full, så en del av lyden du tar opp finnes bare i minnet. "
                                    "Avslutter du nå, går den tapt.",
        .record_capture_exit_yes = "Avslutt",
        .record_capture_exit_no = "Bli",
    };
    // Handing out a reference is sound because the object has static storage and does not end with
    // the function. It also means that callers see one address, so a stored reference or pointer
    // keeps naming this table. Such a stored reference goes on giving Norwegian texts whatever
    // language is chosen later; a caller that wants another language has to fetch that language's
    // table again.
    return words;
}
