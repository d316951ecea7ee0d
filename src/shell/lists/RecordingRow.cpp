/*
 * Writes a recording's names and length into the row's labels and passes its button presses on
 * with the current index.
 */
#include "shell/lists/RecordingRow.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace {

constexpr int nameLimit = 30;
constexpr int userNameLimit = 40;

} // namespace

QString RecordingRow::LengthText(double seconds) {
    // The limit comes before the cast, which could not hold a larger value. NaN fails the
    // comparison and gives 0; 187.9 gives 187, shown as "3:07".
    const int whole =
        seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
    return QString::asprintf("%d:%02d", whole / 60, whole % 60);
}

void RecordingRow::Describe(const QString& name, const QString& userName, double seconds) {
    txSongName->SetName(name, nameLimit);
    txUserName->SetName(userName, userNameLimit);
    txSongLength->SetText(LengthText(seconds));
}

void RecordingRow::Raise(const VoidDelegateInteger& event) const {
    Log::Guard([&] { event(Index()); });
}
