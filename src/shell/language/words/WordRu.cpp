/*
 * Provides the Russian interface texts through a single read-only table that lives inside its
 * accessor. Control only passes through: the call makes sure the table exists and returns a
 * reference to it, with no loading, parsing or failure result to handle. Longer texts carry their
 * own line breaks and bullets, so whatever draws them has to honour newlines. The wording is
 * inflected by hand for its place in each sentence, which means a term can't be exchanged by plain
 * search and replace.
 */
#include "shell/language/words/Words.h"

// Takes no argument and reads no setting, so the choice of language has to be made by whoever
// calls it. Since the returned table can't change, threads may read it at the same time without a
// lock. A caller should bind the result to a const reference: writing "auto words = WordRu()"
// drops the reference and copies the whole table, while "const auto& words = WordRu()" does not.
const MlWord& WordRu() {
    // Neighbouring string literals are joined with nothing between them, so a piece that breaks
    // inside a sentence needs its trailing space: "открытая и " plus "закрытая" gives "открытая и
    // закрытая", and without the space the words would run together. "\n\n" leaves one blank line
    // between paragraphs. In edit_kit_full the noun agrees with the number: 100 takes "барабанов",
    // but 101 would need "барабан" and 102 "барабана", so changing the figure may mean changing
    // the word too. Labels quoted inside sentences stand in «», which needs no escaping, whereas a
    // plain double quote would end the literal.
    static const MlWord words{
        .tutorial_next = "Далее",
        .tutorial_prev = "Назад",
        .tutorial_skip = "Пропустить",
        .tutorial_show_on_start = "Показывать при запуске",
        .tutorial_01_title = "Начало работы",
        .tutorial_01_info =
            "Коснитесь барабана, чтобы он зазвучал.\n\n"
            "У каждого инструмента есть зоны с разным звучанием. Например, у хай-хэта это открытая и "
            "закрытая зоны, а у тарелок и малого барабана — основная зона, купол и край.\n\n"
            "Чтобы заглушить тарелку, нажмите кнопку глушения, пока она звучит.",
        .tutorial_02_title = "Настройте установку [1/3]",
        .tutorial_02_info =
            "Настройте ударную установку под себя: меняйте положение, размер и поворот каждого барабана.\n\n"
            "Свои расстановки можно сохранять и загружать в любой момент.",
        .tutorial_03_title = "Настройте установку [2/3]",
        .tutorial_03_position_title = "Положение",
        .tutorial_03_position_info = "Чтобы передвинуть барабан, перетащите его одним пальцем.",
        .tutorial_03_size_title = "Размер",
        .tutorial_03_size_info =
            "Меняйте размер двумя пальцами: разведите их, чтобы увеличить, и сведите, чтобы уменьшить.",
        .tutorial_03_rotation_title = "Поворот",
        .tutorial_03_rotation_info = "Поворачивайте барабан двумя пальцами.",
        .tutorial_03_other_title = "Другие",
        .tutorial_04_title = "Настройте установку [3/3]",
        .tutorial_04_info = "- Добавление, сброс и удаление барабанов -",
        .tutorial_04_content_01 = "Чтобы внести изменения, нажмите значок настроек в левом верхнем углу.",
        .tutorial_04_content_01_a = "Затем выберите «Настроить установку».",
        .tutorial_04_content_02 = "Нажмите кнопку «Добавить барабан».",
        .tutorial_04_content_03 = "Чтобы увидеть все виды барабанов, нажмите «Другие».",
        .tutorial_04_content_04 = "Выберите нужный набор ударных.",
        .tutorial_04_content_05 = "Чтобы добавить барабан, перетащите его из меню в игровую зону.",
        .tutorial_04_content_06 = "Затем измените его положение, размер и поворот по своему вкусу.",
        .tutorial_04_content_07 = "Кнопка сброса вернёт выбранному барабану исходный размер и поворот.",
        .tutorial_04_content_08 = "Кнопка удаления уберёт выбранный барабан из установки.",
        .tutorial_05_title = "Микшер",
        .tutorial_05_info = "Отточите звук в микшере. Поэкспериментируйте с настройками каждого барабана.\n\n"
                            "• Высота: делает звук выше или ниже.\n\n"
                            "• Панорама: задаёт баланс между левым и правым динамиками.\n\n"
                            "• Громкость: делает звук громче или тише.",

        .edit_new_set = "Новая установка",
        .edit_load_set = "Открыть установку",
        .edit_duplicate_set = "Копировать установку",
        .edit_info = "• Перетащите барабан, чтобы добавить его\n• Поворот и размер — двумя пальцами",
        .edit_kit_full = "Эта установка заполнена: в ней 100 барабанов. Удалите один, чтобы добавить другой.",
        .audio_mixer_title = "Микшер",
        .audio_no_output = "Нет вывода звука: ничего не слышно и нельзя записать, пока он не найдётся.",

        .new_drum_set_title = "Новая ударная установка",
        .new_drum_set_info = "Введите название новой установки.",
        .new_drum_set_text_input = "Название установки",
        .new_drum_set_cancel = "Отмена",
        .new_drum_set_new = "Создать",
        .load_drum_set_title = "Открыть ударную установку",
        .load_drum_set_open = "Открыть",
        .load_drum_set_close = "Закрыть",
        .delete_drum_set_title = "Удалить установку",
        .delete_drum_set_info = "Вы точно хотите удалить эту установку?",
        .delete_drum_set_yes = "Да",
        .delete_drum_set_no = "Нет",
        .duplicate_drum_set_title = "Копировать установку",
        .duplicate_drum_set_info = "Введите новое название для копии установки.",
        .duplicate_drum_set_text_input = "Название установки",
        .duplicate_drum_set_cancel = "Отмена",
        .duplicate_drum_set_duplicate = "Копировать",

        .delete_drum_kit_title = "Удалить барабан",
        .delete_drum_kit_info = "Вы точно хотите удалить этот барабан?",
        .delete_drum_kit_yes = "Да",
        .delete_drum_kit_no = "Нет",
        .reset_drum_kit_title = "Сбросить барабан",
        .reset_drum_kit_info = "Вернуть этому барабану исходный размер и поворот?",
        .reset_drum_kit_yes = "Да",
        .reset_drum_kit_no = "Нет",

        .rate_title = "Нравится приложение?",
        .rate_content = "Если вам нравится наше приложение, уделите минуту и оцените его в Play Маркете. "
                        "Ваша поддержка помогает нам расти!",
        .rate_later = "Позже",
        .rate_rate = "Оценить",

        .record_data_title = "Мои записи",
        .record_data_close = "Закрыть",
        .record_delete_title = "Удалить запись",
        .record_delete_info = "Вы точно хотите удалить эту запись?",
        .record_delete_yes = "Да",
        .record_delete_no = "Нет",
        .record_rename_title = "Переименовать запись",
        .record_rename_info = "Введите новое название записи.",
        .record_rename_text_input = "Название записи",
        .record_rename_cancel = "Отмена",
        .record_rename_rename = "Переименовать",
        .record_play_failed = "Не удалось прочитать эту запись.",

        .menu_back = "Назад",
        .menu_open_drum = "Открыть установку",
        .menu_open_online_drum = "Установки онлайн",
        .menu_audio_mixer = "Микшер",
        .menu_customize = "Настроить установку",
        .menu_recording_data = "Мои записи",
        .menu_online_recording_data = "Записи онлайн",
        .menu_settings = "Настройки",
        .menu_rate = "Оценить нас",
        .menu_exit = "Выход",
        .menu_search = "Поиск",

        .settings_title = "Настройки",
        .settings_stick_effect = "Эффект палочек",
        .settings_touch_effect = "Эффект касания",
        .settings_language = "Язык",
        .settings_show_tutorial = "Показать обучение",
        .settings_credit = "Авторы",
        .settings_close = "Закрыть",

        .record_stop_save = "Сохранить",
        .record_stop_save_load = "Сохранить и прослушать",
        .record_stop_dont_save = "Не сохранять",
        .storage_kits_not_saved = "Не удалось сохранить ваши ударные установки и настройки.",
        .storage_recordings_not_saved = "Не удалось сохранить ваши записи.",
        .storage_sync_not_saved = "Не удалось сохранить данные онлайн-синхронизации.",
        .storage_kits_not_opened = "Не удалось открыть ваши ударные установки и настройки.",
        .storage_recordings_not_opened = "Не удалось открыть ваши записи.",
        .storage_sync_not_opened = "Не удалось открыть данные онлайн-синхронизации.",
        .storage_reason_no_write = "Запись в папку данных запрещена.",
        .storage_reason_no_read = "Чтение файла запрещено.",
        .storage_reason_disk_full = "Диск заполнен.",
        .storage_reason_disk_error = "Диск сообщил об ошибке.",
        .storage_left_as_is = "Файл остаётся как есть, и поверх него ничего не сохраняется.",
        .record_capture_save_failed = "Не удалось сохранить звук. Нажмите, чтобы сохранить снова.",
        .another_copy_running =
            "Pulsara уже запущена. Ваши наборы и записи может использовать только одна копия одновременно: "
            "перейдите в её окно или закройте его и запустите Pulsara снова.",
        .record_capture_exit_title = "Выйти и потерять звук?",
        .record_capture_exit_info = "Диск заполнен, поэтому часть записываемого звука есть только в памяти. "
                                    "Если выйти сейчас, она пропадёт.",
        .record_capture_exit_yes = "Выйти",
        .record_capture_exit_no = "Остаться",
    };
    // Callers that measure or cut these texts must not take bytes for letters. In UTF-8 a Cyrillic
    // letter takes two bytes, so "Далее" has 5 letters but 10 bytes, and cutting it at an odd byte
    // offset would split a letter. The tutorial quotes «Настроить установку» in the infinitive
    // because menu_customize reads that way, although the tutorial titles use the imperative
    // "Настройте установку"; the quote has to follow the menu. "Назад" serves both tutorial_prev
    // and menu_back, yet the fields stay separate, so either can be reworded alone.
    return words;
}
