#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

/// One piece of a preset.
struct PresetKitV2 {
    /// Far longer than any piece id of the catalogue. A stranger's piece with a longer one is left out.
    static constexpr qsizetype mostIdCharacters = 100;

    /// The piece id, as "rock:snare".
    QString name;
    float volume = 0;
    float pitch = 0;
    float pan = 0;
    /// World units from the centre of the screen.
    float posX = 0;
    float posY = 0;
    float scale = 0;
    /// Degrees counter-clockwise.
    float rotate = 0;
    /// A higher piece is drawn above a lower one and wins the touches that hit both.
    int order = 0;
    /// The alternate and the mute area: 0 is none, 1 to 8 stand at (n - 1) x 45 degrees around the piece.
    int alt = 0;
    int mute = 0;

    PresetKitV2() = default;
    PresetKitV2(QString name, float volume, float pitch, float pan, float posX, float posY, float scale,
                float rotate, int order, int alt, int mute);

    /// Reads what ExportToString wrote. Throws std::invalid_argument.
    static PresetKitV2 Parse(const QString& exportedData);
    QString ExportToString() const;
    /// For debugging.
    QString ToString() const;

    bool operator==(const PresetKitV2&) const = default;
    bool IsOnList(const std::vector<std::shared_ptr<const PresetKitV2>>& list) const;

    static constexpr const char* className = "PresetKitV2";
    static void Members(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("volume", self.volume);
        visit("pitch", self.pitch);
        visit("pan", self.pan);
        visit("posX", self.posX);
        visit("posY", self.posY);
        visit("scale", self.scale);
        visit("rotate", self.rotate);
        visit("order", self.order);
        visit("alt", self.alt);
        visit("mute", self.mute);
    }
};

/// Copies of a preset share their pieces, so a piece never changes: an edit replaces the whole list.
using PresetKitPtr = std::shared_ptr<const PresetKitV2>;
using PresetKitList = std::vector<PresetKitPtr>;

struct PresetV2;
using PresetPtr = std::shared_ptr<PresetV2>;
using PresetList = std::vector<PresetPtr>;

/// One arrangement of pieces on the drum surface. Dates are time texts (StaticData.h).
///
/// `group`, `online`, `favorite`, `volume`, `genre`, `original_user_id`, `original_preset` and `comment`
/// mean nothing to the app, but the files and the export text carry them.
struct PresetV2 {
    /// The most pieces that a stranger's preset may bring. Far more than a surface holds, but a few
    /// packed bytes could otherwise unpack to millions.
    static constexpr int mostForeignKits = 1000;
    /// The same for the length of its unpacked text.
    static constexpr qsizetype mostForeignBytes = 500'000;

    QString name;
    /// "yyyyMMddHHmmss" of the creation, or "o" and the id of an online preset.
    QString key;
    QString group = "";
    /// A deleted preset stays in the library, so that the sync can report the deletion.
    bool is_active = true;
    bool online = true;
    bool favorite = false;
    /// How often it was loaded; on an online page, how often it was downloaded.
    int counter = 0;
    float volume = 1;
    QString genre = "";
    QString original_preset_id = "";
    QString original_preset_name = "";
    QString original_user_id = "";
    QString original_user_name = "";
    QString original_preset = "";
    QString comment = "";
    QString createdDate;
    /// The preset that was opened last is the current one.
    QString openedDate;
    QString modifiedDate;
    /// None in a deleted preset.
    std::optional<PresetKitList> presetKits;

    PresetV2() = default;
    /// A new preset, made now.
    PresetV2(QString name, PresetKitList kits);
    /// A preset that was made at `date`.
    PresetV2(QString name, PresetKitList kits, const QString& date);
    /// "Save as": a copy with a new name, key and dates. It keeps the opened date unless `open`.
    PresetV2(const PresetV2& source, QString newName, bool open);

    /// Reads what ExportToString wrote, leaving out damaged pieces with a line in `skipped`, or in the
    /// console when there is none. Throws std::invalid_argument, or FormatError when the text cannot be
    /// unpacked.
    static PresetV2 Parse(const QString& exportedData, QStringList* skipped = nullptr);
    /// The packed text in which a recording's preset travels. Numbers keep three decimals.
    QString ExportToString() const;
    /// For debugging.
    QString ToString() const;

    /// Field by field. The pieces are the same only when they are shared, as they are between copies.
    bool operator==(const PresetV2&) const = default;

    /// The pieces; an empty list for a deleted preset.
    const PresetKitList& Kits() const;
    /// Whether a listed preset of this name holds all pieces of this one; false if this one has none.
    bool IsPresetOnList(const PresetList& list) const;

    static constexpr const char* className = "PresetV2";
    static void Members(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("key", self.key);
        visit("group", self.group);
        visit("is_active", self.is_active);
        visit("online", self.online);
        visit("favorite", self.favorite);
        visit("counter", self.counter);
        visit("volume", self.volume);
        visit("genre", self.genre);
        visit("original_preset_id", self.original_preset_id);
        visit("original_preset_name", self.original_preset_name);
        visit("original_user_id", self.original_user_id);
        visit("original_user_name", self.original_user_name);
        visit("original_preset", self.original_preset);
        visit("comment", self.comment);
        visit("createdDate", self.createdDate);
        visit("openedDate", self.openedDate);
        visit("modifiedDate", self.modifiedDate);
        visit("presetKits", self.presetKits);
    }
};

/// Orders presets with the most recently opened first; serves std::stable_sort as it is.
struct IComparerPresetDesc {
    /// -1 when `x` was opened later than `y`, 1 when earlier, 0 within the same second.
    static int Compare(const PresetV2& x, const PresetV2& y);
    bool operator()(const PresetPtr& x, const PresetPtr& y) const { return Compare(*x, *y) < 0; }
};
