/*
 * Holds the German wording of the interface in one constant MlWord table, reached through a single
 * function that returns a reference. The first call that needs the table finds it built, and later
 * calls give back the same object, so text read at different times agrees. Besides captions and
 * dialogs, it carries the messages for failed saves, unreadable files, a full disk and a second
 * running copy. There is no formatting step here: numbers, bullets, line breaks and the app's name
 * are part of the strings, and a change to one of those facts means editing the text itself.
 */
#include "shell/language/words/Words.h"

// Watch the words set and kit in the member names. The *_drum_set_* dialogs deal with a whole kit
// ("Kit löschen"), whereas delete_drum_kit_* and reset_drum_kit_* deal with one drum ("Trommel
// löschen"); swapping them would make the user confirm the wrong deletion. edit_kit_full is the
// exception, where kit does mean the whole kit. Questions are phrased so that "Ja" matches the
// _yes member and carries out the action. Rewording one as "keep it?" would turn the answers
// round. The user is addressed as "du" throughout, so new text should keep that form.
const MlWord& WordDe() {
    // Adjacent literals are glued together without a separator, so a break inside a sentence needs
    // its space before the closing quote: "eine offene " followed by "und eine geschlossene Zone"
    // gives "eine offene und eine geschlossene Zone", and without that space the words would run
    // together. A double \n leaves an empty line between paragraphs; edit_info uses a single \n to
    // keep its two bullets on adjacent lines. German quotes are the characters „ and “, which do
    // not end the literal; an ASCII quote in their place would have to be escaped. Entries must
    // keep the declaration order of MlWord.
    static const MlWord words{
        .tutorial_next = "Weiter",
        .tutorial_prev = "Zurück",
        .tutorial_skip = "Überspringen",
        .tutorial_show_on_start = "Beim Start anzeigen",
        .tutorial_01_title = "Erste Schritte",
        .tutorial_01_info =
            "Tippe auf eine Trommel, um sie zu spielen.\n\n"
            "Jedes Instrument hat mehrere Zonen mit eigenem Klang. Die Hi-Hat zum Beispiel hat eine offene "
            "und eine geschlossene Zone, Becken und Snares haben Hauptzone, Glocke und Rand.\n\n"
            "Um ein Becken abzustoppen, tippe auf die Stummtaste, solange es klingt.",
        .tutorial_02_title = "Dein Kit anpassen [1/3]",
        .tutorial_02_info =
            "Passe dein Schlagzeug an, indem du Position, Größe und Drehung jeder Trommel änderst.\n\n"
            "Deine eigenen Aufbauten kannst du jederzeit speichern und laden.",
        .tutorial_03_title = "Dein Kit anpassen [2/3]",
        .tutorial_03_position_title = "Position",
        .tutorial_03_position_info = "Ziehe eine Trommel mit einem Finger, um sie zu verschieben.",
        .tutorial_03_size_title = "Größe",
        .tutorial_03_size_info =
            "Ändere die Größe mit zwei Fingern: Auseinanderziehen vergrößert, Zusammenziehen verkleinert.",
        .tutorial_03_rotation_title = "Drehung",
        .tutorial_03_rotation_info = "Drehe eine Trommel mit zwei Fingern.",
        .tutorial_03_other_title = "Weitere",
        .tutorial_04_title = "Dein Kit anpassen [3/3]",
        .tutorial_04_info = "- Trommeln hinzufügen, zurücksetzen und löschen -",
        .tutorial_04_content_01 = "Tippe zum Anpassen oben links auf das Einstellungssymbol.",
        .tutorial_04_content_01_a = "Wähle dann „Kit anpassen“.",
        .tutorial_04_content_02 = "Tippe auf „Trommel hinzufügen“.",
        .tutorial_04_content_03 = "Tippe auf „Weitere“, um alle Trommelarten zu sehen.",
        .tutorial_04_content_04 = "Wähle das Drumset, das du verwenden möchtest.",
        .tutorial_04_content_05 = "Ziehe eine neue Trommel aus dem Menü auf die Spielfläche.",
        .tutorial_04_content_06 = "Danach kannst du ihre Position, Größe und Drehung frei ändern.",
        .tutorial_04_content_07 =
            "Die Zurücksetzen-Taste stellt Größe und Drehung der gewählten Trommel wieder her.",
        .tutorial_04_content_08 = "Die Löschen-Taste entfernt die gewählte Trommel aus deinem Kit.",
        .tutorial_05_title = "Mischpult",
        .tutorial_05_info =
            "Gib deinem Sound am Mischpult den Feinschliff. Probiere die Regler jeder Trommel aus.\n\n"
            "• Pitch: Ändert die Tonhöhe.\n\n"
            "• Pan: Verteilt den Klang zwischen linkem und rechtem Lautsprecher.\n\n"
            "• Lautstärke: Macht den Klang lauter oder leiser.",

        .edit_new_set = "Neues Kit",
        .edit_load_set = "Kit laden",
        .edit_duplicate_set = "Kit duplizieren",
        .edit_info = "• Trommeln zum Hinzufügen herausziehen\n• Mit zwei Fingern drehen und skalieren",
        .edit_kit_full =
            "Dieses Kit ist voll: Es enthält 100 Trommeln. Lösche eine, um eine andere hinzuzufügen.",
        .audio_mixer_title = "Mischpult",
        .audio_no_output =
            "Keine Tonausgabe: Bis eine gefunden ist, ist nichts zu hören und nichts aufzunehmen.",

        .new_drum_set_title = "Neues Drumkit",
        .new_drum_set_info = "Gib einen Namen für das neue Kit ein.",
        .new_drum_set_text_input = "Name des Kits",
        .new_drum_set_cancel = "Abbrechen",
        .new_drum_set_new = "Erstellen",
        .load_drum_set_title = "Drumkit laden",
        .load_drum_set_open = "Öffnen",
        .load_drum_set_close = "Schließen",
        .delete_drum_set_title = "Kit löschen",
        .delete_drum_set_info = "Möchtest du dieses Kit wirklich löschen?",
        .delete_drum_set_yes = "Ja",
        .delete_drum_set_no = "Nein",
        .duplicate_drum_set_title = "Kit duplizieren",
        .duplicate_drum_set_info = "Gib einen neuen Namen für die Kopie des Kits ein.",
        .duplicate_drum_set_text_input = "Name des Kits",
        .duplicate_drum_set_cancel = "Abbrechen",
        .duplicate_drum_set_duplicate = "Duplizieren",

        .delete_drum_kit_title = "Trommel löschen",
        .delete_drum_kit_info = "Möchtest du diese Trommel wirklich löschen?",
        .delete_drum_kit_yes = "Ja",
        .delete_drum_kit_no = "Nein",
        .reset_drum_kit_title = "Trommel zurücksetzen",
        .reset_drum_kit_info = "Größe und Drehung dieser Trommel zurücksetzen?",
        .reset_drum_kit_yes = "Ja",
        .reset_drum_kit_no = "Nein",

        .rate_title = "Gefällt dir die App?",
        .rate_content = "Wenn dir unsere App gefällt, bewerte uns doch kurz im Play Store. Deine "
                        "Unterstützung bringt uns weiter!",
        .rate_later = "Später",
        .rate_rate = "Jetzt bewerten",

        .record_data_title = "Meine Aufnahmen",
        .record_data_close = "Schließen",
        .record_delete_title = "Aufnahme löschen",
        .record_delete_info = "Möchtest du diese Aufnahme wirklich löschen?",
        .record_delete_yes = "Ja",
        .record_delete_no = "Nein",
        .record_rename_title = "Aufnahme umbenennen",
        .record_rename_info = "Gib einen neuen Namen für die Aufnahme ein.",
        .record_rename_text_input = "Name der Aufnahme",
        .record_rename_cancel = "Abbrechen",
        .record_rename_rename = "Umbenennen",
        .record_play_failed = "Diese Aufnahme konnte nicht gelesen werden.",

        .menu_back = "Zurück",
        .menu_open_drum = "Kit laden",
        .menu_open_online_drum = "Online-Kits",
        .menu_audio_mixer = "Mischpult",
        .menu_customize = "Kit anpassen",
        .menu_recording_data = "Meine Aufnahmen",
        .menu_online_recording_data = "Online-Aufnahmen",
        .menu_settings = "Einstellungen",
        .menu_rate = "App bewerten",
        .menu_exit = "Beenden",
        .menu_search = "Suchen",

        .settings_title = "Einstellungen",
        .settings_stick_effect = "Stick-Effekt",
        .settings_touch_effect = "Touch-Effekt",
        .settings_language = "Sprache",
        .settings_show_tutorial = "Anleitung anzeigen",
        .settings_credit = "Mitwirkende",
        .settings_close = "Schließen",

        .record_stop_save = "Speichern",
        .record_stop_save_load = "Speichern & anhören",
        .record_stop_dont_save = "Verwerfen",
        .storage_kits_not_saved = "Deine Drumsets und Einstellungen konnten nicht gespeichert werden.",
        .storage_recordings_not_saved = "Deine Aufnahmen konnten nicht gespeichert werden.",
        .storage_sync_not_saved =
            "Die Daten deiner Online-Synchronisierung konnten nicht gespeichert werden.",
        .storage_kits_not_opened = "Deine Drumsets und Einstellungen konnten nicht geöffnet werden.",
        .storage_recordings_not_opened = "Deine Aufnahmen konnten nicht geöffnet werden.",
        .storage_sync_not_opened = "Die Daten deiner Online-Synchronisierung konnten nicht geöffnet werden.",
        .storage_reason_no_write = "In den Datenordner darf nicht geschrieben werden.",
        .storage_reason_no_read = "Die Datei darf nicht gelesen werden.",
        .storage_reason_disk_full = "Der Datenträger ist voll.",
        .storage_reason_disk_error = "Der Datenträger hat einen Fehler gemeldet.",
        .storage_left_as_is = "Die Datei bleibt, wie sie ist, und nichts wird über sie gespeichert.",
        .record_capture_save_failed =
            "Die Aufnahme konnte nicht gespeichert werden. Tippe, um erneut zu speichern.",
        .another_copy_running = "Pulsara läuft bereits. Deine Sets und Aufnahmen kann immer nur eine Kopie "
                                "nutzen: Wechsle zu ihrem Fenster oder schließe sie und starte Pulsara neu.",
        .record_capture_exit_title = "Beenden und Ton verlieren?",
        .record_capture_exit_info = "Der Speicher ist voll, daher ist ein Teil des aufgenommenen Tons nur im "
                                    "Arbeitsspeicher. Beim Beenden geht er verloren.",
        .record_capture_exit_yes = "Beenden",
        .record_capture_exit_no = "Bleiben",
    };
    // Returns the one static table by reference, so no strings are copied and the caller owns
    // nothing. The reference stays usable until static objects are destroyed at program exit,
    // which lets a screen keep it between draws. It always names the German table: after a change
    // of language the caller has to fetch a reference from another Word function, because this one
    // does not follow the setting. The const return type stops callers from altering text that
    // every other user of the table shares.
    return words;
}
