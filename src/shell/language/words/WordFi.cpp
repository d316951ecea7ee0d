/*
 * Defines the Finnish interface text as a single constant MlWord table, shared by all callers
 * through one accessor. Data flows one way: the literals fill the table when it is initialized,
 * the accessor returns a reference, and the screens read members from it. Nothing here can be
 * changed at run time, so no call has to come before another. Finnish inflects its nouns, which is
 * why captions quoted inside sentences need more care here than a word-for-word translation would
 * suggest.
 */
#include "shell/language/words/Words.h"

// Quoted captions stay in their basic form so that they match what another entry shows: ”Muokkaa
// settiä” equals menu_customize and ”Muut” equals tutorial_03_other_title. Where the sentence
// needs a case ending, it goes on a word added after the quote, as in ”Lisää rumpu” with the
// suffix -painiketta. In the text on moving and resetting drums, "paikka" is position and "asento"
// is rotation, so reset_drum_kit_info promises default size and rotation and says nothing about
// position. As for names, *_drum_set_* means a whole kit ("setti") and delete_drum_kit_* one drum
// ("rumpu").
const MlWord& WordFi() {
    static const MlWord words{
        .tutorial_next = "Seuraava",
        .tutorial_prev = "Edellinen",
        .tutorial_skip = "Ohita",
        .tutorial_show_on_start = "Näytä käynnistyksessä",
        .tutorial_01_title = "Näin pääset alkuun",
        .tutorial_01_info =
            "Soita rumpua napauttamalla sitä.\n\n"
            "Jokaisessa soittimessa on alueita, joilla on oma soundinsa. Esimerkiksi hi-hatissa on avoin ja "
            "suljettu alue, symbaaleissa ja virveleissä taas pääalue, kupu ja reuna.\n\n"
            "Vaimenna symbaali napauttamalla mykistyspainiketta sen soidessa.",
        .tutorial_02_title = "Muokkaa settiäsi [1/3]",
        .tutorial_02_info =
            "Voit muokata rumpusettiäsi muuttamalla kunkin rummun paikkaa, kokoa ja asentoa.\n\n"
            "Voit tallentaa ja ladata omia kokoonpanojasi milloin tahansa.",
        .tutorial_03_title = "Muokkaa settiäsi [2/3]",
        .tutorial_03_position_title = "Paikka",
        .tutorial_03_position_info = "Siirrä rumpua vetämällä sitä yhdellä sormella.",
        .tutorial_03_size_title = "Koko",
        .tutorial_03_size_info =
            "Muuta rummun kokoa kahdella sormella: suurenna levittämällä ja pienennä nipistämällä.",
        .tutorial_03_rotation_title = "Kierto",
        .tutorial_03_rotation_info = "Käännä rumpua kiertämällä kahta sormea.",
        .tutorial_03_other_title = "Muut",
        .tutorial_04_title = "Muokkaa settiäsi [3/3]",
        .tutorial_04_info = "- Rumpujen lisääminen, palauttaminen ja poistaminen -",
        .tutorial_04_content_01 = "Aloita napauttamalla asetuskuvaketta vasemmassa yläkulmassa.",
        .tutorial_04_content_01_a = "Valitse sitten ”Muokkaa settiä”.",
        // A no-break space and hyphen keep the suffix on the caption's line.
        .tutorial_04_content_02 = "Napauta ”Lisää rumpu”\u00a0\u2011painiketta.",
        .tutorial_04_content_03 = "Näet kaikki rumputyypit napauttamalla ”Muut”.",
        .tutorial_04_content_04 = "Valitse haluamasi rumpusetti.",
        .tutorial_04_content_05 = "Lisää uusi rumpu vetämällä se valikosta soittoalueelle.",
        .tutorial_04_content_06 = "Sen jälkeen voit muuttaa sen paikkaa, kokoa ja asentoa vapaasti.",
        .tutorial_04_content_07 = "Palauta valitun rummun koko ja asento palautuspainikkeella.",
        .tutorial_04_content_08 = "Poista valittu rumpu setistä poistopainikkeella.",
        .tutorial_05_title = "Mikseri",
        .tutorial_05_info = "Viimeistele soundisi mikserillä. Kokeile kunkin rummun säätöjä.\n\n"
                            "• Vire: muuttaa äänen korkeutta.\n\n"
                            "• Panorointi: säätää äänen tasapainoa vasemman ja oikean kaiuttimen välillä.\n\n"
                            "• Voimakkuus: muuttaa äänenvoimakkuutta.",

        .edit_new_set = "Uusi setti",
        .edit_load_set = "Lataa setti",
        .edit_duplicate_set = "Kopioi setti",
        .edit_info = "• Lisää rumpuja vetämällä ja pudottamalla\n• Kierrä ja muuta kokoa kahdella sormella",
        .edit_kit_full = "Tämä setti on täynnä: siinä on 100 rumpua. Poista yksi lisätäksesi toisen.",
        .audio_mixer_title = "Mikseri",
        .audio_no_output = "Ei äänilähtöä: mitään ei kuulu eikä voi tallentaa, ennen kuin sellainen löytyy.",

        .new_drum_set_title = "Uusi rumpusetti",
        .new_drum_set_info = "Anna uudelle setille nimi.",
        .new_drum_set_text_input = "Setin nimi",
        .new_drum_set_cancel = "Peruuta",
        .new_drum_set_new = "Luo",
        .load_drum_set_title = "Lataa rumpusetti",
        .load_drum_set_open = "Avaa",
        .load_drum_set_close = "Sulje",
        .delete_drum_set_title = "Poista setti",
        .delete_drum_set_info = "Haluatko varmasti poistaa tämän setin?",
        .delete_drum_set_yes = "Kyllä",
        .delete_drum_set_no = "Ei",
        .duplicate_drum_set_title = "Kopioi setti",
        .duplicate_drum_set_info = "Anna setin kopiolle uusi nimi.",
        .duplicate_drum_set_text_input = "Setin nimi",
        .duplicate_drum_set_cancel = "Peruuta",
        .duplicate_drum_set_duplicate = "Kopioi",

        .delete_drum_kit_title = "Poista rumpu",
        .delete_drum_kit_info = "Haluatko varmasti poistaa tämän rummun?",
        .delete_drum_kit_yes = "Kyllä",
        .delete_drum_kit_no = "Ei",
        .reset_drum_kit_title = "Palauta rumpu",
        .reset_drum_kit_info = "Palautetaanko tämän rummun oletuskoko ja -asento?",
        .reset_drum_kit_yes = "Kyllä",
        .reset_drum_kit_no = "Ei",

        .rate_title = "Pidätkö sovelluksesta?",
        .rate_content = "Jos pidät sovelluksestamme, käytä hetki sen arvioimiseen Play Kaupassa. Tukesi "
                        "auttaa meitä kasvamaan!",
        .rate_later = "Myöhemmin",
        .rate_rate = "Arvioi nyt",

        .record_data_title = "Omat äänitykset",
        .record_data_close = "Sulje",
        .record_delete_title = "Poista äänitys",
        .record_delete_info = "Haluatko varmasti poistaa tämän äänityksen?",
        .record_delete_yes = "Kyllä",
        .record_delete_no = "Ei",
        .record_rename_title = "Nimeä äänitys uudelleen",
        .record_rename_info = "Anna äänitykselle uusi nimi.",
        .record_rename_text_input = "Äänityksen nimi",
        .record_rename_cancel = "Peruuta",
        .record_rename_rename = "Vaihda nimi",
        .record_play_failed = "Tätä äänitystä ei voitu lukea.",

        .menu_back = "Takaisin",
        .menu_open_drum = "Lataa setti",
        .menu_open_online_drum = "Setit verkossa",
        .menu_audio_mixer = "Mikseri",
        .menu_customize = "Muokkaa settiä",
        .menu_recording_data = "Omat äänitykset",
        .menu_online_recording_data = "Äänitykset verkossa",
        .menu_settings = "Asetukset",
        .menu_rate = "Arvioi sovellus",
        .menu_exit = "Lopeta",
        .menu_search = "Hae",

        .settings_title = "Asetukset",
        .settings_stick_effect = "Kapulatehoste",
        .settings_touch_effect = "Kosketustehoste",
        .settings_language = "Kieli",
        .settings_show_tutorial = "Näytä opastus",
        .settings_credit = "Tekijät",
        .settings_close = "Sulje",

        .record_stop_save = "Tallenna",
        .record_stop_save_load = "Tallenna ja kuuntele",
        .record_stop_dont_save = "Hylkää",
        .storage_kits_not_saved = "Rumpusettejäsi ja asetuksiasi ei voitu tallentaa.",
        .storage_recordings_not_saved = "Tallenteitasi ei voitu tallentaa.",
        .storage_sync_not_saved = "Verkkosynkronoinnin tietoja ei voitu tallentaa.",
        .storage_kits_not_opened = "Rumpusettejäsi ja asetuksiasi ei voitu avata.",
        .storage_recordings_not_opened = "Tallenteitasi ei voitu avata.",
        .storage_sync_not_opened = "Verkkosynkronoinnin tietoja ei voitu avata.",
        .storage_reason_no_write = "Datakansioon ei saa kirjoittaa.",
        .storage_reason_no_read = "Tiedostoa ei saa lukea.",
        .storage_reason_disk_full = "Levy on täynnä.",
        .storage_reason_disk_error = "Levy ilmoitti virheestä.",
        .storage_left_as_is = "Tiedosto jätetään ennalleen, eikä sen päälle tallenneta mitään.",
        .record_capture_save_failed = "Ääntä ei voitu tallentaa. Napauta tallentaaksesi uudelleen.",
        .another_copy_running =
            "Pulsara on jo käynnissä. Vain yksi kopio kerrallaan voi käyttää settejäsi ja äänityksiäsi: "
            "siirry sen ikkunaan tai sulje se ja käynnistä Pulsara uudelleen.",
        .record_capture_exit_title = "Lopetetaanko ja menetetään ääni?",
        .record_capture_exit_info = "Levy on täynnä, joten osa tallentamastasi äänestä on vain muistissa. "
                                    "Jos lopetat nyt, se menetetään.",
        .record_capture_exit_yes = "Lopeta",
        .record_capture_exit_no = "Jää",
    };
    // The static table lives on after the call, so a reference is enough and no text is copied.
    // Callers must treat it as shared: it is const, and casting that away to patch a string would
    // be undefined behaviour as well as changing the text for every other reader. To vary a
    // message at run time, copy the string out and edit the copy. The reference ends its useful
    // life when static objects are destroyed at program exit.
    return words;
}
