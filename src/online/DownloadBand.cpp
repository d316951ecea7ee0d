/*
 * Turns a count into a short label by testing it against a table of floors.
 */
#include "online/DownloadBand.h"

#include "platform/device/Culture.h"

QString DownloadBand(int downloads) {
    constexpr std::pair<int, const char*> bands[] = {
        {1'000'000, "1M+"}, {500'000, "500K+"}, {100'000, "100K+"}, {50'000, "50K+"}, {10'000, "10K+"},
    };
    // The floors must stay in descending order: 60,000 exceeds both 50,000 and 10,000, and the
    // first match gives "50K+".
    for (const auto& [floor, text] : bands) {
        if (downloads > floor)
            return text;
    }
    return Culture::Grouped(std::max(downloads, 0));
}
