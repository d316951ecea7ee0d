/*
 * Serves users, presets and recordings out of an SQLite database as JSON over HTTP. Answer holds
 * the mutex for the whole request and runs it inside one transaction, in which Get or Post picks a
 * handler by path. The handlers read their input through the small checking functions, run SQL and
 * give the resulting rows back as JSON. Input that fails a check throws BadRequest, which ends the
 * request with 400; a path without a handler gives an empty optional and so 404. The constructor
 * makes the tables, so the handlers can count on them.
 */
#include "webservice/WebService.h"

#include <QUrl>

#include <array>

namespace {

using Value = Database::Value;

// Derives from runtime_error, so Answer has to catch it before std::exception, or a bad request
// would be reported as 500.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An id is never given twice, since devices keep the ids of what they have downloaded.
constexpr std::array schema{
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, display_name TEXT NOT NULL)",
    R"(CREATE TABLE IF NOT EXISTS presets (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT NOT NULL, key TEXT NOT NULL,
        name TEXT NOT NULL, folded_name TEXT NOT NULL, preset TEXT NOT NULL,
        total_download INTEGER NOT NULL DEFAULT 0, UNIQUE (user, key)))",
    R"(CREATE TABLE IF NOT EXISTS recordings (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT NOT NULL, key TEXT NOT NULL,
        name TEXT NOT NULL, folded_name TEXT NOT NULL, length TEXT NOT NULL, preset TEXT NOT NULL,
        pos_x TEXT NOT NULL, pos_y TEXT NOT NULL, click_time TEXT NOT NULL,
        star_value INTEGER NOT NULL DEFAULT 0, is_premium INTEGER NOT NULL DEFAULT 0,
        total_download INTEGER NOT NULL DEFAULT 0, UNIQUE (user, key)))",
};

// instr takes the search text literally, so % and _ are ordinary characters, and an empty search
// matches every name. The id breaks ties between equal counts; without it a row could turn up on
// two pages or on none.
constexpr const char* presetPage = R"(
    SELECT presets.id AS id, display_name AS user_display_name, name AS preset_name, preset, total_download
    FROM presets JOIN users ON users.id = user WHERE instr(folded_name, ?) > 0
    ORDER BY total_download DESC, presets.id LIMIT ? OFFSET ?)";

// A cast reads the whole seconds before a decimal point and before a decimal comma alike.
constexpr const char* recordingPage = R"(
    SELECT recordings.id AS id, display_name AS user_display_name, name AS recording_name,
        CAST(length AS INTEGER) AS recording_length, star_value, total_download, is_premium
    FROM recordings JOIN users ON users.id = user WHERE instr(folded_name, ?) > 0
    ORDER BY total_download DESC, recordings.id LIMIT ? OFFSET ?)";

constexpr const char* oneMore =
    "UPDATE presets SET total_download = total_download + 1 WHERE id = ? RETURNING total_download";

// Each statement returns the new count as a row, so no row means an unknown id. Taking one from 0
// gives max(-1, 0), which is 0.
const std::map<QByteArray, const char*> presetCounts{
    {"/preset_download", oneMore},
    {"/preset_update/add", oneMore},
    {"/preset_update/min",
     "UPDATE presets SET total_download = max(total_download - 1, 0) WHERE id = ? RETURNING total_download"},
    {"/preset_update/remove", "UPDATE presets SET total_download = 0 WHERE id = ? RETURNING total_download"},
};

Value Parse(const std::string& text, const std::string& what) {
    // The parser needs no stack, but copying what it made does.
    const auto shallow = [&what](int depth, Value::parse_event_t, const Value&) {
        // The outermost value has depth 0, so nine nested empty lists pass and a tenth, at depth
        // 9, is refused.
        if (depth > 8)
            throw BadRequest(what + " is nested too deeply");
        return true;
    };
    // With false, malformed text gives a discarded value instead of the parser's own exception; a
    // BadRequest from the callback still gets out.
    Value value = Value::parse(text, shallow, false);
    if (value.is_discarded())
        throw BadRequest(what + " is not JSON");
    return value;
}

// The result refers into the record, which must outlive it. A record that is a list or a number
// contains no key, so it is refused here as well.
const Value& Field(const Value& record, const std::string& key) {
    if (!record.contains(key))
        throw BadRequest(key + " is missing");
    return record[key];
}

