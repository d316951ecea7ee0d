/*
 * Provides the Polish wording of the drum app, from the tutorial and kit dialogs to recording and
 * storage errors. One function owns the texts: it sets up an MlWord once and returns a const
 * reference, so callers read members directly and share the same object. No text is assembled from
 * parts at run time, which suits a language whose words change their endings with their role in
 * the sentence. The price is that names and figures are written out inside the sentences, and a
 * change to one of them means going through the wording by hand.
 */
#include "shell/language/words/Words.h"

// Does its work on first use at the latest; after that a call just returns the existing table, and
// simultaneous first calls are serialized by the language. Some wording describes behaviour found
// elsewhere in the app and is right only as long as that behaviour stays the same. edit_kit_full
// says that a full kit has 100 drums, audio_no_output says that recording is impossible until an
// output is found, and storage_left_as_is says that nothing is written over the file. When one of
// these behaviours changes, the text has to change with it.
const MlWord& WordPl() {
    // The designators must match MlWord's declaration order, as C++20 does not allow them to be
    // rearranged. Cited labels use the typographic marks „ and ”, which do not end a C++ literal;
    // a plain double quote inside the text would need a backslash. „Dostosuj zestaw” repeats
    // menu_customize and „Inne” repeats tutorial_03_other_title, so each pair changes together.
    // The app name is inflected: another_copy_running has both "Pulsara" and "Pulsarę", so a
    // search for the first form alone misses the second. The space that ends "Twoje " in
    // rate_content separates it from "wsparcie" once the literals are joined.
    static const MlWord words{
        .tutorial_next = "Dalej",
        .tutorial_prev = "Wstecz",
        .tutorial_skip = "Pomiń",
        .tutorial_show_on_start = "Pokazuj przy starcie",
        .tutorial_01_title = "Pierwsze kroki",
        .tutorial_01_info = "Dotknij bębna, aby na nim zagrać.\n\n"
                            "Każdy instrument ma strefy o różnym brzmieniu. Na przykład hi-hat ma strefę "
                            "otwartą i zamkniętą, a talerze i werble – strefę główną, kopułkę i krawędź.\n\n"
                            "Aby stłumić talerz, dotknij przycisku wyciszenia, gdy talerz wybrzmiewa.",
        .tutorial_02_title = "Dostosuj swój zestaw [1/3]",
        .tutorial_02_info = "Dostosuj perkusję, zmieniając położenie, rozmiar i obrót każdego bębna.\n\n"
                            "Własne układy możesz w każdej chwili zapisać i wczytać.",
        .tutorial_03_title = "Dostosuj swój zestaw [2/3]",
        .tutorial_03_position_title = "Położenie",
        .tutorial_03_position_info = "Przeciągnij bęben jednym palcem, aby go przesunąć.",
        .tutorial_03_size_title = "Rozmiar",
        .tutorial_03_size_info =
            "Zmieniaj rozmiar dwoma palcami: rozsuń je, aby powiększyć, lub zsuń, aby zmniejszyć.",
        .tutorial_03_rotation_title = "Obrót",
        .tutorial_03_rotation_info = "Przekręć dwa palce, aby obrócić bęben.",
        .tutorial_03_other_title = "Inne",
        .tutorial_04_title = "Dostosuj swój zestaw [3/3]",
        .tutorial_04_info = "- Dodawanie, resetowanie i usuwanie bębnów -",
        .tutorial_04_content_01 = "Aby wprowadzić zmiany, dotknij ikony ustawień w lewym górnym rogu.",
        .tutorial_04_content_01_a = "Następnie wybierz „Dostosuj zestaw”.",
        .tutorial_04_content_02 = "Dotknij przycisku „Dodaj bęben”.",
        .tutorial_04_content_03 = "Aby zobaczyć wszystkie rodzaje bębnów, dotknij „Inne”.",
        .tutorial_04_content_04 = "Wybierz zestaw, którego chcesz użyć.",
        .tutorial_04_content_05 = "Aby dodać bęben, przeciągnij go z menu na pole gry.",
        .tutorial_04_content_06 = "Potem możesz dowolnie zmienić jego położenie, rozmiar i obrót.",
        .tutorial_04_content_07 = "Przycisk resetowania przywraca rozmiar i obrót wybranego bębna.",
        .tutorial_04_content_08 = "Przycisk usuwania usuwa wybrany bęben z zestawu.",
        .tutorial_05_title = "Mikser",
        .tutorial_05_info = "Dopracuj brzmienie w mikserze. Poeksperymentuj z ustawieniami każdego bębna.\n\n"
                            "• Strój: zmienia wysokość dźwięku.\n\n"
                            "• Panorama: ustawia balans między lewym a prawym głośnikiem.\n\n"
                            "• Głośność: zmienia siłę dźwięku.",

        .edit_new_set = "Nowy zestaw",
        .edit_load_set = "Wczytaj zestaw",
        .edit_duplicate_set = "Powiel zestaw",
        .edit_info = "• Przeciągnij i upuść, aby dodać bębny\n• Obracaj i skaluj dwoma palcami",
        .edit_kit_full = "Ten zestaw jest pełny: ma 100 bębnów. Usuń jeden, aby dodać inny.",
        .audio_mixer_title = "Mikser",
        .audio_no_output =
            "Brak wyjścia dźwięku: nic nie słychać ani nie da się nagrywać, dopóki się nie znajdzie.",

        .new_drum_set_title = "Nowy zestaw perkusyjny",
        .new_drum_set_info = "Wpisz nazwę nowego zestawu.",
        .new_drum_set_text_input = "Nazwa zestawu",
        .new_drum_set_cancel = "Anuluj",
        .new_drum_set_new = "Utwórz",
        .load_drum_set_title = "Wczytaj zestaw perkusyjny",
        .load_drum_set_open = "Otwórz",
        .load_drum_set_close = "Zamknij",
        .delete_drum_set_title = "Usuń zestaw",
        .delete_drum_set_info = "Czy na pewno chcesz usunąć ten zestaw?",
        .delete_drum_set_yes = "Tak",
        .delete_drum_set_no = "Nie",
        .duplicate_drum_set_title = "Powiel zestaw",
        .duplicate_drum_set_info = "Wpisz nową nazwę dla kopii zestawu.",
        .duplicate_drum_set_text_input = "Nazwa zestawu",
        .duplicate_drum_set_cancel = "Anuluj",
        .duplicate_drum_set_duplicate = "Powiel",

        .delete_drum_kit_title = "Usuń bęben",
        .delete_drum_kit_info = "Czy na pewno chcesz usunąć ten bęben?",
        .delete_drum_kit_yes = "Tak",
        .delete_drum_kit_no = "Nie",
        .reset_drum_kit_title = "Zresetuj bęben",
        .reset_drum_kit_info = "Przywrócić domyślny rozmiar i obrót tego bębna?",
        .reset_drum_kit_yes = "Tak",
        .reset_drum_kit_no = "Nie",

        .rate_title = "Podoba Ci się aplikacja?",
        .rate_content = "Jeśli lubisz naszą aplikację, poświęć chwilę i oceń ją w Sklepie Play. Twoje "
                        "wsparcie pomaga nam się rozwijać!",
        .rate_later = "Później",
        .rate_rate = "Oceń teraz",

        .record_data_title = "Moje nagrania",
        .record_data_close = "Zamknij",
        .record_delete_title = "Usuń nagranie",
        .record_delete_info = "Czy na pewno chcesz usunąć to nagranie?",
        .record_delete_yes = "Tak",
        .record_delete_no = "Nie",
        .record_rename_title = "Zmień nazwę nagrania",
        .record_rename_info = "Wpisz nową nazwę nagrania.",
        .record_rename_text_input = "Nazwa nagrania",
        .record_rename_cancel = "Anuluj",
        .record_rename_rename = "Zmień nazwę",
        .record_play_failed = "Nie udało się odczytać tego nagrania.",

        .menu_back = "Wróć",
        .menu_open_drum = "Wczytaj zestaw",
        .menu_open_online_drum = "Zestawy online",
        .menu_audio_mixer = "Mikser",
        .menu_customize = "Dostosuj zestaw",
        .menu_recording_data = "Moje nagrania",
        .menu_online_recording_data = "Nagrania online",
        .menu_settings = "Ustawienia",
        .menu_rate = "Oceń nas",
        .menu_exit = "Wyjdź",
        .menu_search = "Szukaj",

        .settings_title = "Ustawienia",
        .settings_stick_effect = "Efekt pałek",
        .settings_touch_effect = "Efekt dotyku",
        .settings_language = "Język",
        .settings_show_tutorial = "Pokaż samouczek",
        .settings_credit = "Twórcy",
        .settings_close = "Zamknij",

        .record_stop_save = "Zapisz",
        .record_stop_save_load = "Zapisz i odsłuchaj",
        .record_stop_dont_save = "Odrzuć",
        .storage_kits_not_saved = "Nie udało się zapisać twoich zestawów perkusyjnych i ustawień.",
        .storage_recordings_not_saved = "Nie udało się zapisać twoich nagrań.",
        .storage_sync_not_saved = "Nie udało się zapisać danych synchronizacji online.",
        .storage_kits_not_opened = "Nie udało się otworzyć twoich zestawów perkusyjnych i ustawień.",
        .storage_recordings_not_opened = "Nie udało się otworzyć twoich nagrań.",
        .storage_sync_not_opened = "Nie udało się otworzyć danych synchronizacji online.",
        .storage_reason_no_write = "Nie wolno zapisywać w folderze danych.",
        .storage_reason_no_read = "Nie wolno odczytać tego pliku.",
        .storage_reason_disk_full = "Dysk jest pełny.",
        .storage_reason_disk_error = "Dysk zgłosił błąd.",
        .storage_left_as_is = "Plik pozostaje bez zmian i nic nie zostanie na nim zapisane.",
        .record_capture_save_failed = "Nie udało się zapisać dźwięku. Stuknij, aby zapisać ponownie.",
        .another_copy_running =
            "Pulsara jest już uruchomiona. Z zestawów i nagrań może korzystać tylko jedna kopia naraz: "
            "przejdź do jej okna albo zamknij ją i uruchom Pulsarę ponownie.",
        .record_capture_exit_title = "Wyjść i stracić dźwięk?",
        .record_capture_exit_info = "Dysk jest pełny, więc część nagrywanego dźwięku jest tylko w pamięci. "
                                    "Jeśli wyjdziesz teraz, przepadnie.",
        .record_capture_exit_yes = "Wyjdź",
        .record_capture_exit_no = "Zostań",
    };
    // The table has static storage, so the reference stays valid after the return and no MlWord is
    // copied. Dropping static above would make this a reference to a destroyed local object.
    // Because the reference is const and the table is not written to after its initialization,
    // several threads can read texts from it at the same time without a lock.
    return words;
}
