/*
 * Turns tab-separated text into rows that remember their file and line, so that a lookup that
 * fails much later can still name the place.
 */
#include "common/Table.h"

#include "common/Tool.h"

#include <QFile>
#include <QStringList>

std::vector<TableRow> TableRow::ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Tool::Fail("Cannot read " + path + ": " + file.errorString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Splitting gives at least one string, so even an empty file has a first line, and yields no
    // rows.
    const QStringList columns = lines.first().split('\t');

    std::vector<TableRow> rows;
    for (qsizetype line = 1; line < lines.size(); ++line) {
        if (lines[line].isEmpty())
            continue;
        TableRow& row = rows.emplace_back();
        // Index 1 is the file's second line, hence the + 1.
        row.place = path + ':' + QString::number(line + 1);
        const QStringList values = lines[line].split('\t');
        // A short line leaves its last columns unset, which fails only when Text asks for them;
        // surplus values are dropped.
        for (qsizetype i = 0; i < std::min(columns.size(), values.size()); ++i)
            row.cells[columns[i]] = values[i];
    }
    return rows;
}

QString TableRow::Text(const QString& column) const {
    if (!cells.contains(column))
        Fail("no " + column);
    return cells[column];
}

double TableRow::Number(const QString& column) const {
    bool isNumber = false;
    const double value = Text(column).toDouble(&isNumber);
    if (!isNumber)
        Fail(column + " is not a number");
    return value;
}

void TableRow::Fail(const QString& reason) const {
    Tool::Fail(place + ": " + reason);
}
