#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

/// A line of a tab-separated file whose first line names the columns. Whatever is missing or malformed
/// throws std::runtime_error with the file and the line.
class TableRow {
public:
    static std::vector<TableRow> ReadAll(const QString& path);

    QString Text(const QString& column) const;
    double Number(const QString& column) const;

    /// The value whose name stands in the column.
    template <typename T>
    T Choice(const QString& column, std::initializer_list<std::pair<const char*, T>> choices) const {
        for (const auto& [name, value] : choices) {
            if (Text(column) == name)
                return value;
        }
        Fail("unknown " + column + ' ' + Text(column));
    }

    [[noreturn]] void Fail(const QString& reason) const;

private:
    QString place;
    QHash<QString, QString> cells;
};
