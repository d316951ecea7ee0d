/*
 * Gives the app its Spanish wording through one constant MlWord table and one function that
 * returns it by reference. Callers pick the language by picking the function, then read the same
 * member names as in the other tables, so code that shows text needs no Spanish case of its own.
 * The only dependency is Words.h, and the strings are complete when the table is built: nothing is
 * translated, formatted or loaded from disk here. Accents, opening marks and bullets are non-ASCII
 * characters, so the compiler must read the source in the encoding it is saved in.
 */
#include "shell/language/words/Words.h"

// Full sentences are stored instead of being built from parts, because Spanish verbs agree with
// their subject: "No se pudieron guardar tus grabaciones" is plural, while "No se pudo guardar el
// registro" is singular. A shared template with a swapped noun would get one of them wrong. The
// user is addressed as "tú" ("tus", "quieres"), so new text should match. In names, *_drum_set_*
// stands for the whole kit ("kit"), and delete_drum_kit_* and reset_drum_kit_* for one drum
// ("pieza").
const MlWord& WordEs() {
    // Questions and exclamations need an opening and a closing mark, and these can land in
    // different literals: rate_content opens with ¡ before "Tu apoyo " and closes with ! after
    // "nos ayuda a crecer" on the next source line. Adjacent literals join with nothing between
    // them, so the space after "apoyo" is what separates the words. The marks « and » around
    // quoted captions need no escaping. Those captions repeat other entries exactly: «Personalizar
    // kit» matches menu_customize and «Otros» matches tutorial_03_other_title, so each pair
    // changes together.
    static const MlWord words{
        .tutorial_next = "Siguiente",
        .tutorial_prev = "Anterior",
        .tutorial_skip = "Omitir",
        .tutorial_show_on_start = "Mostrar al iniciar",
        .tutorial_01_title = "Primeros pasos",
        .tutorial_01_info =
            "Toca una pieza para que suene.\n\n"
            "Cada instrumento tiene zonas con sonidos distintos. Por ejemplo, el hi-hat tiene una zona "
            "abierta y otra cerrada, y los platillos y las cajas tienen zona principal, campana y borde.\n\n"
            "Para apagar un platillo, toca el botón de silencio mientras suena.",
        .tutorial_02_title = "Personaliza tu kit [1/3]",
        .tutorial_02_info =
            "Personaliza tu batería cambiando la posición, el tamaño y el giro de cada pieza.\n\n"
            "Puedes guardar y cargar tus montajes cuando quieras.",
        .tutorial_03_title = "Personaliza tu kit [2/3]",
        .tutorial_03_position_title = "Posición",
        .tutorial_03_position_info = "Toca y arrastra una pieza con un dedo para moverla.",
        .tutorial_03_size_title = "Tamaño",
        .tutorial_03_size_info =
            "Cambia el tamaño con dos dedos: sepáralos para agrandar la pieza y júntalos para reducirla.",
        .tutorial_03_rotation_title = "Giro",
        .tutorial_03_rotation_info = "Gira dos dedos para rotar una pieza.",
        .tutorial_03_other_title = "Otros",
        .tutorial_04_title = "Personaliza tu kit [3/3]",
        .tutorial_04_info = "- Añadir, restablecer y eliminar piezas -",
        .tutorial_04_content_01 =
            "Para hacer cambios, toca el icono de ajustes de la esquina superior izquierda.",
        .tutorial_04_content_01_a = "Luego elige «Personalizar kit».",
        .tutorial_04_content_02 = "Toca el botón «Añadir pieza».",
        .tutorial_04_content_03 = "Para ver todos los tipos de batería, toca «Otros».",
        .tutorial_04_content_04 = "Elige la batería que quieras usar.",
        .tutorial_04_content_05 = "Para añadir una pieza, arrástrala del menú a la zona de tocar.",
        .tutorial_04_content_06 = "Después cambia su posición, tamaño y giro a tu gusto.",
        .tutorial_04_content_07 =
            "Para restablecer el tamaño y el giro de la pieza elegida, toca restablecer.",
        .tutorial_04_content_08 = "Para quitar del kit la pieza elegida, toca eliminar.",
        .tutorial_05_title = "Mezclador",
        .tutorial_05_info = "Ajusta tu sonido con el mezclador. Prueba los controles de cada pieza.\n\n"
                            "• Tono: hace el sonido más grave o más agudo.\n\n"
                            "• Paneo: reparte el sonido entre los altavoces izquierdo y derecho.\n\n"
                            "• Volumen: cambia la intensidad del sonido.",

        .edit_new_set = "Nuevo kit",
        .edit_load_set = "Cargar kit",
        .edit_duplicate_set = "Duplicar kit",
        .edit_info = "• Arrastra y suelta para añadir piezas\n• Usa dos dedos para girar y cambiar el tamaño",
        .edit_kit_full = "Este kit está lleno: tiene 100 tambores. Elimina uno para añadir otro.",
        .audio_mixer_title = "Mezclador",
        .audio_no_output = "No hay salida de sonido: no se oye ni se graba nada hasta encontrar una.",

        .new_drum_set_title = "Nuevo kit de batería",
        .new_drum_set_info = "Escribe un nombre para el nuevo kit.",
        .new_drum_set_text_input = "Nombre del kit",
        .new_drum_set_cancel = "Cancelar",
        .new_drum_set_new = "Crear",
        .load_drum_set_title = "Cargar kit de batería",
        .load_drum_set_open = "Abrir",
        .load_drum_set_close = "Cerrar",
        .delete_drum_set_title = "Eliminar kit",
        .delete_drum_set_info = "¿Seguro que quieres eliminar este kit?",
        .delete_drum_set_yes = "Sí",
        .delete_drum_set_no = "No",
        .duplicate_drum_set_title = "Duplicar kit",
        .duplicate_drum_set_info = "Escribe un nombre nuevo para la copia del kit.",
        .duplicate_drum_set_text_input = "Nombre del kit",
        .duplicate_drum_set_cancel = "Cancelar",
        .duplicate_drum_set_duplicate = "Duplicar",

        .delete_drum_kit_title = "Eliminar pieza",
        .delete_drum_kit_info = "¿Seguro que quieres eliminar esta pieza?",
        .delete_drum_kit_yes = "Sí",
        .delete_drum_kit_no = "No",
        .reset_drum_kit_title = "Restablecer pieza",
        .reset_drum_kit_info = "¿Restablecer el tamaño y el giro de esta pieza?",
        .reset_drum_kit_yes = "Sí",
        .reset_drum_kit_no = "No",

        .rate_title = "¿Te gusta la app?",
        .rate_content = "Si te gusta nuestra app, dedica un momento a valorarnos en Play Store. ¡Tu apoyo "
                        "nos ayuda a crecer!",
        .rate_later = "Más tarde",
        .rate_rate = "Valorar ahora",

        .record_data_title = "Mis grabaciones",
        .record_data_close = "Cerrar",
        .record_delete_title = "Eliminar grabación",
        .record_delete_info = "¿Seguro que quieres eliminar esta grabación?",
        .record_delete_yes = "Sí",
        .record_delete_no = "No",
        .record_rename_title = "Renombrar grabación",
        .record_rename_info = "Escribe un nombre nuevo para la grabación.",
        .record_rename_text_input = "Nombre de la grabación",
        .record_rename_cancel = "Cancelar",
        .record_rename_rename = "Renombrar",
        .record_play_failed = "No se pudo leer esta grabación.",

        .menu_back = "Volver",
        .menu_open_drum = "Cargar kit",
        .menu_open_online_drum = "Kits en línea",
        .menu_audio_mixer = "Mezclador",
        .menu_customize = "Personalizar kit",
        .menu_recording_data = "Mis grabaciones",
        .menu_online_recording_data = "Grabaciones en línea",
        .menu_settings = "Ajustes",
        .menu_rate = "Valóranos",
        .menu_exit = "Salir",
        .menu_search = "Buscar",

        .settings_title = "Ajustes",
        .settings_stick_effect = "Efecto de baqueta",
        .settings_touch_effect = "Efecto de toque",
        .settings_language = "Idioma",
        .settings_show_tutorial = "Ver tutorial",
        .settings_credit = "Créditos",
        .settings_close = "Cerrar",

        .record_stop_save = "Guardar",
        .record_stop_save_load = "Guardar y escuchar",
        .record_stop_dont_save = "Descartar",
        .storage_kits_not_saved = "No se pudieron guardar tus baterías y ajustes.",
        .storage_recordings_not_saved = "No se pudieron guardar tus grabaciones.",
        .storage_sync_not_saved = "No se pudo guardar el registro de tu sincronización en línea.",
        .storage_kits_not_opened = "No se pudieron abrir tus baterías y ajustes.",
        .storage_recordings_not_opened = "No se pudieron abrir tus grabaciones.",
        .storage_sync_not_opened = "No se pudo abrir el registro de tu sincronización en línea.",
        .storage_reason_no_write = "No se permite escribir en la carpeta de datos.",
        .storage_reason_no_read = "No se permite leer el archivo.",
        .storage_reason_disk_full = "El disco está lleno.",
        .storage_reason_disk_error = "El disco informó de un error.",
        .storage_left_as_is = "El archivo se deja como está y no se guarda nada encima.",
        .record_capture_save_failed = "No se pudo guardar el sonido. Toca para guardarlo de nuevo.",
        .another_copy_running = "Pulsara ya se está ejecutando. Solo una copia a la vez puede usar tus kits "
                                "y grabaciones: cambia a su ventana o ciérrala y vuelve a abrir Pulsara.",
        .record_capture_exit_title = "¿Salir y perder el sonido?",
        .record_capture_exit_info = "El disco está lleno, así que parte del sonido que grabas solo está en "
                                    "la memoria. Si sales ahora, se perderá.",
        .record_capture_exit_yes = "Salir",
        .record_capture_exit_no = "Quedarse",
    };
    // Hands back the table itself, not a copy, which is possible only because words is static and
    // survives the return. Callers may hold the reference or take pointers to members for as long
    // as the program runs normally; repeated calls yield the same addresses. Holding on to it also
    // means holding on to Spanish: a switch to another language takes effect only where the caller
    // obtains that language's table and reads from it.
    return words;
}
