/*
 * Supplies the Japanese wording of the drum app's interface as one shared, read-only table. The
 * single function fills an MlWord by member name, keeps it for the life of the program and hands
 * out a reference to it. Callers pick a text by reading a member, so nothing is looked up,
 * formatted or translated at run time. No set-up call has to come first.
 */
#include "shell/language/words/Words.h"

// Returns the same object on each call, so a caller can keep the reference instead of copying
// texts. The result is const: wording is changed by editing the table below, not through the
// reference.
const MlWord& WordJp() {
    // The designators must stay in the order in which MlWord declares its members, or C++20
    // rejects the initializer. Adjacent literals are joined with nothing between them: in
    // tutorial_01_info a piece ending in ク meets one starting with ローズ and gives クローズ, so a space
    // added at that break would land inside the word. Quoted labels are plain copies:
    // tutorial_04_content_01_a cites 「キットを編集」, the text of menu_customize, and
    // tutorial_04_content_03 cites 「その他」, the text of tutorial_03_other_title. Change each pair
    // together. The delete_drum_set texts ask about a whole kit, the delete_drum_kit texts about a
    // single drum.
    static const MlWord words{
        .tutorial_next = "次へ",
        .tutorial_prev = "前へ",
        .tutorial_skip = "スキップ",
        .tutorial_show_on_start = "起動時に表示",
        .tutorial_01_title = "はじめに",
        .tutorial_01_info = "ドラムをタップすると音が鳴ります。\n\n"
                            "楽器にはそれぞれ音色の異なるゾーンがあります。たとえばハイハットにはオープンとク"
                            "ローズ、シンバルやスネアにはメイン、カップ、エッジのゾーンがあります。\n\n"
                            "シンバルをチョークするには、鳴っている間にミュートボタンをタップします。",
        .tutorial_02_title = "キットをカスタマイズ [1/3]",
        .tutorial_02_info = "各ドラムの位置、サイズ、向きを変えて、自分だけのドラムキットを作れます。\n\n"
                            "作ったセッティングはいつでも保存・読み込みできます。",
        .tutorial_03_title = "キットをカスタマイズ [2/3]",
        .tutorial_03_position_title = "位置",
        .tutorial_03_position_info = "1本指でドラッグするとドラムを移動できます。",
        .tutorial_03_size_title = "サイズ",
        .tutorial_03_size_info = "2本指でサイズを変えられます。広げると大きく、つまむと小さくなります。",
        .tutorial_03_rotation_title = "回転",
        .tutorial_03_rotation_info = "2本指でひねるとドラムが回転します。",
        .tutorial_03_other_title = "その他",
        .tutorial_04_title = "キットをカスタマイズ [3/3]",
        .tutorial_04_info = "- ドラムの追加・リセット・削除 -",
        .tutorial_04_content_01 = "調整するには、左上の設定アイコンをタップします。",
        .tutorial_04_content_01_a = "次に「キットを編集」を選びます。",
        .tutorial_04_content_02 = "「ドラムを追加」ボタンをタップします。",
        .tutorial_04_content_03 = "すべての種類を表示するには「その他」をタップします。",
        .tutorial_04_content_04 = "使いたいドラムセットを選びます。",
        .tutorial_04_content_05 = "メニューから演奏エリアへドラッグしてドラムを追加します。",
        .tutorial_04_content_06 = "追加したドラムの位置、サイズ、向きは自由に変えられます。",
        .tutorial_04_content_07 = "リセットボタンで、選択中のドラムのサイズと向きを元に戻せます。",
        .tutorial_04_content_08 = "削除ボタンで、選択中のドラムをキットから外せます。",
        .tutorial_05_title = "ミキサー",
        .tutorial_05_info =
            "ミキサーで音を細かく調整できます。ドラムごとにいろいろな設定を試してみましょう。\n\n"
            "• ピッチ：音の高さを変えます。\n\n"
            "• パン：左右のスピーカーのバランスを調整します。\n\n"
            "• ボリューム：音の大きさを変えます。",

        .edit_new_set = "新規キット",
        .edit_load_set = "キットを開く",
        .edit_duplicate_set = "キットを複製",
        .edit_info = "• ドラッグ＆ドロップでドラムを追加\n• 2本指で回転とサイズ変更",
        .edit_kit_full = "このキットはいっぱいです（ドラム100個）。追加するには1つ削除してください。",
        .audio_mixer_title = "ミキサー",
        .audio_no_output = "音声出力がありません。見つかるまで音は聞こえず、録音もできません。",

        .new_drum_set_title = "新しいドラムキット",
        .new_drum_set_info = "新しいキットの名前を入力してください。",
        .new_drum_set_text_input = "キット名",
        .new_drum_set_cancel = "キャンセル",
        .new_drum_set_new = "作成",
        .load_drum_set_title = "ドラムキットを開く",
        .load_drum_set_open = "開く",
        .load_drum_set_close = "閉じる",
        .delete_drum_set_title = "キットを削除",
        .delete_drum_set_info = "このキットを削除しますか？",
        .delete_drum_set_yes = "はい",
        .delete_drum_set_no = "いいえ",
        .duplicate_drum_set_title = "キットを複製",
        .duplicate_drum_set_info = "複製するキットの新しい名前を入力してください。",
        .duplicate_drum_set_text_input = "キット名",
        .duplicate_drum_set_cancel = "キャンセル",
        .duplicate_drum_set_duplicate = "複製",

        .delete_drum_kit_title = "ドラムを削除",
        .delete_drum_kit_info = "このドラムを削除しますか？",
        .delete_drum_kit_yes = "はい",
        .delete_drum_kit_no = "いいえ",
        .reset_drum_kit_title = "ドラムをリセット",
        .reset_drum_kit_info = "このドラムのサイズと向きを初期状態に戻しますか？",
        .reset_drum_kit_yes = "はい",
        .reset_drum_kit_no = "いいえ",

        .rate_title = "アプリを楽しんでいますか？",
        .rate_content =
            "気に入っていただけたら、ぜひ Play ストアで評価をお願いします。皆さまの応援が励みになります！",
        .rate_later = "あとで",
        .rate_rate = "今すぐ評価",

        .record_data_title = "マイ録音",
        .record_data_close = "閉じる",
        .record_delete_title = "録音を削除",
        .record_delete_info = "この録音を削除しますか？",
        .record_delete_yes = "はい",
        .record_delete_no = "いいえ",
        .record_rename_title = "録音の名前を変更",
        .record_rename_info = "録音の新しい名前を入力してください。",
        .record_rename_text_input = "録音名",
        .record_rename_cancel = "キャンセル",
        .record_rename_rename = "名前を変更",

        .menu_back = "戻る",
        .menu_open_drum = "キットを開く",
        .menu_open_online_drum = "オンラインキット",
        .menu_audio_mixer = "ミキサー",
        .menu_customize = "キットを編集",
        .menu_recording_data = "マイ録音",
        .menu_online_recording_data = "オンライン録音",
        .menu_settings = "設定",
        .menu_rate = "アプリを評価",
        .menu_exit = "終了",
        .menu_search = "検索",

        .settings_title = "設定",
        .settings_stick_effect = "スティックエフェクト",
        .settings_touch_effect = "タッチエフェクト",
        .settings_language = "言語",
        .settings_show_tutorial = "チュートリアルを見る",
        .settings_credit = "クレジット",
        .settings_close = "閉じる",

        .record_stop_save = "保存",
        .record_stop_save_load = "保存して再生",
        .record_stop_dont_save = "破棄",
        .record_capture_save_failed = "サウンドを保存できませんでした。タップしてもう一度保存します。",
        .another_copy_running = "Pulsara "
                                "はすでに起動しています。キットと録音を使えるのは一度に一つだけです。そのウィ"
                                "ンドウに切り替えるか、閉じてから Pulsara をもう一度起動してください。",
        .record_capture_exit_title = "終了して音声を失いますか?",
        .record_capture_exit_info =
            "ディスクがいっぱいのため、録音中の音声の一部はメモリにしかありません。今終了すると失われます。",
        .record_capture_exit_yes = "終了",
        .record_capture_exit_no = "戻る",
    };
    // The table is static, so it outlives the call and the reference stays valid. With an
    // automatic variable here the caller would be left with a dangling reference.
    return words;
}
