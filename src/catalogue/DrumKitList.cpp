#include "catalogue/DrumKitList.h"

#include <algorithm>

namespace {

template <typename Entry>
int IndexOfId(const std::vector<Entry>& entries, const QString& id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&id](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

int DrumKitList::GetDrumSetIndex(const QString& xDrumSetId) {
    return IndexOfId(drumSetData, xDrumSetId);
}

int DrumKitList::GetDrumKitIndex(int xDrumSetIndex, const QString& xDrumKitId) {
    return IndexOfId(drumSetData.at(xDrumSetIndex).drums, xDrumKitId);
}
