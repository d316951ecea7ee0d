/*
 * Runs SQL on one SQLite connection and converts between its values and JSON. Run prepares, binds
 * and steps a statement, and Check turns any bad status into an exception. Transaction builds on
 * both.
 */
#include "webservice/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (value.is_null())
        return sqlite3_bind_null(statement, index);
    if (value.is_number_integer())
        return sqlite3_bind_int64(statement, index, value.get<sqlite3_int64>());
    const auto& text = value.get_ref<const std::string&>();
    // SQLite keeps only the pointer, so the text must outlive the statement; Run's `values` do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, index);
    default:
        // The text has to be fetched before its length, since fetching may convert the value.
        // Floats arrive as text too.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, sqlite3_column_bytes(statement, index));
    }
}

} // namespace

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Taken over before the check, because a failed open can still leave a handle to close, and
    // Check reads its message.
    connection.reset(opened);
    Check(status);
}

Database::Value Database::Run(const char* statement, const std::vector<Value>& values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    // SQLite counts parameters from 1.
    int index = 0;
    for (const Value& value : values)
        Check(Bind(prepared, ++index, value));

    // An array from the start, so no rows gives [] and not null.
    Value rows = Value::array();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Value& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row[sqlite3_column_name(prepared, column)] = Column(prepared, column);
    }
    Check(status);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        // Inside the try, so a failed commit is rolled back too.
        Run("COMMIT");
    } catch (...) {
        // Its result is ignored so that the first error is the one that travels on.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    // SQLITE_DONE is how a finished statement ends in Run.
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(std::string("Database error: ") + sqlite3_errmsg(connection.get()));
}
