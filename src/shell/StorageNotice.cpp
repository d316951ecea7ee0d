/*
 * Turns reports of files that could not be opened or saved into lines of text, and shows them
 * together for a limited time. Reports come by signal, and those from before the notice existed
 * are fetched once at creation. Each report restarts the timer, and Dismiss empties the list.
 */
#include "shell/StorageNotice.h"

#include "shell/language/MultiLanguage.h"
#include "state/StateFiles.h"

void StorageNotice::OnCreate() {
    SetTicking(false);
    StorageReports& reports = StorageReports::Get();
    connect(&reports, &StorageReports::troubled, this, &StorageNotice::Tell);
    // The state loads before the notice is made.
    for (const StorageReports::Report& report : reports.TakeUnheard())
        Tell(report);
}

void StorageNotice::Tell(const StorageReports::Report& report) {
    const MultiLanguage& language = *MultiLanguage::instance;
    const MlWord& words = language.Language();
    // Any other trouble is worded as a failed save.
    const bool opening = report.trouble == StorageReports::Trouble::cannotOpen;
    QString what;
    switch (StateFiles::HoldingOf(report.name)) {
    case StateFiles::Holding::kits:
        what = opening ? words.storage_kits_not_opened : words.storage_kits_not_saved;
        break;
    case StateFiles::Holding::recordings:
        what = opening ? words.storage_recordings_not_opened : words.storage_recordings_not_saved;
        break;
    case StateFiles::Holding::other:
        what = opening ? words.storage_sync_not_opened : words.storage_sync_not_saved;
        break;
    }
    QString why;
    switch (report.reason) {
    case StorageReports::Reason::permission:
        why = opening ? words.storage_reason_no_read : words.storage_reason_no_write;
        break;
    case StorageReports::Reason::diskFull:
        why = words.storage_reason_disk_full;
        break;
    case StorageReports::Reason::other:
        why = words.storage_reason_disk_error;
        break;
    }
    // A failed save of kits on a full disk joins storage_kits_not_saved and
    // storage_reason_disk_full with a space.
    QString line = what + ' ' + why;
    if (opening)
        line += ' ' + words.storage_left_as_is;
    // The text names no file, so two files of the same kind that fail alike share one line.
    if (!lines.contains(line))
        lines.append(line);
    language.SetText(txNotice, lines.join('\n'));
    SetShown(true);
    // The old timer must go first, or it would hide the new line too early.
    StopRoutine(hiding);
    hiding = StartRoutine(HideLater());
}

Routine StorageNotice::HideLater() {
    co_await Seconds(shownSeconds);
    Dismiss();
}

void StorageNotice::Dismiss() {
    StopRoutine(std::exchange(hiding, RoutineId::none));
    // The next report then starts a fresh list instead of repeating lines already dismissed.
    lines.clear();
    SetShown(false);
}