// Null counts as empty text, whereas a key that is left out is refused by Field.
std::string AsText(const Value& value, const std::string& what) {
    if (!value.is_string() && !value.is_null())
        throw BadRequest(what + " is not a text");
    return value.is_null() ? std::string() : value.get<std::string>();
}

std::string Text(const Value& record, const std::string& key) {
    return AsText(Field(record, key), key);
}

// 5 passes, but 5.0 and "5" are refused.
const Value& Integer(const Value& record, const std::string& key) {
    const Value& value = Field(record, key);
    if (!value.is_number_integer())
        throw BadRequest(key + " is not an integer");
    return value;
}

/// The lists of an upload travel as JSON texts within its JSON.
Value List(const Value& record, const std::string& key) {
    // An empty list has to arrive as the text "[]", since null becomes empty text, which is not
    // JSON. The depth limit starts afresh for this inner text.
    Value list = Parse(Text(record, key), key);
    if (!list.is_array())
        throw BadRequest(key + " is not a list");
    return list;
}

/// SQLite knows the case of ASCII letters only.
std::string Folded(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded().toStdString();
}

/// SQLite has no booleans.
Value WithFlags(Value rows) {
    // Meant for rows that select is_premium; on others the brackets would add the key.
    for (Value& row : rows)
        row["is_premium"] = row["is_premium"] != 0;
    return rows;
}

// Splitting comes before decoding, so an encoded slash stays within its segment:
// /preset/ann/2/a%2Fb gives preset, ann, 2 and a/b. Even an empty target gives one empty segment,
// which Get relies on.
QStringList Segments(const QByteArray& target) {
    QStringList segments;
    for (const QByteArray& segment : target.mid(1).split('/'))
        segments.append(QUrl::fromPercentEncoding(segment));
    return segments;
}

// Invalid UTF-8 is replaced rather than thrown on, because Answer also replies from its catch
// blocks, where a new exception would escape.
HttpAnswer Reply(int status, const Value& body) {
    return {status, QByteArray::fromStdString(body.dump(-1, ' ', false, Value::error_handler_t::replace))};
}

} // namespace

// isNew has to be read before the body runs, as sqlite_master lists the tables afterwards.
WebService::WebService(Database& database)
    : database(database), isNew(database.Run("SELECT name FROM sqlite_master").empty()) {
    // A table that exists is left as it is, so an edit to the schema does not reach older
    // databases.
    for (const char* table : schema)
        database.Run(table);
}

HttpAnswer WebService::Answer(const HttpRequest& request) {
    const std::lock_guard lock(mutex);
    try {
        std::optional<Value> answer;
        // Handlers write before all of their input is checked, so an exception must pass through
        // Transaction for a 400 to change nothing.
        database.Transaction([&] {
            answer =
                request.method == "POST" ? Post(request.target, request.body) : Get(Segments(request.target));
        });
        return answer ? Reply(200, *answer) : Reply(404, {{"error", "no such endpoint"}});
    } catch (const BadRequest& error) {
        return Reply(400, {{"error", error.what()}});
    } catch (const std::exception& error) {
        return Reply(500, {{"error", error.what()}});
    }
}

std::optional<Value> WebService::Get(const QStringList& segments) {
    const QString& endpoint = segments.first();
    if (endpoint == "preset")
        return Page(presetPage, segments);
    if (endpoint == "recording")
        return WithFlags(Page(recordingPage, segments));
    if (endpoint != "affiliate")
        return std::nullopt;
    // There are no products to list, and so no clicks to count.
    if (segments.size() == 3)
        return Value::array();
    if (segments.size() == 4 && segments[1] == "click")
        return Value::object();
    throw BadRequest("expected /affiliate/<user>/<language> or /affiliate/click/<user>/<product>");
}

std::optional<Value> WebService::Post(const QByteArray& path, const QByteArray& body) {
    // Called only once a path has matched, so an unknown path gives 404 whatever the body holds.
    const auto record = [&body] { return Parse(body.toStdString(), "the body"); };
    if (path == "/user/v2")
        return UpsertUser(record());
    if (path == "/recording_download")
        return DownloadRecording(record());
    if (presetCounts.contains(path))
        return CountPreset(presetCounts.at(path), record());
    return std::nullopt;
}

