/*
 * Holds the Hindi interface text in one constant table, written in Devanagari with Latin letters
 * for names such as Play Store and ordinary 0 to 9 digits for numbers. The table sits inside the
 * accessor as a local static, so any set-up it needs at run time waits for the first call. Callers
 * share that one object by reference and read texts by member. The member names are the link to
 * the tables for other languages: the key stays the same while the wording differs.
 */
#include "shell/language/words/Words.h"

// There is no notion of a current language here: choosing between this accessor and its siblings
// WordFr, WordId and WordIt is up to the caller. All four take no argument and return const
// MlWord&, so they can stand in for one another in a switch or behind one function pointer type.
// After a language change the caller has to fetch a reference again from the other accessor,
// because one already held keeps referring to the Hindi table and nothing here redirects it.
const MlWord& WordHi() {
    // Each Devanagari code point takes three bytes in UTF-8, so byte length says little about
    // width on screen: हाँ is three code points and nine bytes. Vowel signs and nasal marks are
    // code points of their own that attach to the letter before them, so a text must not be cut at
    // an arbitrary byte or code point. In किट the sign ि is stored after क but drawn in front of
    // it, so display needs text shaping and a Devanagari font, not one glyph per code point in
    // stored order.
    static const MlWord words{
        .tutorial_next = "आगे",
        .tutorial_prev = "पीछे",
        .tutorial_skip = "छोड़ें",
        .tutorial_show_on_start = "शुरू होने पर दिखाएँ",
        .tutorial_01_title = "शुरुआत करें",
        .tutorial_01_info = "आवाज़ सुनने के लिए किसी ड्रम पर टैप करें।\n\n"
                            "हर वाद्य में अलग-अलग ज़ोन हैं, जिनकी अपनी आवाज़ होती है। जैसे, हाई-हैट में ओपन और क्लोज़्ड ज़ोन "
                            "हैं, जबकि सिंबल और स्नेयर में मेन, बेल और एज ज़ोन हैं।\n\n"
                            "सिंबल को चोक करने के लिए, उसके बजते समय म्यूट बटन पर टैप करें।",
        .tutorial_02_title = "अपनी किट कस्टमाइज़ करें [1/3]",
        .tutorial_02_info = "हर ड्रम की जगह, आकार और घुमाव बदलकर आप अपनी ड्रम किट को मनचाहा बना सकते हैं।\n\n"
                            "अपने लेआउट आप कभी भी सेव और लोड कर सकते हैं।",
        .tutorial_03_title = "अपनी किट कस्टमाइज़ करें [2/3]",
        .tutorial_03_position_title = "जगह",
        .tutorial_03_position_info = "ड्रम को खिसकाने के लिए उसे एक उंगली से खींचें।",
        .tutorial_03_size_title = "आकार",
        .tutorial_03_size_info =
            "दो उंगलियों से ड्रम का आकार बदलें। बड़ा करने के लिए उंगलियाँ फैलाएँ और छोटा करने के लिए पास लाएँ।",
        .tutorial_03_rotation_title = "घुमाव",
        .tutorial_03_rotation_info = "ड्रम को घुमाने के लिए दो उंगलियाँ घुमाएँ।",
        .tutorial_03_other_title = "अन्य",
        .tutorial_04_title = "अपनी किट कस्टमाइज़ करें [3/3]",
        .tutorial_04_info = "- ड्रम जोड़ना, रीसेट करना और हटाना -",
        .tutorial_04_content_01 = "बदलाव करने के लिए ऊपर बाएँ कोने में सेटिंग आइकन पर टैप करें।",
        .tutorial_04_content_01_a = "फिर 'किट कस्टमाइज़ करें' चुनें।",
        .tutorial_04_content_02 = "'ड्रम जोड़ें' बटन पर टैप करें।",
        .tutorial_04_content_03 = "सभी तरह के ड्रम देखने के लिए 'अन्य' बटन पर टैप करें।",
        .tutorial_04_content_04 = "अपनी पसंद का ड्रम सेट चुनें।",
        .tutorial_04_content_05 = "नया ड्रम जोड़ने के लिए उसे मेन्यू से खींचकर बजाने की जगह पर लाएँ।",
        .tutorial_04_content_06 = "फिर नए ड्रम की जगह, आकार और घुमाव मनचाहे ढंग से बदलें।",
        .tutorial_04_content_07 = "चुने हुए ड्रम का आकार और घुमाव रीसेट करने के लिए रीसेट बटन पर टैप करें।",
        .tutorial_04_content_08 = "चुने हुए ड्रम को किट से हटाने के लिए डिलीट बटन पर टैप करें।",
        .tutorial_05_title = "ऑडियो मिक्सर",
        .tutorial_05_info = "ऑडियो मिक्सर से अपनी साउंड निखारें। हर ड्रम की सेटिंग आज़माकर देखें।\n\n"
                            "• पिच: आवाज़ का सुर ऊँचा या नीचा करता है।\n\n"
                            "• पैन: बाएँ और दाएँ स्पीकर के बीच आवाज़ का संतुलन बदलता है।\n\n"
                            "• वॉल्यूम: आवाज़ तेज़ या धीमी करता है।",

        .edit_new_set = "नई किट",
        .edit_load_set = "किट लोड करें",
        .edit_duplicate_set = "किट कॉपी करें",
        .edit_info = "• ड्रम जोड़ने के लिए खींचकर छोड़ें\n• दो उंगलियों से घुमाएँ और आकार बदलें",
        .edit_kit_full = "यह किट भरी हुई है: इसमें 100 ड्रम हैं। नया जोड़ने के लिए एक हटाएँ।",
        .audio_mixer_title = "ऑडियो मिक्सर",
        .audio_no_output = "कोई ध्वनि आउटपुट नहीं: जब तक कोई नहीं मिलता, कुछ सुनाई नहीं देगा और रिकॉर्ड नहीं होगा।",

        .new_drum_set_title = "नई ड्रम किट",
        .new_drum_set_info = "नई किट का नाम लिखें।",
        .new_drum_set_text_input = "किट का नाम",
        .new_drum_set_cancel = "रद्द करें",
        .new_drum_set_new = "बनाएँ",
        .load_drum_set_title = "ड्रम किट लोड करें",
        .load_drum_set_open = "खोलें",
        .load_drum_set_close = "बंद करें",
        .delete_drum_set_title = "किट हटाएँ",
        .delete_drum_set_info = "क्या आप वाकई यह किट हटाना चाहते हैं?",
        .delete_drum_set_yes = "हाँ",
        .delete_drum_set_no = "नहीं",
        .duplicate_drum_set_title = "किट कॉपी करें",
        .duplicate_drum_set_info = "किट की कॉपी का नया नाम लिखें।",
        .duplicate_drum_set_text_input = "किट का नाम",
        .duplicate_drum_set_cancel = "रद्द करें",
        .duplicate_drum_set_duplicate = "कॉपी करें",

        .delete_drum_kit_title = "ड्रम हटाएँ",
        .delete_drum_kit_info = "क्या आप वाकई यह ड्रम हटाना चाहते हैं?",
        .delete_drum_kit_yes = "हाँ",
        .delete_drum_kit_no = "नहीं",
        .reset_drum_kit_title = "ड्रम रीसेट करें",
        .reset_drum_kit_info = "इस ड्रम का आकार और घुमाव डिफ़ॉल्ट पर रीसेट करें?",
        .reset_drum_kit_yes = "हाँ",
        .reset_drum_kit_no = "नहीं",

        .rate_title = "ऐप पसंद आ रहा है?",
        .rate_content =
            "अगर आपको हमारा ऐप पसंद है, तो थोड़ा समय निकालकर Play Store पर हमें रेटिंग दें। आपका साथ हमें आगे बढ़ाता है!",
        .rate_later = "बाद में",
        .rate_rate = "अभी रेट करें",

        .record_data_title = "मेरी रिकॉर्डिंग",
        .record_data_close = "बंद करें",
        .record_delete_title = "रिकॉर्डिंग हटाएँ",
        .record_delete_info = "क्या आप वाकई यह रिकॉर्डिंग हटाना चाहते हैं?",
        .record_delete_yes = "हाँ",
        .record_delete_no = "नहीं",
        .record_rename_title = "रिकॉर्डिंग का नाम बदलें",
        .record_rename_info = "रिकॉर्डिंग का नया नाम लिखें।",
        .record_rename_text_input = "रिकॉर्डिंग का नाम",
        .record_rename_cancel = "रद्द करें",
        .record_rename_rename = "नाम बदलें",

        .menu_back = "वापस",
        .menu_open_drum = "किट लोड करें",
        .menu_open_online_drum = "ऑनलाइन किट",
        .menu_audio_mixer = "ऑडियो मिक्सर",
        .menu_customize = "किट कस्टमाइज़ करें",
        .menu_recording_data = "मेरी रिकॉर्डिंग",
        .menu_online_recording_data = "ऑनलाइन रिकॉर्डिंग",
        .menu_settings = "सेटिंग",
        .menu_rate = "हमें रेट करें",
        .menu_exit = "बाहर निकलें",
        .menu_search = "खोजें",

        .settings_title = "सेटिंग",
        .settings_stick_effect = "स्टिक इफ़ेक्ट",
        .settings_touch_effect = "टच इफ़ेक्ट",
        .settings_language = "भाषा",
        .settings_show_tutorial = "ट्यूटोरियल देखें",
        .settings_credit = "आभार",
        .settings_close = "बंद करें",

        .record_stop_save = "सेव करें",
        .record_stop_save_load = "सेव करें और सुनें",
        .record_stop_dont_save = "सेव न करें",
        .record_capture_save_failed = "ध्वनि सेव नहीं हो सकी। फिर से सेव करने के लिए टैप करें।",
        .another_copy_running = "Pulsara पहले से चल रहा है। एक समय में केवल एक ही प्रति आपके किट और रिकॉर्डिंग का "
                                "उपयोग कर सकती है: उसकी विंडो पर जाएँ, या उसे बंद करके Pulsara फिर से शुरू करें।",
        .record_capture_exit_title = "बाहर निकलें और ध्वनि खो दें?",
        .record_capture_exit_info = "डिस्क भर गई है, इसलिए रिकॉर्ड हो रही ध्वनि का कुछ हिस्सा केवल मेमोरी में है। अभी "
                                    "बाहर निकलने पर वह खो जाएगा।",
        .record_capture_exit_yes = "बाहर निकलें",
        .record_capture_exit_no = "रुकें",
    };
    // The counters in the titles are plain characters that nothing computes. Tutorial pages 02, 03
    // and 04 form the group about customising, so page 03, the second of them, says [2/3]; adding
    // a page to the group means editing each of these titles in each language. Some texts also
    // quote others: tutorial_04_content_01_a repeats the label in menu_customize, and
    // tutorial_04_content_03 repeats tutorial_03_other_title. Reword such a pair together, or the
    // tutorial will name a label the user cannot find.
    return words;
}
