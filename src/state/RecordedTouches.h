#pragma once

#include <QString>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

// What the record files of both generations have in common.

/// A recording apart from its preset.
struct RecordedTouches {
    QString name;
    /// The seconds clock when it was made or downloaded; the sync knows it by this.
    int id = 0;
    /// Its length in seconds.
    float time = 0;
    /// Entry i of each list tells of touch i. Those of a downloaded recording may differ in length.
    std::vector<float> touchWorldX;
    std::vector<float> touchWorldY;
    std::vector<float> touchTime;

    /// No touches yet, with the name and the id of this moment.
    static RecordedTouches BegunNow();

    void AddTouch(float worldX, float worldY, float seconds);
    /// The touches that all three lists tell of.
    int TouchCount() const;
    void SetTime(float seconds) { time = seconds; }

    static void Members(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("id", self.id);
        visit("time", self.time);
        visit("touchWorldX", self.touchWorldX);
        visit("touchWorldY", self.touchWorldY);
        visit("touchTime", self.touchTime);
    }
};

/// The root of a record file. Screens name a recording by its index; a wrong one throws
/// std::out_of_range. Nothing here saves.
///
/// A stored recording is never changed in place, so that a save on the pool thread can read a copy of
/// the list while the main thread goes on.
template <typename Recording>
struct RecordingLibrary {
    std::vector<std::shared_ptr<Recording>> drumRecordData;

    /// Appends the recording itself. When its `id` is taken it gets the next free one.
    void AddDrumRecordData(std::shared_ptr<Recording> recording) {
        int id = recording->id;
        while (std::ranges::find(drumRecordData, id, &Recording::id) != drumRecordData.end())
            ++id;
        recording->id = id;
        drumRecordData.push_back(std::move(recording));
    }
    void DeleteDrumRecordData(int index) { drumRecordData.erase(At(index)); }
    void RenameDrumRecordData(int index, const QString& newName) {
        const auto stored = At(index);
        auto renamed = std::make_shared<Recording>(**stored);
        renamed->name = newName;
        *stored = std::move(renamed);
    }

    static void Members(auto& self, auto&& visit) { visit("drumRecordData", self.drumRecordData); }

private:
    auto At(int index) {
        if (index < 0 || index >= std::ssize(drumRecordData))
            throw std::out_of_range("There is no recording " + std::to_string(index));
        return drumRecordData.begin() + index;
    }
};
