/*
 * Holds the Portuguese wording of the app's interface as one constant table, filled in where it is
 * declared and handed out by reference. The texts follow the screens they serve: tutorial, kit
 * editing, dialogs, rating, recordings, menu, settings, and then storage and exit messages.
 * Nothing is computed and no text has a placeholder, so a caller gets finished sentences and picks
 * one by field name. Some texts quote or repeat others in the same table, so a label that is
 * reworded may need the same change in several fields.
 */
#include "shell/language/words/Words.h"

// The result refers to an object with static storage duration, so a caller may keep the reference,
// or a pointer to a field, after the call returns and need not free anything. Repeated calls yield
// the same object, which makes calling this for a single label cheap. The const applies to the
// object itself and not just to the reference, so casting it away in order to patch a text at run
// time would be undefined behaviour. A changed wording has to be made in the table.
const MlWord& WordPt() {
    // Designated initializers must follow the order in which MlWord declares its fields, so moving
    // a line here can stop the build. A field left out still compiles and takes its default, so a
    // forgotten translation can go unnoticed. In the names, drum_set means the whole kit while
    // drum_kit means one piece: delete_drum_set_title is "Excluir kit", but delete_drum_kit_title
    // is "Excluir peça". Swapping the two would ask the user about the wrong deletion. The 100 in
    // edit_kit_full is plain text and follows no constant, so it has to be kept equal to the real
    // limit by hand.
    static const MlWord words{
        .tutorial_next = "Próximo",
        .tutorial_prev = "Anterior",
        .tutorial_skip = "Pular",
        .tutorial_show_on_start = "Mostrar ao iniciar",
        .tutorial_01_title = "Primeiros passos",
        .tutorial_01_info =
            "Toque em uma peça para ouvir o som.\n\n"
            "Cada instrumento tem zonas com sons diferentes. O chimbal, por exemplo, tem as zonas aberta e "
            "fechada; já os pratos e as caixas têm as zonas principal, de cúpula e de borda.\n\n"
            "Para abafar um prato, toque no botão de mudo enquanto ele soa.",
        .tutorial_02_title = "Personalize seu kit [1/3]",
        .tutorial_02_info =
            "Personalize sua bateria mudando a posição, o tamanho e a rotação de cada peça.\n\n"
            "Você pode salvar e carregar suas montagens quando quiser.",
        .tutorial_03_title = "Personalize seu kit [2/3]",
        .tutorial_03_position_title = "Posição",
        .tutorial_03_position_info = "Toque e arraste uma peça com um dedo para movê-la.",
        .tutorial_03_size_title = "Tamanho",
        .tutorial_03_size_info =
            "Use dois dedos para mudar o tamanho: afaste-os para aumentar e junte-os para diminuir.",
        .tutorial_03_rotation_title = "Rotação",
        .tutorial_03_rotation_info = "Gire uma peça com dois dedos.",
        .tutorial_03_other_title = "Outros",
        .tutorial_04_title = "Personalize seu kit [3/3]",
        .tutorial_04_info = "- Adicionar, redefinir e excluir peças -",
        .tutorial_04_content_01 =
            "Para fazer ajustes, toque no ícone de configurações no canto superior esquerdo.",
        .tutorial_04_content_01_a = "Depois, escolha “Personalizar kit”.",
        .tutorial_04_content_02 = "Toque no botão “Adicionar peça”.",
        .tutorial_04_content_03 = "Para ver todos os tipos de bateria, toque em “Outros”.",
        .tutorial_04_content_04 = "Escolha a bateria que você quer usar.",
        .tutorial_04_content_05 = "Para adicionar uma peça, arraste-a do menu para a área de tocar.",
        .tutorial_04_content_06 = "Depois, mude a posição, o tamanho e a rotação dela como quiser.",
        .tutorial_04_content_07 =
            "Para redefinir o tamanho e a rotação da peça selecionada, toque em redefinir.",
        .tutorial_04_content_08 = "Para tirar a peça selecionada do kit, toque em excluir.",
        .tutorial_05_title = "Mesa de som",
        .tutorial_05_info = "Ajuste seu som na mesa de som. Experimente os controles de cada peça.\n\n"
                            "• Afinação: deixa o som mais grave ou mais agudo.\n\n"
                            "• Pan: equilibra o som entre os alto-falantes esquerdo e direito.\n\n"
                            "• Volume: muda a intensidade do som.",

        .edit_new_set = "Novo kit",
        .edit_load_set = "Carregar kit",
        .edit_duplicate_set = "Duplicar kit",
        .edit_info = "• Arraste e solte para adicionar peças\n• Use dois dedos para girar e redimensionar",
        .edit_kit_full = "Este kit está cheio: tem 100 tambores. Apague um para adicionar outro.",
        .audio_mixer_title = "Mesa de som",
        .audio_no_output = "Sem saída de som: nada se ouve nem se grava até que uma seja encontrada.",

        .new_drum_set_title = "Novo kit de bateria",
        .new_drum_set_info = "Digite um nome para o novo kit.",
        .new_drum_set_text_input = "Nome do kit",
        .new_drum_set_cancel = "Cancelar",
        .new_drum_set_new = "Criar",
        .load_drum_set_title = "Carregar kit de bateria",
        .load_drum_set_open = "Abrir",
        .load_drum_set_close = "Fechar",
        .delete_drum_set_title = "Excluir kit",
        .delete_drum_set_info = "Tem certeza de que quer excluir este kit?",
        .delete_drum_set_yes = "Sim",
        .delete_drum_set_no = "Não",
        .duplicate_drum_set_title = "Duplicar kit",
        .duplicate_drum_set_info = "Digite um novo nome para a cópia do kit.",
        .duplicate_drum_set_text_input = "Nome do kit",
        .duplicate_drum_set_cancel = "Cancelar",
        .duplicate_drum_set_duplicate = "Duplicar",

        .delete_drum_kit_title = "Excluir peça",
        .delete_drum_kit_info = "Tem certeza de que quer excluir esta peça?",
        .delete_drum_kit_yes = "Sim",
        .delete_drum_kit_no = "Não",
        .reset_drum_kit_title = "Redefinir peça",
        .reset_drum_kit_info = "Voltar ao tamanho e à rotação padrão desta peça?",
        .reset_drum_kit_yes = "Sim",
        .reset_drum_kit_no = "Não",

        .rate_title = "Está curtindo o app?",
        .rate_content = "Se você gosta do nosso app, reserve um instante para nos avaliar na Play Store. Seu "
                        "apoio nos ajuda a crescer!",
        .rate_later = "Mais tarde",
        .rate_rate = "Avaliar agora",

        .record_data_title = "Minhas gravações",
        .record_data_close = "Fechar",
        .record_delete_title = "Excluir gravação",
        .record_delete_info = "Tem certeza de que quer excluir esta gravação?",
        .record_delete_yes = "Sim",
        .record_delete_no = "Não",
        .record_rename_title = "Renomear gravação",
        .record_rename_info = "Digite um novo nome para a gravação.",
        .record_rename_text_input = "Nome da gravação",
        .record_rename_cancel = "Cancelar",
        .record_rename_rename = "Renomear",
        .record_play_failed = "Não foi possível ler esta gravação.",

        .menu_back = "Voltar",
        .menu_open_drum = "Carregar kit",
        .menu_open_online_drum = "Kits online",
        .menu_audio_mixer = "Mesa de som",
        .menu_customize = "Personalizar kit",
        .menu_recording_data = "Minhas gravações",
        .menu_online_recording_data = "Gravações online",
        .menu_settings = "Configurações",
        .menu_rate = "Avalie o app",
        .menu_exit = "Sair",
        .menu_search = "Buscar",

        .settings_title = "Configurações",
        .settings_stick_effect = "Efeito de baqueta",
        .settings_touch_effect = "Efeito de toque",
        .settings_language = "Idioma",
        .settings_show_tutorial = "Ver tutorial",
        .settings_credit = "Créditos",
        .settings_close = "Fechar",

        .record_stop_save = "Salvar",
        .record_stop_save_load = "Salvar e ouvir",
        .record_stop_dont_save = "Descartar",
        .storage_kits_not_saved = "Não foi possível salvar seus kits e configurações.",
        .storage_recordings_not_saved = "Não foi possível salvar suas gravações.",
        .storage_sync_not_saved = "Não foi possível salvar o registro da sua sincronização online.",
        .storage_kits_not_opened = "Não foi possível abrir seus kits e configurações.",
        .storage_recordings_not_opened = "Não foi possível abrir suas gravações.",
        .storage_sync_not_opened = "Não foi possível abrir o registro da sua sincronização online.",
        .storage_reason_no_write = "A pasta de dados não pode ser gravada.",
        .storage_reason_no_read = "O arquivo não pode ser lido.",
        .storage_reason_disk_full = "O disco está cheio.",
        .storage_reason_disk_error = "O disco relatou um erro.",
        .storage_left_as_is = "O arquivo fica como está, e nada é salvo por cima dele.",
        .record_capture_save_failed = "Não foi possível salvar o som. Toque para salvar novamente.",
        .another_copy_running = "O Pulsara já está em execução. Só uma cópia por vez pode usar seus kits e "
                                "gravações: vá para a janela dela ou feche-a e abra o Pulsara de novo.",
        .record_capture_exit_title = "Sair e perder o som?",
        .record_capture_exit_info = "O disco está cheio, então parte do som que você grava está só na "
                                    "memória. Se sair agora, ela será perdida.",
        .record_capture_exit_yes = "Sair",
        .record_capture_exit_no = "Ficar",
    };
    // By this point the table is complete, since the static is initialized before control passes
    // its declaration. Some values are tied by wording alone: tutorial_04_content_01_a quotes
    // “Personalizar kit”, which is the text of menu_customize, and tutorial_04_content_03 quotes
    // “Outros”, the text of tutorial_03_other_title. Renaming either label without its quote would
    // send the reader looking for a button that has another name. Text is no unique key either:
    // "Mesa de som" is the value of tutorial_05_title, audio_mixer_title and menu_audio_mixer, so
    // compare fields and not strings.
    return words;
}
