/*
 * Provides the Indonesian wording of the interface through one accessor that returns a constant
 * table by reference. The first call completes the table and each later call goes straight to the
 * return, so asking for it repeatedly, even each time a label is drawn, does not rebuild the
 * strings. Screens take their titles, hints and button labels from the members, which are grouped
 * by the dialog or page they serve. The table carries text only: it does not decide when a message
 * appears or what a button does.
 */
#include "shell/language/words/Words.h"

// Because the table is local to the function and not a global, it comes into being when it is
// asked for. Code that runs before main, such as the initialiser of a global in another source
// file, can therefore call this and get a finished table, whereas the order in which globals of
// different source files are initialised is not fixed. The const in the return type keeps a screen
// from altering a text that others share; one that needs a variation has to copy the text and
// change the copy.
const MlWord& WordId() {
    // Two groups with similar names speak of different things: the drum_set members concern a
    // whole kit, the drum_kit members one drum inside it. So delete_drum_set_info asks about "kit
    // ini" and delete_drum_kit_info about "drum ini", while reset_drum_kit_info offers to restore
    // size and rotation and does not mention position. Swapping two of these texts would still
    // compile but would ask the user to confirm the wrong deletion. Each confirmation also has its
    // own Ya and Tidak members, so one dialog can be reworded alone, and a change meant for all
    // must be repeated in each.
    static const MlWord words{
        .tutorial_next = "Berikutnya",
        .tutorial_prev = "Sebelumnya",
        .tutorial_skip = "Lewati",
        .tutorial_show_on_start = "Tampilkan saat Mulai",
        .tutorial_01_title = "Memulai",
        .tutorial_01_info =
            "Ketuk drum untuk membunyikannya.\n\n"
            "Setiap instrumen punya beberapa zona dengan suara yang berbeda. Misalnya, hi-hat punya zona "
            "terbuka dan tertutup, sedangkan simbal dan snare punya zona utama, bell, dan tepi.\n\n"
            "Untuk meredam simbal (choke), ketuk tombol mute saat simbal berbunyi.",
        .tutorial_02_title = "Atur Kit Kamu [1/3]",
        .tutorial_02_info =
            "Kamu bisa mengatur drum kit dengan mengubah posisi, ukuran, dan rotasi setiap drum.\n\n"
            "Susunan buatanmu bisa disimpan dan dimuat kapan saja.",
        .tutorial_03_title = "Atur Kit Kamu [2/3]",
        .tutorial_03_position_title = "Posisi",
        .tutorial_03_position_info = "Ketuk dan seret drum dengan satu jari untuk memindahkannya.",
        .tutorial_03_size_title = "Ukuran",
        .tutorial_03_size_info = "Cubit dengan dua jari untuk mengubah ukuran drum. Renggangkan untuk "
                                 "memperbesar, rapatkan untuk memperkecil.",
        .tutorial_03_rotation_title = "Rotasi",
        .tutorial_03_rotation_info = "Putar dua jari untuk memutar drum.",
        .tutorial_03_other_title = "Lainnya",
        .tutorial_04_title = "Atur Kit Kamu [3/3]",
        .tutorial_04_info = "- Menambah, Mengatur Ulang, dan Menghapus Drum -",
        .tutorial_04_content_01 = "Untuk mengubah kit, ketuk ikon pengaturan di sudut kiri atas.",
        .tutorial_04_content_01_a = "Lalu pilih 'Atur Kit'.",
        .tutorial_04_content_02 = "Ketuk tombol 'Tambah Drum'.",
        .tutorial_04_content_03 = "Untuk melihat semua jenis drum, ketuk tombol 'Lainnya'.",
        .tutorial_04_content_04 = "Pilih drum set yang ingin kamu pakai.",
        .tutorial_04_content_05 = "Untuk menambah drum, seret dari menu ke area bermain.",
        .tutorial_04_content_06 = "Setelah itu, ubah posisi, ukuran, dan rotasinya sesukamu.",
        .tutorial_04_content_07 =
            "Untuk mengembalikan ukuran dan rotasi drum yang dipilih, ketuk tombol atur ulang.",
        .tutorial_04_content_08 = "Untuk menghapus drum yang dipilih dari kit, ketuk tombol hapus.",
        .tutorial_05_title = "Mixer Audio",
        .tutorial_05_info =
            "Sempurnakan suaramu dengan mixer audio. Coba berbagai pengaturan untuk setiap drum.\n\n"
            "• Pitch: Mengubah tinggi nada.\n\n"
            "• Pan: Mengatur keseimbangan suara antara speaker kiri dan kanan.\n\n"
            "• Volume: Mengubah keras suara.",

        .edit_new_set = "Kit Baru",
        .edit_load_set = "Muat Kit",
        .edit_duplicate_set = "Duplikat Kit",
        .edit_info =
            "• Seret dan lepas untuk menambah drum\n• Pakai dua jari untuk memutar dan mengubah ukuran",
        .edit_kit_full = "Kit ini penuh: berisi 100 drum. Hapus satu untuk menambah yang lain.",
        .audio_mixer_title = "Mixer Audio",
        .audio_no_output =
            "Tidak ada keluaran suara: tidak ada yang terdengar atau terekam sampai ditemukan.",

        .new_drum_set_title = "Drum Kit Baru",
        .new_drum_set_info = "Masukkan nama untuk kit baru.",
        .new_drum_set_text_input = "Nama Kit",
        .new_drum_set_cancel = "Batal",
        .new_drum_set_new = "Buat",
        .load_drum_set_title = "Muat Drum Kit",
        .load_drum_set_open = "Buka",
        .load_drum_set_close = "Tutup",
        .delete_drum_set_title = "Hapus Kit",
        .delete_drum_set_info = "Yakin ingin menghapus kit ini?",
        .delete_drum_set_yes = "Ya",
        .delete_drum_set_no = "Tidak",
        .duplicate_drum_set_title = "Duplikat Kit",
        .duplicate_drum_set_info = "Masukkan nama baru untuk salinan kit.",
        .duplicate_drum_set_text_input = "Nama Kit",
        .duplicate_drum_set_cancel = "Batal",
        .duplicate_drum_set_duplicate = "Duplikat",

        .delete_drum_kit_title = "Hapus Drum",
        .delete_drum_kit_info = "Yakin ingin menghapus drum ini?",
        .delete_drum_kit_yes = "Ya",
        .delete_drum_kit_no = "Tidak",
        .reset_drum_kit_title = "Atur Ulang Drum",
        .reset_drum_kit_info = "Kembalikan ukuran dan rotasi drum ini ke bawaan?",
        .reset_drum_kit_yes = "Ya",
        .reset_drum_kit_no = "Tidak",

        .rate_title = "Suka Aplikasi Ini?",
        .rate_content = "Jika kamu suka aplikasi kami, luangkan waktu sebentar untuk memberi nilai di Play "
                        "Store. Dukunganmu membantu kami berkembang!",
        .rate_later = "Nanti",
        .rate_rate = "Nilai Sekarang",

        .record_data_title = "Rekaman Saya",
        .record_data_close = "Tutup",
        .record_delete_title = "Hapus Rekaman",
        .record_delete_info = "Yakin ingin menghapus rekaman ini?",
        .record_delete_yes = "Ya",
        .record_delete_no = "Tidak",
        .record_rename_title = "Ganti Nama Rekaman",
        .record_rename_info = "Masukkan nama baru untuk rekaman ini.",
        .record_rename_text_input = "Nama Rekaman",
        .record_rename_cancel = "Batal",
        .record_rename_rename = "Ganti Nama",
        .record_play_failed = "Rekaman ini tidak dapat dibaca.",

        .menu_back = "Kembali",
        .menu_open_drum = "Muat Kit",
        .menu_open_online_drum = "Kit Online",
        .menu_audio_mixer = "Mixer Audio",
        .menu_customize = "Atur Kit",
        .menu_recording_data = "Rekaman Saya",
        .menu_online_recording_data = "Rekaman Online",
        .menu_settings = "Pengaturan",
        .menu_rate = "Beri Nilai",
        .menu_exit = "Keluar",
        .menu_search = "Cari",

        .settings_title = "Pengaturan",
        .settings_stick_effect = "Efek Stik",
        .settings_touch_effect = "Efek Sentuh",
        .settings_language = "Bahasa",
        .settings_show_tutorial = "Lihat Tutorial",
        .settings_credit = "Kredit",
        .settings_close = "Tutup",

        .record_stop_save = "Simpan",
        .record_stop_save_load = "Simpan & Dengarkan",
        .record_stop_dont_save = "Buang",
        .storage_kits_not_saved = "Set drum dan pengaturanmu tidak dapat disimpan.",
        .storage_recordings_not_saved = "Rekamanmu tidak dapat disimpan.",
        .storage_sync_not_saved = "Catatan sinkronisasi online-mu tidak dapat disimpan.",
        .storage_kits_not_opened = "Set drum dan pengaturanmu tidak dapat dibuka.",
        .storage_recordings_not_opened = "Rekamanmu tidak dapat dibuka.",
        .storage_sync_not_opened = "Catatan sinkronisasi online-mu tidak dapat dibuka.",
        .storage_reason_no_write = "Folder data tidak boleh ditulisi.",
        .storage_reason_no_read = "File tidak boleh dibaca.",
        .storage_reason_disk_full = "Disk penuh.",
        .storage_reason_disk_error = "Disk melaporkan kesalahan.",
        .storage_left_as_is = "File dibiarkan apa adanya, dan tidak ada yang disimpan menimpanya.",
        .record_capture_save_failed = "Suara tidak dapat disimpan. Ketuk untuk menyimpan lagi.",
        .another_copy_running =
            "Pulsara sudah berjalan. Hanya satu salinan yang dapat memakai kit dan rekamanmu pada satu "
            "waktu: beralihlah ke jendelanya, atau tutup lalu mulai Pulsara lagi.",
        .record_capture_exit_title = "Keluar dan kehilangan suara?",
        .record_capture_exit_info = "Disk penuh, jadi sebagian suara yang Anda rekam hanya ada di memori. "
                                    "Jika keluar sekarang, suara itu hilang.",
        .record_capture_exit_yes = "Keluar",
        .record_capture_exit_no = "Tetap",
    };
    // Line breaks belong to the texts. In edit_info a single \n separates two bullets, while
    // tutorial_05_info puts \n\n between its introduction and three bullets, which makes four
    // lines of text and three empty ones, seven in all before any wrapping. Breaks between
    // literals in the source add nothing to the string. The bullet sign is typed into the text as
    // well; it is the only character in this table outside ASCII and takes three bytes in UTF-8,
    // so the source still has to be saved and compiled as UTF-8.
    return words;
}
