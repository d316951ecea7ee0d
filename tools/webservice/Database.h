#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

/// An SQLite database whose values and rows are JSON. Errors throw std::runtime_error.
class Database {
public:
    using Value = nlohmann::ordered_json;

    /// ":memory:" makes one without a file.
    explicit Database(const std::string& path);

    /// Runs one statement with `values` (integers, texts, nulls) bound to its parameters. Returns an
    /// array with an object for each row, keyed by the column names.
    Value Run(const char* statement, const std::vector<Value>& values = {});

    /// Keeps what `work` changes only when it throws nothing.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