Value WebService::Page(const char* query, const QStringList& segments) {
    if (segments.size() != 3 && segments.size() != 4)
        throw BadRequest("expected /<user>/<page> and at most a search after it");
    // toInt gives 0 for text that is no number or does not fit, which the check below refuses. The
    // wider type keeps the offset of a huge page from overflowing; page 3 skips 100 rows.
    const qint64 page = segments[2].toInt();
    if (page < 1)
        throw BadRequest("the page is not a number from 1");
    return database.Run(query,
                        {Folded(segments.value(3).trimmed().toStdString()), pageSize, (page - 1) * pageSize});
}

Value WebService::UpsertUser(const Value& user) {
    const std::string userId = Text(user, "gpgs_id");
    if (userId.empty())
        throw BadRequest("gpgs_id is empty");
    // Every query that lists or downloads joins users, so uploads show up only because this row
    // exists.
    database.Run("REPLACE INTO users VALUES (?, ?)", {userId, Text(user, "gpgs_display_name")});
    UpsertPresets(userId, user);
    UpsertRecordings(userId, user);
    return Value::object();
}

void WebService::UpsertPresets(const std::string& userId, const Value& user) {
    for (const Value& preset : List(user, "presets")) {
        const std::string name = Text(preset, "name");
        // On a conflict the row keeps its id and total_download, which REPLACE would lose.
        database.Run(R"(INSERT INTO presets (user, key, name, folded_name, preset) VALUES (?1, ?2, ?3, ?4, ?5)
                        ON CONFLICT (user, key) DO UPDATE SET name = ?3, folded_name = ?4, preset = ?5)",
                     {userId, Text(preset, "key"), name, Folded(name), Text(preset, "preset")});
    }
    // Deletions come after the uploads, so a key in both lists ends up deleted.
    for (const Value& key : List(user, "delete_presets"))
        database.Run("DELETE FROM presets WHERE user = ? AND key = ?",
                     {userId, AsText(key, "a deleted key")});
}

void WebService::UpsertRecordings(const std::string& userId, const Value& user) {
    for (const Value& recording : List(user, "recording")) {
        const std::string name = Text(recording, "name");
        // A recording comes again when the answer to its upload was lost; only its name can differ.
        database.Run(R"(INSERT INTO recordings
                            (user, key, name, folded_name, length, preset, pos_x, pos_y, click_time)
                        VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
                        ON CONFLICT (user, key) DO UPDATE SET name = ?3, folded_name = ?4)",
                     {userId, Text(recording, "id"), name, Folded(name), Text(recording, "time"),
                      Text(recording, "preset"), Text(recording, "touchWorldX"),
                      Text(recording, "touchWorldY"), Text(recording, "touchTime")});
    }
    for (const Value& id : List(user, "delete_recording"))
        database.Run("DELETE FROM recordings WHERE user = ? AND key = ?",
                     {userId, AsText(id, "a deleted id")});
    // Renames come last: they also reach recordings uploaded by this request, and pass over
    // deleted or unknown ones without an error.
    for (const Value& rename : List(user, "rename_recording")) {
        const std::string name = Text(rename, "name");
        database.Run("UPDATE recordings SET name = ?, folded_name = ? WHERE user = ? AND key = ?",
                     {name, Folded(name), userId, Text(rename, "id")});
    }
}

Value WebService::DownloadRecording(const Value& request) {
    const Value& id = Integer(request, "recording_id");
    // An unknown id changes no row here and is caught by the empty result below.
    database.Run("UPDATE recordings SET total_download = total_download + 1 WHERE id = ?", {id});
    const Value rows = database.Run(R"(
        SELECT recordings.id AS online_id, display_name AS user_name, name AS recording_name,
            length AS recording_length, is_premium, preset, pos_x, pos_y, click_time
        FROM recordings JOIN users ON users.id = user WHERE recordings.id = ?)",
                                    {id});
    if (rows.empty())
        throw BadRequest("no recording has that id");
    // The answer is a list of one row, unlike that of CountPreset, which is the bare object.
    return WithFlags(rows);
}

Value WebService::CountPreset(const char* update, const Value& request) {
    const Value rows = database.Run(update, {Integer(request, "preset_id")});
    if (rows.empty())
        throw BadRequest("no preset has that id");
    return rows.front();
}
