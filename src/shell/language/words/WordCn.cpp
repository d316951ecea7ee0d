/*
 * Supplies the Simplified Chinese text for the app's screens: tutorial, kit editing, dialogs,
 * recordings, menu and settings. One function owns one constant MlWord table and hands out a
 * reference to it. Nothing changes after the table is built, so calls need no set order and no
 * clean-up. Text is bound to MlWord members by name, so a member renamed in Words.h has to be
 * renamed here too or the build stops.
 */
#include "shell/language/words/Words.h"

// The member names can mislead: delete_drum_set_* asks about a whole kit, while delete_drum_kit_*
// and reset_drum_kit_* ask about a single drum. In Chinese the two delete titles differ by one
// character, so check the member name before editing either. The reset text covers size and angle,
// not position.
const MlWord& WordCn() {
    // Designators must follow the order in which MlWord declares its members, and a member not
    // named gets its default from MlWord, or an empty initializer if it has none. Adjacent
    // literals are joined with nothing between them. Chinese needs no space at such a join, so a
    // stray one would show as a gap inside the sentence; the space after the app's name in
    // another_copy_running is wanted and sits inside the first literal. The curly quotes are
    // ordinary characters and need no escaping, unlike the ASCII quote.
    static const MlWord words{
        .tutorial_next = "下一步",
        .tutorial_prev = "上一步",
        .tutorial_skip = "跳过",
        .tutorial_show_on_start = "启动时显示",
        .tutorial_01_title = "快速入门",
        .tutorial_01_info = "点击鼓即可发声。\n\n"
                            "每件乐器都有不同的区域，音色各不相同。例如，踩镲分为开镲区和闭镲区，镲片和军鼓则"
                            "有主区、镲帽区和边缘区。\n\n"
                            "要抓镲止音，请在镲片发声时点击静音按钮。",
        .tutorial_02_title = "自定义鼓组 [1/3]",
        .tutorial_02_info = "你可以调整每个鼓的位置、大小和角度，打造自己的鼓组。\n\n"
                            "自定义的布局可以随时保存和加载。",
        .tutorial_03_title = "自定义鼓组 [2/3]",
        .tutorial_03_position_title = "位置",
        .tutorial_03_position_info = "用一根手指按住并拖动，即可移动鼓。",
        .tutorial_03_size_title = "大小",
        .tutorial_03_size_info = "用双指调整鼓的大小：张开放大，捏合缩小。",
        .tutorial_03_rotation_title = "旋转",
        .tutorial_03_rotation_info = "转动双指即可旋转鼓。",
        .tutorial_03_other_title = "其他",
        .tutorial_04_title = "自定义鼓组 [3/3]",
        .tutorial_04_info = "- 添加、重置和删除鼓 -",
        .tutorial_04_content_01 = "要进行调整，请点击左上角的设置图标。",
        .tutorial_04_content_01_a = "然后选择“自定义鼓组”。",
        .tutorial_04_content_02 = "点击“添加鼓”按钮。",
        .tutorial_04_content_03 = "点击“其他”按钮可查看所有类型的鼓。",
        .tutorial_04_content_04 = "选择你想使用的套鼓。",
        .tutorial_04_content_05 = "将鼓从菜单拖到演奏区，即可添加。",
        .tutorial_04_content_06 = "之后可随意调整新鼓的位置、大小和角度。",
        .tutorial_04_content_07 = "点击重置按钮，可恢复所选鼓的大小和角度。",
        .tutorial_04_content_08 = "点击删除按钮，可将所选的鼓从鼓组中移除。",
        .tutorial_05_title = "调音台",
        .tutorial_05_info = "用调音台细调你的音色，试试每个鼓的各项设置。\n\n"
                            "• 音高：改变声音的高低。\n\n"
                            "• 声像：调整左右扬声器之间的声音平衡。\n\n"
                            "• 音量：改变声音的大小。",

        .edit_new_set = "新建鼓组",
        .edit_load_set = "加载鼓组",
        .edit_duplicate_set = "复制鼓组",
        .edit_info = "• 拖放即可添加鼓\n• 用双指旋转和缩放",
        .edit_kit_full = "此套鼓已满：共有 100 个鼓。删除一个才能添加新的。",
        .audio_mixer_title = "调音台",
        .audio_no_output = "没有音频输出：找到之前，听不到也无法录制任何声音。",

        .new_drum_set_title = "新建鼓组",
        .new_drum_set_info = "请输入新鼓组的名称。",
        .new_drum_set_text_input = "鼓组名称",
        .new_drum_set_cancel = "取消",
        .new_drum_set_new = "创建",
        .load_drum_set_title = "加载鼓组",
        .load_drum_set_open = "打开",
        .load_drum_set_close = "关闭",
        .delete_drum_set_title = "删除鼓组",
        .delete_drum_set_info = "确定要删除这个鼓组吗？",
        .delete_drum_set_yes = "是",
        .delete_drum_set_no = "否",
        .duplicate_drum_set_title = "复制鼓组",
        .duplicate_drum_set_info = "请为复制的鼓组输入新名称。",
        .duplicate_drum_set_text_input = "鼓组名称",
        .duplicate_drum_set_cancel = "取消",
        .duplicate_drum_set_duplicate = "复制",

        .delete_drum_kit_title = "删除鼓",
        .delete_drum_kit_info = "确定要删除这个鼓吗？",
        .delete_drum_kit_yes = "是",
        .delete_drum_kit_no = "否",
        .reset_drum_kit_title = "重置鼓",
        .reset_drum_kit_info = "要将这个鼓的大小和角度恢复为默认值吗？",
        .reset_drum_kit_yes = "是",
        .reset_drum_kit_no = "否",

        .rate_title = "喜欢这款应用吗？",
        .rate_content =
            "如果你喜欢我们的应用，请花一点时间在 Play 商店为我们评分。你的支持是我们前进的动力！",
        .rate_later = "以后再说",
        .rate_rate = "立即评分",

        .record_data_title = "我的录音",
        .record_data_close = "关闭",
        .record_delete_title = "删除录音",
        .record_delete_info = "确定要删除这段录音吗？",
        .record_delete_yes = "是",
        .record_delete_no = "否",
        .record_rename_title = "重命名录音",
        .record_rename_info = "请输入录音的新名称。",
        .record_rename_text_input = "录音名称",
        .record_rename_cancel = "取消",
        .record_rename_rename = "重命名",

        .menu_back = "返回",
        .menu_open_drum = "加载鼓组",
        .menu_open_online_drum = "在线鼓组",
        .menu_audio_mixer = "调音台",
        .menu_customize = "自定义鼓组",
        .menu_recording_data = "我的录音",
        .menu_online_recording_data = "在线录音",
        .menu_settings = "设置",
        .menu_rate = "给我们评分",
        .menu_exit = "退出",
        .menu_search = "搜索",

        .settings_title = "设置",
        .settings_stick_effect = "鼓棒效果",
        .settings_touch_effect = "触摸效果",
        .settings_language = "语言",
        .settings_show_tutorial = "查看教程",
        .settings_credit = "致谢",
        .settings_close = "关闭",

        .record_stop_save = "保存",
        .record_stop_save_load = "保存并回放",
        .record_stop_dont_save = "放弃",
        .record_capture_save_failed = "无法保存录音。点按即可再次保存。",
        .another_copy_running = "Pulsara "
                                "已在运行。同一时间只能有一个副本使用你的鼓组和录音：请切换到它的窗口，或将其"
                                "关闭后重新启动 Pulsara。",
        .record_capture_exit_title = "退出并丢失录音？",
        .record_capture_exit_info = "磁盘已满，正在录制的部分声音只保存在内存中。现在退出将会丢失。",
        .record_capture_exit_yes = "退出",
        .record_capture_exit_no = "留下",
    };
    // The table is static, so the reference outlives the call; with a plain local it would dangle
    // here. Bind it as a const reference, since plain auto would copy the whole table.
    return words;
}
