/*
 * Supplies the French text of the interface as one table of strings, running from the tutorial
 * pages and kit dialogs through the menu and settings to the storage and recording messages. A
 * single accessor holds the table as a constant local static and hands out a reference to it, so
 * callers pick a label by member name and build nothing themselves. The table is filled once and
 * later calls return the same object. No formatting or lookup happens here: what is written in a
 * member is exactly what its reader gets, line breaks included.
 */
#include "shell/language/words/Words.h"

// The caller receives a reference to shared storage and owns nothing: it must not delete the
// object, and it can keep the reference until the program's statics are destroyed at exit. Binding
// the result to a const MlWord& reads the table in place, whereas storing it in a plain MlWord
// variable makes a separate copy. If several threads make the first call together, the language
// lets one initialise the table while the others wait. After that nothing here writes to it, so
// reading the texts needs no lock.
const MlWord& WordFr() {
    // Designated initialisers tie each text to its member by name, but C++ also wants the names in
    // the order MlWord declares them, so a new entry goes at its matching place rather than at the
    // end. A member left out still compiles and takes the default the struct gives it. Adjacent
    // string literals are joined with nothing between them, which is why a broken line keeps its
    // space before the closing quote: the piece ending in "par exemple, a " followed by "une zone
    // ouverte" reads "a une zone ouverte". Without that space the two words would run together.
    static const MlWord words{
        .tutorial_next = "Suivant",
        .tutorial_prev = "Précédent",
        .tutorial_skip = "Passer",
        .tutorial_show_on_start = "Afficher au démarrage",
        .tutorial_01_title = "Premiers pas",
        .tutorial_01_info =
            "Touchez un élément pour le faire sonner.\n\n"
            "Chaque instrument a plusieurs zones, chacune avec son propre son. Le charleston, par exemple, a "
            "une zone ouverte et une zone fermée ; les cymbales et les caisses claires ont une zone "
            "principale, une cloche et un bord.\n\n"
            "Pour étouffer une cymbale, touchez le bouton de sourdine pendant qu’elle résonne.",
        .tutorial_02_title = "Personnalisez votre kit [1/3]",
        .tutorial_02_info = "Personnalisez votre batterie en changeant la position, la taille et "
                            "l’orientation de chaque élément.\n\n"
                            "Vous pouvez enregistrer et charger vos configurations à tout moment.",
        .tutorial_03_title = "Personnalisez votre kit [2/3]",
        .tutorial_03_position_title = "Position",
        .tutorial_03_position_info = "Faites glisser un élément avec un doigt pour le déplacer.",
        .tutorial_03_size_title = "Taille",
        .tutorial_03_size_info = "Redimensionnez un élément avec deux doigts : écartez-les pour l’agrandir, "
                                 "pincez pour le réduire.",
        .tutorial_03_rotation_title = "Rotation",
        .tutorial_03_rotation_info = "Tournez deux doigts pour faire pivoter un élément.",
        .tutorial_03_other_title = "Autres",
        .tutorial_04_title = "Personnalisez votre kit [3/3]",
        .tutorial_04_info = "- Ajouter, réinitialiser et supprimer des éléments -",
        .tutorial_04_content_01 = "Pour modifier le kit, touchez l’icône des réglages en haut à gauche.",
        .tutorial_04_content_01_a = "Choisissez ensuite « Personnaliser le kit ».",
        .tutorial_04_content_02 = "Touchez le bouton « Ajouter un élément ».",
        .tutorial_04_content_03 = "Pour voir tous les types de batterie, touchez « Autres ».",
        .tutorial_04_content_04 = "Choisissez la batterie que vous voulez utiliser.",
        .tutorial_04_content_05 = "Pour ajouter un élément, faites-le glisser du menu vers la zone de jeu.",
        .tutorial_04_content_06 = "Réglez ensuite sa position, sa taille et son orientation à votre goût.",
        .tutorial_04_content_07 =
            "Le bouton de réinitialisation rétablit la taille et l’orientation de l’élément choisi.",
        .tutorial_04_content_08 = "Le bouton de suppression retire l’élément choisi de votre kit.",
        .tutorial_05_title = "Table de mixage",
        .tutorial_05_info =
            "Peaufinez votre son avec la table de mixage. Essayez les réglages de chaque élément.\n\n"
            "• Hauteur : rend le son plus grave ou plus aigu.\n\n"
            "• Panoramique : répartit le son entre les haut-parleurs gauche et droit.\n\n"
            "• Volume : change l’intensité du son.",

        .edit_new_set = "Nouveau kit",
        .edit_load_set = "Charger un kit",
        .edit_duplicate_set = "Dupliquer le kit",
        .edit_info =
            "• Glissez-déposez pour ajouter des éléments\n• Pivotez et redimensionnez avec deux doigts",
        .edit_kit_full = "Ce kit est plein : il compte 100 fûts. Supprimez-en un pour en ajouter un autre.",
        .audio_mixer_title = "Table de mixage",
        .audio_no_output = "Aucune sortie audio : rien ne s'entend ni ne s'enregistre tant qu'elle manque.",

        .new_drum_set_title = "Nouveau kit de batterie",
        .new_drum_set_info = "Saisissez un nom pour le nouveau kit.",
        .new_drum_set_text_input = "Nom du kit",
        .new_drum_set_cancel = "Annuler",
        .new_drum_set_new = "Créer",
        .load_drum_set_title = "Charger un kit de batterie",
        .load_drum_set_open = "Ouvrir",
        .load_drum_set_close = "Fermer",
        .delete_drum_set_title = "Supprimer le kit",
        .delete_drum_set_info = "Voulez-vous vraiment supprimer ce kit ?",
        .delete_drum_set_yes = "Oui",
        .delete_drum_set_no = "Non",
        .duplicate_drum_set_title = "Dupliquer le kit",
        .duplicate_drum_set_info = "Saisissez un nouveau nom pour la copie du kit.",
        .duplicate_drum_set_text_input = "Nom du kit",
        .duplicate_drum_set_cancel = "Annuler",
        .duplicate_drum_set_duplicate = "Dupliquer",

        .delete_drum_kit_title = "Supprimer l’élément",
        .delete_drum_kit_info = "Voulez-vous vraiment supprimer cet élément ?",
        .delete_drum_kit_yes = "Oui",
        .delete_drum_kit_no = "Non",
        .reset_drum_kit_title = "Réinitialiser l’élément",
        .reset_drum_kit_info = "Rétablir la taille et l’orientation par défaut de cet élément ?",
        .reset_drum_kit_yes = "Oui",
        .reset_drum_kit_no = "Non",

        .rate_title = "L’appli vous plaît ?",
        .rate_content = "Si vous aimez notre appli, prenez un instant pour la noter sur le Play Store. Votre "
                        "soutien nous aide à grandir !",
        .rate_later = "Plus tard",
        .rate_rate = "Noter",

        .record_data_title = "Mes enregistrements",
        .record_data_close = "Fermer",
        .record_delete_title = "Supprimer l’enregistrement",
        .record_delete_info = "Voulez-vous vraiment supprimer cet enregistrement ?",
        .record_delete_yes = "Oui",
        .record_delete_no = "Non",
        .record_rename_title = "Renommer l’enregistrement",
        .record_rename_info = "Saisissez un nouveau nom pour l’enregistrement.",
        .record_rename_text_input = "Nom de l’enregistrement",
        .record_rename_cancel = "Annuler",
        .record_rename_rename = "Renommer",
        .record_play_failed = "Impossible de lire cet enregistrement.",

        .menu_back = "Retour",
        .menu_open_drum = "Charger un kit",
        .menu_open_online_drum = "Kits en ligne",
        .menu_audio_mixer = "Table de mixage",
        .menu_customize = "Personnaliser le kit",
        .menu_recording_data = "Mes enregistrements",
        .menu_online_recording_data = "Enregistrements en ligne",
        .menu_settings = "Réglages",
        .menu_rate = "Noter l’appli",
        .menu_exit = "Quitter",
        .menu_search = "Rechercher",

        .settings_title = "Réglages",
        .settings_stick_effect = "Effet baguettes",
        .settings_touch_effect = "Effet tactile",
        .settings_language = "Langue",
        .settings_show_tutorial = "Voir le tutoriel",
        .settings_credit = "Crédits",
        .settings_close = "Fermer",

        .record_stop_save = "Sauvegarder",
        .record_stop_save_load = "Sauvegarder et écouter",
        .record_stop_dont_save = "Abandonner",
        .storage_kits_not_saved = "Tes batteries et tes réglages n’ont pas pu être enregistrés.",
        .storage_recordings_not_saved = "Tes enregistrements n’ont pas pu être sauvegardés.",
        .storage_sync_not_saved =
            "Les données de ta synchronisation en ligne n’ont pas pu être enregistrées.",
        .storage_kits_not_opened = "Tes batteries et tes réglages n’ont pas pu être ouverts.",
        .storage_recordings_not_opened = "Tes enregistrements n’ont pas pu être ouverts.",
        .storage_sync_not_opened = "Les données de ta synchronisation en ligne n’ont pas pu être ouvertes.",
        .storage_reason_no_write = "Le dossier de données ne peut pas être modifié.",
        .storage_reason_no_read = "Le fichier ne peut pas être lu.",
        .storage_reason_disk_full = "Le disque est plein.",
        .storage_reason_disk_error = "Le disque a signalé une erreur.",
        .storage_left_as_is = "Le fichier reste tel quel, et rien n’est enregistré par-dessus.",
        .record_capture_save_failed = "Le son n'a pas pu être enregistré. Touchez pour réessayer.",
        .another_copy_running =
            "Pulsara est déjà ouvert. Une seule copie à la fois peut utiliser vos kits et vos "
            "enregistrements : passez à sa fenêtre, ou fermez-la et relancez Pulsara.",
        .record_capture_exit_title = "Quitter et perdre le son ?",
        .record_capture_exit_info = "Le disque est plein : une partie du son enregistré n'est qu'en mémoire. "
                                    "Si vous quittez maintenant, elle sera perdue.",
        .record_capture_exit_yes = "Quitter",
        .record_capture_exit_no = "Rester",
    };
    // Returning a reference to a local is valid here only because the local is static; without
    // that keyword the object would die at the end of the call and the caller would hold a
    // dangling reference. The declaration above runs its initialiser once, so a second call skips
    // the whole list and arrives here directly. Should building the table throw, for instance for
    // lack of memory, this line is not reached, the static still counts as uninitialised, and the
    // next call tries again. A caller therefore sees either a complete table or an exception, not
    // a half-filled one.
    return words;
}
