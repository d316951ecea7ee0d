/*
 * Supplies the Korean wording of the drum app's interface from a single table that its callers
 * share. The one function builds an MlWord once and returns it by const reference, and the caller
 * then reads the member for the label, question or message it wants to show. The texts are
 * complete as written, with no placeholders, so a figure such as the 100 drums in edit_kit_full is
 * typed by hand and does not follow a limit changed elsewhere.
 */
#include "shell/language/words/Words.h"

// Needs no preparation and can be called repeatedly at little cost, since the table is built no
// more than once. If two threads make the first call together, the language lets one build it
// while the other waits.
const MlWord& WordKr() {
    // Keep the designators in MlWord's declaration order, as C++20 requires. Where a text is split
    // over several literals, the space before the closing quote is part of it: "여러분의 " and "응원이"
    // join as "여러분의 응원이", and without that space the words would run together. In
    // another_copy_running the particles 가 and 를 suit a name that ends in a vowel, so a new app
    // name may need 이 and 을 instead. The cited labels '키트 편집' and '기타' repeat menu_customize and
    // tutorial_03_other_title and must change with them. record_stop_save_load tells the user that
    // the recording is played after saving.
    static const MlWord words{
        .tutorial_next = "다음",
        .tutorial_prev = "이전",
        .tutorial_skip = "건너뛰기",
        .tutorial_show_on_start = "시작할 때 표시",
        .tutorial_01_title = "시작하기",
        .tutorial_01_info = "드럼을 탭하면 소리가 납니다.\n\n"
                            "악기마다 서로 다른 소리가 나는 영역이 있습니다. 예를 들어 하이햇에는 오픈과 "
                            "클로즈 영역이, 심벌과 스네어에는 메인, 벨, 에지 영역이 있습니다.\n\n"
                            "심벌을 초크하려면 소리가 나는 동안 뮤트 버튼을 탭하세요.",
        .tutorial_02_title = "내 키트 꾸미기 [1/3]",
        .tutorial_02_info = "각 드럼의 위치, 크기, 각도를 바꿔 나만의 드럼 키트를 만들 수 있습니다.\n\n"
                            "직접 만든 세팅은 언제든지 저장하고 불러올 수 있습니다.",
        .tutorial_03_title = "내 키트 꾸미기 [2/3]",
        .tutorial_03_position_title = "위치",
        .tutorial_03_position_info = "한 손가락으로 드럼을 끌어서 옮기세요.",
        .tutorial_03_size_title = "크기",
        .tutorial_03_size_info = "두 손가락으로 크기를 바꾸세요. 벌리면 커지고 오므리면 작아집니다.",
        .tutorial_03_rotation_title = "회전",
        .tutorial_03_rotation_info = "두 손가락을 돌려 드럼을 회전하세요.",
        .tutorial_03_other_title = "기타",
        .tutorial_04_title = "내 키트 꾸미기 [3/3]",
        .tutorial_04_info = "- 드럼 추가, 초기화, 삭제 -",
        .tutorial_04_content_01 = "키트를 바꾸려면 왼쪽 위의 설정 아이콘을 탭하세요.",
        .tutorial_04_content_01_a = "그다음 '키트 편집'을 선택하세요.",
        .tutorial_04_content_02 = "'드럼 추가' 버튼을 탭하세요.",
        .tutorial_04_content_03 = "모든 드럼 종류를 보려면 '기타' 버튼을 탭하세요.",
        .tutorial_04_content_04 = "사용할 드럼 세트를 고르세요.",
        .tutorial_04_content_05 = "메뉴에서 연주 영역으로 끌어다 놓으면 드럼이 추가됩니다.",
        .tutorial_04_content_06 = "새 드럼의 위치, 크기, 각도는 원하는 대로 바꿀 수 있습니다.",
        .tutorial_04_content_07 = "선택한 드럼의 크기와 각도를 되돌리려면 초기화 버튼을 탭하세요.",
        .tutorial_04_content_08 = "선택한 드럼을 키트에서 빼려면 삭제 버튼을 탭하세요.",
        .tutorial_05_title = "오디오 믹서",
        .tutorial_05_info = "오디오 믹서로 사운드를 다듬어 보세요. 드럼마다 설정을 자유롭게 바꿔 보세요.\n\n"
                            "• 피치: 소리의 높낮이를 바꿉니다.\n\n"
                            "• 팬: 좌우 스피커의 소리 균형을 조절합니다.\n\n"
                            "• 볼륨: 소리의 크기를 바꿉니다.",

        .edit_new_set = "새 키트",
        .edit_load_set = "키트 불러오기",
        .edit_duplicate_set = "키트 복제",
        .edit_info = "• 끌어다 놓아 드럼 추가\n• 두 손가락으로 회전 및 크기 조절",
        .edit_kit_full =
            "이 킷은 가득 찼습니다: 드럼이 100개 있습니다. 다른 드럼을 추가하려면 하나를 삭제하세요.",
        .audio_mixer_title = "오디오 믹서",
        .audio_no_output = "소리 출력이 없습니다. 찾을 때까지 아무것도 들리지 않고 녹음할 수도 없습니다.",

        .new_drum_set_title = "새 드럼 키트",
        .new_drum_set_info = "새 키트의 이름을 입력하세요.",
        .new_drum_set_text_input = "키트 이름",
        .new_drum_set_cancel = "취소",
        .new_drum_set_new = "만들기",
        .load_drum_set_title = "드럼 키트 불러오기",
        .load_drum_set_open = "열기",
        .load_drum_set_close = "닫기",
        .delete_drum_set_title = "키트 삭제",
        .delete_drum_set_info = "이 키트를 삭제할까요?",
        .delete_drum_set_yes = "예",
        .delete_drum_set_no = "아니요",
        .duplicate_drum_set_title = "키트 복제",
        .duplicate_drum_set_info = "복제할 키트의 새 이름을 입력하세요.",
        .duplicate_drum_set_text_input = "키트 이름",
        .duplicate_drum_set_cancel = "취소",
        .duplicate_drum_set_duplicate = "복제",

        .delete_drum_kit_title = "드럼 삭제",
        .delete_drum_kit_info = "이 드럼을 삭제할까요?",
        .delete_drum_kit_yes = "예",
        .delete_drum_kit_no = "아니요",
        .reset_drum_kit_title = "드럼 초기화",
        .reset_drum_kit_info = "이 드럼의 크기와 각도를 기본값으로 되돌릴까요?",
        .reset_drum_kit_yes = "예",
        .reset_drum_kit_no = "아니요",

        .rate_title = "앱이 마음에 드시나요?",
        .rate_content = "앱이 마음에 드신다면 잠시 시간을 내어 Play 스토어에서 평가해 주세요. 여러분의 "
                        "응원이 큰 힘이 됩니다!",
        .rate_later = "나중에",
        .rate_rate = "지금 평가",

        .record_data_title = "내 녹음",
        .record_data_close = "닫기",
        .record_delete_title = "녹음 삭제",
        .record_delete_info = "이 녹음을 삭제할까요?",
        .record_delete_yes = "예",
        .record_delete_no = "아니요",
        .record_rename_title = "녹음 이름 바꾸기",
        .record_rename_info = "녹음의 새 이름을 입력하세요.",
        .record_rename_text_input = "녹음 이름",
        .record_rename_cancel = "취소",
        .record_rename_rename = "이름 바꾸기",

        .menu_back = "뒤로",
        .menu_open_drum = "키트 불러오기",
        .menu_open_online_drum = "온라인 키트",
        .menu_audio_mixer = "오디오 믹서",
        .menu_customize = "키트 편집",
        .menu_recording_data = "내 녹음",
        .menu_online_recording_data = "온라인 녹음",
        .menu_settings = "설정",
        .menu_rate = "앱 평가하기",
        .menu_exit = "종료",
        .menu_search = "검색",

        .settings_title = "설정",
        .settings_stick_effect = "스틱 효과",
        .settings_touch_effect = "터치 효과",
        .settings_language = "언어",
        .settings_show_tutorial = "튜토리얼 보기",
        .settings_credit = "만든 사람들",
        .settings_close = "닫기",

        .record_stop_save = "저장",
        .record_stop_save_load = "저장 후 듣기",
        .record_stop_dont_save = "저장 안 함",
        .record_capture_save_failed = "소리를 저장하지 못했습니다. 다시 저장하려면 누르세요.",
        .another_copy_running = "Pulsara가 이미 실행 중입니다. 키트와 녹음은 한 번에 하나의 창에서만 사용할 "
                                "수 있습니다. 그 창으로 전환하거나, 창을 닫은 뒤 Pulsara를 다시 시작하세요.",
        .record_capture_exit_title = "종료하고 소리를 잃을까요?",
        .record_capture_exit_info =
            "디스크가 가득 차서 녹음 중인 소리의 일부가 메모리에만 있습니다. 지금 종료하면 사라집니다.",
        .record_capture_exit_yes = "종료",
        .record_capture_exit_no = "머물기",
    };
    // Returning by reference avoids copying the whole table on each call, and is valid because the
    // static object is not destroyed when the function ends.
    return words;
}
