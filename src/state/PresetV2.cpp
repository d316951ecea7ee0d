/*
 * Builds, copies, compares and prints presets and their pieces. A preset's key is cut from its
 * creation text, so the dated constructors throw when that text is too short. The searches and the
 * printing read the pieces through Kits, which lets them treat a deleted preset as one without
 * pieces.
 */
#include "state/PresetV2.h"

#include "state/StaticData.h"

#include <algorithm>

PresetKitV2::PresetKitV2(QString name, float volume, float pitch, float pan, float posX, float posY,
                         float scale, float rotate, int order, int alt, int mute)
    : name(std::move(name)), volume(volume), pitch(pitch), pan(pan), posX(posX), posY(posY), scale(scale),
      rotate(rotate), order(order), alt(alt), mute(mute) {}

bool PresetKitV2::IsOnList(const PresetKitList& list) const {
    return std::ranges::any_of(list, [this](const PresetKitPtr& kit) { return *kit == *this; });
}

QString PresetKitV2::ToString() const {
    return name +
           QString::asprintf(" at (%g, %g), scale %g, rotation %g, volume %g, pitch %g, pan %g, mute %d",
                             posX, posY, scale, rotate, volume, pitch, pan, mute);
}

PresetV2::PresetV2(QString name, PresetKitList kits)
    : PresetV2(std::move(name), std::move(kits), StaticData::GetTime()) {}

PresetV2::PresetV2(QString name, PresetKitList kits, const QString& date)
    : name(std::move(name)), key(StaticData::ConvertToIntegerFormat(date)), createdDate(date),
      openedDate(date), modifiedDate(date), presetKits(std::move(kits)) {}

// The copy comes first and carries over whatever is not reset below; both presets then share the
// same piece objects.
PresetV2::PresetV2(const PresetV2& source, QString newName, bool open) : PresetV2(source) {
    name = std::move(newName);
    createdDate = modifiedDate = StaticData::GetTime();
    key = StaticData::ConvertToIntegerFormat(createdDate);
    if (open)
        openedDate = createdDate;
}

const PresetKitList& PresetV2::Kits() const {
    static const PresetKitList none;
    return presetKits ? *presetKits : none;
}

bool PresetV2::IsPresetOnList(const PresetList& list) const {
    const auto holdsThis = [this](const PresetPtr& listed) {
        // This works one way: the listed preset may hold more pieces, and one of them can answer
        // for several equal ones here, so {A, A} is found in {A, B}.
        return listed->name == name && std::ranges::all_of(Kits(), [&](const PresetKitPtr& kit) {
                   return kit->IsOnList(listed->Kits());
               });
    };
    // all_of holds for an empty list, so without the first test a preset with no pieces would
    // match by name alone.
    return !Kits().empty() && std::ranges::any_of(list, holdsThis);
}

QString PresetV2::ToString() const {
    QString text =
        QStringLiteral(
            "Preset %1\nkey %2, group %3\nactive %4, favorite %5, volume %6\ncomment %7\nmodified %8")
            .arg(name, key, group, is_active ? "yes" : "no", favorite ? "yes" : "no", QString::number(volume),
                 comment, modifiedDate);
    for (const PresetKitPtr& kit : Kits())
        text += "\n  " + kit->ToString();
    return text;
}

int IComparerPresetDesc::Compare(const PresetV2& x, const PresetV2& y) {
    const qint64 later =
        StaticData::GetUnixTimeSeconds(y.openedDate) - StaticData::GetUnixTimeSeconds(x.openedDate);
    // Clamped before narrowing, since stored dates can lie further apart than an int counts. If x
    // was opened 10 seconds after y, `later` is -10 and the result -1.
    return static_cast<int>(std::clamp<qint64>(later, -1, 1));
}
