/*
 * Defines the Italian wording of the interface, kept in one read-only table that a single accessor
 * exposes by reference. Callers fetch the table and then read members directly, so there is no key
 * search that could fail at run time: a misspelt member name is a compile error instead. The texts
 * cover teaching, such as the tutorial pages, as well as confirmations, menu labels and messages
 * about storage or sound that could not be saved. They share no state with the other language
 * tables beyond having the same type.
 */
#include "shell/language/words/Words.h"

// Each call returns the same address, so comparing the address of a held table with that of this
// result tells whether Italian is in use, without looking at a text. Giving the interface a new
// text takes two steps: a member in MlWord, then an entry in this table and in the one of each
// other language, at the place that follows the declaration order. The compiler rejects an entry
// whose member does not exist, but it need not complain when a language has no entry for a member
// that does.
const MlWord& WordIt() {
    // The storage messages are built from parts: six say what could not be saved or opened (kits,
    // recordings or sync data), four give the reason, and one says the file is left as it is. Ten
    // strings thus cover 6 x 4 = 24 pairs of failure and reason; a full disk while saving
    // recordings gives "Non è stato possibile salvare le tue registrazioni." and "Il disco è
    // pieno." Each part is a whole sentence with its own full stop and no trailing space, so code
    // that shows parts in one line has to add the separator.
    static const MlWord words{
        .tutorial_next = "Avanti",
        .tutorial_prev = "Indietro",
        .tutorial_skip = "Salta",
        .tutorial_show_on_start = "Mostra all’avvio",
        .tutorial_01_title = "Per iniziare",
        .tutorial_01_info =
            "Tocca un pezzo per farlo suonare.\n\n"
            "Ogni strumento ha più zone, ognuna con il suo suono. Il charleston, per esempio, ha una zona "
            "aperta e una chiusa, mentre piatti e rullanti hanno zona principale, campana e bordo.\n\n"
            "Per stoppare un piatto, tocca il pulsante Mute mentre suona.",
        .tutorial_02_title = "Personalizza il tuo kit [1/3]",
        .tutorial_02_info =
            "Personalizza la tua batteria cambiando posizione, dimensione e rotazione di ogni pezzo.\n\n"
            "Puoi salvare e caricare i tuoi setup in qualsiasi momento.",
        .tutorial_03_title = "Personalizza il tuo kit [2/3]",
        .tutorial_03_position_title = "Posizione",
        .tutorial_03_position_info = "Trascina un pezzo con un dito per spostarlo.",
        .tutorial_03_size_title = "Dimensione",
        .tutorial_03_size_info =
            "Ridimensiona un pezzo con due dita: allontanale per ingrandirlo, avvicinale per ridurlo.",
        .tutorial_03_rotation_title = "Rotazione",
        .tutorial_03_rotation_info = "Ruota due dita per girare un pezzo.",
        .tutorial_03_other_title = "Altro",
        .tutorial_04_title = "Personalizza il tuo kit [3/3]",
        .tutorial_04_info = "- Aggiungere, ripristinare ed eliminare pezzi -",
        .tutorial_04_content_01 = "Per fare modifiche, tocca l’icona delle impostazioni in alto a sinistra.",
        .tutorial_04_content_01_a = "Poi scegli «Personalizza kit».",
        .tutorial_04_content_02 = "Tocca il pulsante «Aggiungi pezzo».",
        .tutorial_04_content_03 = "Per vedere tutti i tipi di batteria, tocca «Altro».",
        .tutorial_04_content_04 = "Scegli la batteria che vuoi usare.",
        .tutorial_04_content_05 = "Per aggiungere un pezzo, trascinalo dal menu nell’area in cui suoni.",
        .tutorial_04_content_06 = "Poi cambiane posizione, dimensione e rotazione come preferisci.",
        .tutorial_04_content_07 =
            "Per ripristinare dimensione e rotazione del pezzo scelto, tocca ripristina.",
        .tutorial_04_content_08 = "Per togliere dal kit il pezzo scelto, tocca elimina.",
        .tutorial_05_title = "Mixer audio",
        .tutorial_05_info = "Perfeziona il tuo suono con il mixer. Prova le regolazioni di ogni pezzo.\n\n"
                            "• Intonazione: rende il suono più grave o più acuto.\n\n"
                            "• Pan: bilancia il suono tra l’altoparlante sinistro e il destro.\n\n"
                            "• Volume: cambia l’intensità del suono.",

        .edit_new_set = "Nuovo kit",
        .edit_load_set = "Carica kit",
        .edit_duplicate_set = "Duplica kit",
        .edit_info =
            "• Trascina e rilascia per aggiungere pezzi\n• Usa due dita per ruotare e ridimensionare",
        .edit_kit_full = "Questo kit è pieno: contiene 100 tamburi. Eliminane uno per aggiungerne un altro.",
        .audio_mixer_title = "Mixer audio",
        .audio_no_output =
            "Nessuna uscita audio: non si sente né si registra nulla finché non se ne trova una.",

        .new_drum_set_title = "Nuovo kit di batteria",
        .new_drum_set_info = "Inserisci un nome per il nuovo kit.",
        .new_drum_set_text_input = "Nome del kit",
        .new_drum_set_cancel = "Annulla",
        .new_drum_set_new = "Crea",
        .load_drum_set_title = "Carica kit di batteria",
        .load_drum_set_open = "Apri",
        .load_drum_set_close = "Chiudi",
        .delete_drum_set_title = "Elimina kit",
        .delete_drum_set_info = "Vuoi davvero eliminare questo kit?",
        .delete_drum_set_yes = "Sì",
        .delete_drum_set_no = "No",
        .duplicate_drum_set_title = "Duplica kit",
        .duplicate_drum_set_info = "Inserisci un nuovo nome per la copia del kit.",
        .duplicate_drum_set_text_input = "Nome del kit",
        .duplicate_drum_set_cancel = "Annulla",
        .duplicate_drum_set_duplicate = "Duplica",

        .delete_drum_kit_title = "Elimina pezzo",
        .delete_drum_kit_info = "Vuoi davvero eliminare questo pezzo?",
        .delete_drum_kit_yes = "Sì",
        .delete_drum_kit_no = "No",
        .reset_drum_kit_title = "Ripristina pezzo",
        .reset_drum_kit_info = "Ripristinare dimensione e rotazione predefinite di questo pezzo?",
        .reset_drum_kit_yes = "Sì",
        .reset_drum_kit_no = "No",

        .rate_title = "Ti piace l’app?",
        .rate_content = "Se la nostra app ti piace, dedica un momento a valutarla sul Play Store. Il tuo "
                        "sostegno ci aiuta a crescere!",
        .rate_later = "Più tardi",
        .rate_rate = "Valuta ora",

        .record_data_title = "Le mie registrazioni",
        .record_data_close = "Chiudi",
        .record_delete_title = "Elimina registrazione",
        .record_delete_info = "Vuoi davvero eliminare questa registrazione?",
        .record_delete_yes = "Sì",
        .record_delete_no = "No",
        .record_rename_title = "Rinomina registrazione",
        .record_rename_info = "Inserisci un nuovo nome per la registrazione.",
        .record_rename_text_input = "Nome della registrazione",
        .record_rename_cancel = "Annulla",
        .record_rename_rename = "Rinomina",
        .record_play_failed = "Impossibile leggere questa registrazione.",

        .menu_back = "Indietro",
        .menu_open_drum = "Carica kit",
        .menu_open_online_drum = "Kit online",
        .menu_audio_mixer = "Mixer audio",
        .menu_customize = "Personalizza kit",
        .menu_recording_data = "Le mie registrazioni",
        .menu_online_recording_data = "Registrazioni online",
        .menu_settings = "Impostazioni",
        .menu_rate = "Valutaci",
        .menu_exit = "Esci",
        .menu_search = "Cerca",

        .settings_title = "Impostazioni",
        .settings_stick_effect = "Effetto bacchette",
        .settings_touch_effect = "Effetto tocco",
        .settings_language = "Lingua",
        .settings_show_tutorial = "Mostra tutorial",
        .settings_credit = "Riconoscimenti",
        .settings_close = "Chiudi",

        .record_stop_save = "Salva",
        .record_stop_save_load = "Salva e riascolta",
        .record_stop_dont_save = "Scarta",
        .storage_kits_not_saved = "Non è stato possibile salvare le tue batterie e le impostazioni.",
        .storage_recordings_not_saved = "Non è stato possibile salvare le tue registrazioni.",
        .storage_sync_not_saved = "Non è stato possibile salvare i dati della sincronizzazione online.",
        .storage_kits_not_opened = "Non è stato possibile aprire le tue batterie e le impostazioni.",
        .storage_recordings_not_opened = "Non è stato possibile aprire le tue registrazioni.",
        .storage_sync_not_opened = "Non è stato possibile aprire i dati della sincronizzazione online.",
        .storage_reason_no_write = "Non è consentito scrivere nella cartella dei dati.",
        .storage_reason_no_read = "Non è consentito leggere il file.",
        .storage_reason_disk_full = "Il disco è pieno.",
        .storage_reason_disk_error = "Il disco ha segnalato un errore.",
        .storage_left_as_is = "Il file resta com’è e nulla viene salvato sopra di esso.",
        .record_capture_save_failed = "Non è stato possibile salvare il suono. Tocca per salvarlo di nuovo.",
        .another_copy_running =
            "Pulsara è già in esecuzione. Solo una copia alla volta può usare i tuoi kit e le tue "
            "registrazioni: passa alla sua finestra, oppure chiudila e riavvia Pulsara.",
        .record_capture_exit_title = "Uscire e perdere il suono?",
        .record_capture_exit_info = "Il disco è pieno, quindi parte del suono che stai registrando è solo in "
                                    "memoria. Se esci ora andrà perso.",
        .record_capture_exit_yes = "Esci",
        .record_capture_exit_no = "Resta",
    };
    // Numbers inside the texts are literal. The sentence in edit_kit_full says 100 and has no
    // placeholder to fill, so it must be edited in each language if the limit it describes
    // changes; at 100 the user is told to delete one, leaving 99, before adding another. Character
    // counts and byte counts differ too: in UTF-8 the curly apostrophe takes three bytes, so
    // "l’app" is five characters but seven bytes. Anything that measures or shortens these texts
    // after they are returned has to work on characters, not bytes.
    return words;
}
