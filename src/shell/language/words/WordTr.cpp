/*
 * Contains the Turkish interface texts as a fixed table that is built once and shared by its
 * callers. A caller receives the table as a whole and reads the fields it needs, so one call can
 * serve an entire screen. Layout is partly fixed in the texts themselves: blank lines between
 * paragraphs, bullets in the mixer help and step marks such as [1/3] in tutorial titles. Turkish
 * adds endings to words, so quoted labels and the words around them depend on each other and are
 * best changed together.
 */
#include "shell/language/words/Words.h"

// There is no empty or error result to check for, because the function returns a reference to a
// table that exists for the rest of the run. The one limit is shutdown: if MlWord has members that
// need destroying, the table is destroyed with the other statics, so destructors of static objects
// shouldn't count on reading texts from it. Code that keeps the reference after a language change
// goes on showing Turkish until it fetches another table, since nothing here updates what was
// handed out.
const MlWord& WordTr() {
    // Naming each field guards against shifted texts: with a plain list of values, one missing
    // entry would move every later text to the wrong label. It works only while MlWord stays an
    // aggregate, so giving that type a constructor would break this initializer. The marks [1/3],
    // [2/3] and [3/3] in the titles of tutorial 02 to 04 are typed by hand, so a further
    // customization page means editing all of them. In tutorial_04_content_01_a the ending after
    // “Seti Özelleştir” is an i to match the label's last vowel; another label may need another
    // ending.
    static const MlWord words{
        .tutorial_next = "İleri",
        .tutorial_prev = "Geri",
        .tutorial_skip = "Atla",
        .tutorial_show_on_start = "Açılışta göster",
        .tutorial_01_title = "Başlarken",
        .tutorial_01_info =
            "Ses çıkarmak için bir davula dokun.\n\n"
            "Her enstrümanın farklı sesler veren bölgeleri vardır. Örneğin hi-hat’te açık ve kapalı "
            "bölgeler, zillerde ve trampetlerde ise ana bölge, göbek ve kenar bulunur.\n\n"
            "Bir zili susturmak için zil çalarken susturma düğmesine dokun.",
        .tutorial_02_title = "Setini Özelleştir [1/3]",
        .tutorial_02_info =
            "Her davulun konumunu, boyutunu ve açısını değiştirerek davul setini özelleştirebilirsin.\n\n"
            "Kendi kurulumlarını istediğin zaman kaydedip yükleyebilirsin.",
        .tutorial_03_title = "Setini Özelleştir [2/3]",
        .tutorial_03_position_title = "Konum",
        .tutorial_03_position_info = "Bir davulu taşımak için tek parmağınla sürükle.",
        .tutorial_03_size_title = "Boyut",
        .tutorial_03_size_info =
            "Boyutu iki parmağınla değiştir: büyütmek için parmaklarını aç, küçültmek için kapat.",
        .tutorial_03_rotation_title = "Döndürme",
        .tutorial_03_rotation_info = "Bir davulu döndürmek için iki parmağını çevir.",
        .tutorial_03_other_title = "Diğer",
        .tutorial_04_title = "Setini Özelleştir [3/3]",
        .tutorial_04_info = "- Davul Ekleme, Sıfırlama ve Silme -",
        .tutorial_04_content_01 = "Değişiklik yapmak için sol üst köşedeki ayarlar simgesine dokun.",
        .tutorial_04_content_01_a = "Ardından “Seti Özelleştir”i seç.",
        .tutorial_04_content_02 = "“Davul Ekle” düğmesine dokun.",
        .tutorial_04_content_03 = "Tüm davul türlerini görmek için “Diğer” düğmesine dokun.",
        .tutorial_04_content_04 = "Kullanmak istediğin davul setini seç.",
        .tutorial_04_content_05 = "Yeni bir davul eklemek için onu menüden çalma alanına sürükle.",
        .tutorial_04_content_06 = "Sonra konumunu, boyutunu ve açısını dilediğin gibi değiştir.",
        .tutorial_04_content_07 =
            "Seçili davulun boyutunu ve açısını sıfırlamak için sıfırla düğmesine dokun.",
        .tutorial_04_content_08 = "Seçili davulu setinden çıkarmak için sil düğmesine dokun.",
        .tutorial_05_title = "Ses Mikseri",
        .tutorial_05_info = "Ses mikseriyle tonuna ince ayar yap. Her davulun ayarlarını dene.\n\n"
                            "• Perde: Sesi tizleştirir veya pesleştirir.\n\n"
                            "• Pan: Sol ve sağ hoparlör arasındaki ses dengesini ayarlar.\n\n"
                            "• Ses düzeyi: Sesin şiddetini değiştirir.",

        .edit_new_set = "Yeni Set",
        .edit_load_set = "Set Yükle",
        .edit_duplicate_set = "Seti Çoğalt",
        .edit_info = "• Davul eklemek için sürükleyip bırak\n• İki parmakla döndür ve boyutlandır",
        .edit_kit_full = "Bu set dolu: 100 davul içeriyor. Başka bir tane eklemek için birini silin.",
        .audio_mixer_title = "Ses Mikseri",
        .audio_no_output = "Ses çıkışı yok: bir tane bulunana kadar hiçbir şey duyulmaz ve kaydedilemez.",

        .new_drum_set_title = "Yeni Davul Seti",
        .new_drum_set_info = "Yeni set için bir ad gir.",
        .new_drum_set_text_input = "Set Adı",
        .new_drum_set_cancel = "İptal",
        .new_drum_set_new = "Oluştur",
        .load_drum_set_title = "Davul Seti Yükle",
        .load_drum_set_open = "Aç",
        .load_drum_set_close = "Kapat",
        .delete_drum_set_title = "Seti Sil",
        .delete_drum_set_info = "Bu seti silmek istediğine emin misin?",
        .delete_drum_set_yes = "Evet",
        .delete_drum_set_no = "Hayır",
        .duplicate_drum_set_title = "Seti Çoğalt",
        .duplicate_drum_set_info = "Setin kopyası için yeni bir ad gir.",
        .duplicate_drum_set_text_input = "Set Adı",
        .duplicate_drum_set_cancel = "İptal",
        .duplicate_drum_set_duplicate = "Çoğalt",

        .delete_drum_kit_title = "Davulu Sil",
        .delete_drum_kit_info = "Bu davulu silmek istediğine emin misin?",
        .delete_drum_kit_yes = "Evet",
        .delete_drum_kit_no = "Hayır",
        .reset_drum_kit_title = "Davulu Sıfırla",
        .reset_drum_kit_info = "Bu davulun boyutu ve açısı varsayılana döndürülsün mü?",
        .reset_drum_kit_yes = "Evet",
        .reset_drum_kit_no = "Hayır",

        .rate_title = "Uygulamayı Beğendin mi?",
        .rate_content = "Uygulamamızı beğendiysen bir dakikanı ayırıp Play Store’da bize puan ver. Desteğin "
                        "büyümemize yardımcı oluyor!",
        .rate_later = "Daha Sonra",
        .rate_rate = "Puan Ver",

        .record_data_title = "Kayıtlarım",
        .record_data_close = "Kapat",
        .record_delete_title = "Kaydı Sil",
        .record_delete_info = "Bu kaydı silmek istediğine emin misin?",
        .record_delete_yes = "Evet",
        .record_delete_no = "Hayır",
        .record_rename_title = "Kaydı Yeniden Adlandır",
        .record_rename_info = "Kayıt için yeni bir ad gir.",
        .record_rename_text_input = "Kayıt Adı",
        .record_rename_cancel = "İptal",
        .record_rename_rename = "Yeniden Adlandır",
        .record_play_failed = "Bu kayıt okunamadı.",

        .menu_back = "Geri",
        .menu_open_drum = "Set Yükle",
        .menu_open_online_drum = "Çevrimiçi Setler",
        .menu_audio_mixer = "Ses Mikseri",
        .menu_customize = "Seti Özelleştir",
        .menu_recording_data = "Kayıtlarım",
        .menu_online_recording_data = "Çevrimiçi Kayıtlar",
        .menu_settings = "Ayarlar",
        .menu_rate = "Bize Puan Ver",
        .menu_exit = "Çıkış",
        .menu_search = "Ara",

        .settings_title = "Ayarlar",
        .settings_stick_effect = "Baget Efekti",
        .settings_touch_effect = "Dokunma Efekti",
        .settings_language = "Dil",
        .settings_show_tutorial = "Eğitimi Göster",
        .settings_credit = "Emeği Geçenler",
        .settings_close = "Kapat",

        .record_stop_save = "Kaydet",
        .record_stop_save_load = "Kaydet ve Dinle",
        .record_stop_dont_save = "Kaydetme",
        .storage_kits_not_saved = "Davul setlerin ve ayarların kaydedilemedi.",
        .storage_recordings_not_saved = "Kayıtların kaydedilemedi.",
        .storage_sync_not_saved = "Çevrimiçi eşitleme kaydın kaydedilemedi.",
        .storage_kits_not_opened = "Davul setlerin ve ayarların açılamadı.",
        .storage_recordings_not_opened = "Kayıtların açılamadı.",
        .storage_sync_not_opened = "Çevrimiçi eşitleme kaydın açılamadı.",
        .storage_reason_no_write = "Veri klasörüne yazılmasına izin verilmiyor.",
        .storage_reason_no_read = "Dosyanın okunmasına izin verilmiyor.",
        .storage_reason_disk_full = "Disk dolu.",
        .storage_reason_disk_error = "Disk bir hata bildirdi.",
        .storage_left_as_is = "Dosya olduğu gibi bırakılır ve üzerine hiçbir şey kaydedilmez.",
        .record_capture_save_failed = "Ses kaydedilemedi. Yeniden kaydetmek için dokunun.",
        .another_copy_running =
            "Pulsara zaten çalışıyor. Setlerinizi ve kayıtlarınızı aynı anda yalnızca bir kopya "
            "kullanabilir: onun penceresine geçin ya da kapatıp Pulsara'yı yeniden başlatın.",
        .record_capture_exit_title = "Çıkıp sesi kaybetmek mi?",
        .record_capture_exit_info = "Disk dolu, bu yüzden kaydettiğiniz sesin bir kısmı yalnızca bellekte. "
                                    "Şimdi çıkarsanız kaybolur.",
        .record_capture_exit_yes = "Çıkış",
        .record_capture_exit_no = "Kal",
    };
    // Text from here should be shown in the case it has, or converted with Turkish rules. Turkish
    // pairs i with İ and ı with I, so a general uppercase routine turns "Dil" into "DIL" where
    // Turkish needs "DİL". These letters also lie outside ASCII: in UTF-8 "İptal" has 5 letters
    // but 6 bytes, and a font without İ, ı, ş or ğ can't draw many of the labels. As “Diğer” in
    // tutorial_04_content_03 names the label in tutorial_03_other_title, those two have to stay
    // the same.
    return words;
}
