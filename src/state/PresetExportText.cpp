// The export text of a preset: its fields joined by '|', then "[KITS]", then its pieces joined by '~',
// each again as fields joined by '|'; the whole is packed. Fields stand in the order of `Members`.

#include "platform/core/Log.h"
#include "platform/storage/Decimals.h"
#include "platform/storage/FormatError.h"
#include "platform/storage/PackedText.h"
#include "platform/storage/Utf8.h"
#include "state/PresetV2.h"
#include "state/StaticData.h"

#include <QStringList>

namespace {

constexpr QChar FIELD_DELIM = u'|';
constexpr QChar KIT_DELIM = u'~';
// Base64 uses none of '|', '~' and '[', so an encoded text can hold neither a separator nor this
// marker.
constexpr QStringView KITS_MARKER = u"[KITS]";

/// The key and the dates hold no separator. Every other text may, and so travels as Base64.
bool StandsRaw(std::string_view member) {
    return member == "key" || member.ends_with("Date");
}

// Members calls the overload that fits each field's type. FieldReader takes the fields in the same
// order, so moving, adding or removing a member there changes the format of texts already
// exported.
struct FieldWriter {
    QStringList fields;

    void operator()(const char* member, const QString& text) {
        fields << (StandsRaw(member) ? text : QString::fromLatin1(Utf8::Encode(text).toBase64()));
    }
    void operator()(const char*, bool flag) { fields << (flag ? "1" : "0"); }
    void operator()(const char*, int number) { fields << QString::number(number); }
    void operator()(const char*, float number) {
        // Rounding comes first because widening shows the float's error: 0.1f would otherwise be
        // written as 0.100000001490116. Minus zero equals 0 in the test below, and so is written
        // without its sign.
        const double rounded = Decimals::Round(number, 3);
        fields << (rounded == 0 ? "0" : QString::number(rounded, 'G', 15));
    }
    // The kits add no field here; PresetV2::ExportToString appends them after the marker.
    void operator()(const char*, const std::optional<PresetKitList>&) {}
};

class FieldReader {
public:
    explicit FieldReader(QStringView text) : rest(text) {}

    void operator()(const char* member, QString& text) {
        const QStringView field = Next();
        text = StandsRaw(member) ? field.toString() : Utf8::Decode(PackedText::FromBase64(field));
    }
    // Any text but "1" reads as false, without an error.
    void operator()(const char*, bool& flag) { flag = Next() == u"1"; }
    void operator()(const char*, int& number) {
        // Some cultures write a true minus sign.
        bool valid = false;
        number = Next().toString().replace(u'\u2212', u'-').toInt(&valid);
        if (!valid)
            throw FormatError("A field is not a whole number");
    }
    // Commas are dropped as group separators, so "1,234.5" reads as 1234.5.
    void operator()(const char*, float& number) { number = Decimals::Parse(Next().toString().remove(u',')); }
    // Takes no field, but creates the empty list that PresetV2::Parse later appends to without a
    // check.
    void operator()(const char*, std::optional<PresetKitList>& kits) { kits.emplace(); }

private:
    // With "a|b" the first call returns "a" and keeps "b"; the second finds no separator, returns
    // "b" and sets `ended`; a third throws. `ended` is needed because an empty rest is still a
    // valid last field, as in "a|".
    QStringView Next() {
        if (ended)
            throw FormatError("A field is missing");
        const qsizetype end = rest.indexOf(FIELD_DELIM);
        ended = end < 0;
        return ended ? rest : std::exchange(rest, rest.sliced(end + 1)).first(end);
    }

    QStringView rest;
    bool ended = false;
};

template <typename Record>
QString WriteFields(const Record& record) {
    FieldWriter writer;
    Record::Members(record, writer);
    return writer.fields.join(FIELD_DELIM);
}

// Gives callers one exception type for a malformed field, with the FormatError nested inside as
// the cause. The loop in PresetV2::Parse relies on this to skip a broken piece.
template <typename Record>
Record ReadFields(QStringView text, const char* failure) {
    try {
        Record record;
        Record::Members(record, FieldReader(text));
        return record;
    } catch (const FormatError&) {
        std::throw_with_nested(std::invalid_argument(failure));
    }
}

} // namespace

QString PresetKitV2::ExportToString() const {
    return WriteFields(*this);
}

PresetKitV2 PresetKitV2::Parse(const QString& exportedData) {
    if (exportedData.isEmpty())
        throw std::invalid_argument("Exported kit data cannot be null or empty.");
    return ReadFields<PresetKitV2>(exportedData, "Failed to parse preset kit data. Check format and order.");
}

QString PresetV2::ExportToString() const {
    QStringList pieces;
    for (const PresetKitPtr& kit : Kits())
        pieces << kit->ExportToString();
    // Without pieces the text ends at the marker, which Parse accepts as an empty kit list.
    return StaticData::CompressString(WriteFields(*this).append(KITS_MARKER).append(pieces.join(KIT_DELIM)));
}

PresetV2 PresetV2::Parse(const QString& exportedData, QStringList* skipped) {
    if (exportedData.isEmpty())
        throw std::invalid_argument("Exported data string cannot be null or empty.");
    const QString text = StaticData::DecompressString(exportedData, mostForeignBytes);
    if (text.count(KITS_MARKER) != 1)
        throw std::invalid_argument("Invalid data format: KITS_MARKER not found or is duplicated.");
    const qsizetype marker = text.indexOf(KITS_MARKER);
    const QStringView pieces = QStringView(text).sliced(marker + KITS_MARKER.size());
    // There is one separator fewer than there are pieces, so a count equal to the limit already
    // means one piece too many. It is checked before any piece is parsed.
    if (pieces.count(KIT_DELIM) >= mostForeignKits)
        throw std::invalid_argument("Invalid data format: too many kits.");

    // Unlike a broken piece, a broken main field is not skipped: the exception goes to the caller.
    auto preset = ReadFields<PresetV2>(QStringView(text).first(marker),
                                       "Failed to parse preset main data. Check format and order.");
    // Splitting an empty text would give one empty piece, which would then be reported as
    // corrupted.
    if (pieces.isEmpty())
        return preset;
    for (const QStringView piece : pieces.split(KIT_DELIM)) {
        try {
            preset.presetKits->push_back(std::make_shared<PresetKitV2>(PresetKitV2::Parse(piece.toString())));
        } catch (const std::invalid_argument& error) {
            // Holds only the outer message; the nested cause is not written out.
            const QString line = QStringLiteral("Skipping corrupted kit data. Error: ") + error.what();
            if (skipped)
                skipped->append(line);
            else
                Log::Error(line);
        }
    }
    return preset;
}
