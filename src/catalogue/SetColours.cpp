/*
 * Reads the packaged table of finishes once, on the first question, and then answers from memory
 * by the set part of the piece's id.
 */
#include "catalogue/SetColours.h"

#include <QFile>
#include <QHash>

namespace {

QHash<QString, QColor> ReadFinishes() {
    QFile table(":/finishes.tsv");
    table.open(QFile::ReadOnly);
    const auto readRow = [&table] { return QString::fromUtf8(table.readLine()).trimmed().split('\t'); };

    const QStringList columns = readRow();
    QHash<QString, QColor> colours;
    while (!table.atEnd()) {
        const QStringList row = readRow();
        // Cells are found by the heading in the first row, so columns may change places. Trimming
        // can cut empty cells off the end of a row; value() then gives an empty text.
        const auto cell = [&](const char* column) { return row.value(columns.indexOf(column)); };
        const QColor shell(cell("colour"));
        // A shell of #202020 has the value 32/255, about 0.13, so the set is known by its accent
        // instead.
        const bool nearlyBlack = shell.valueF() < 0.2f;
        colours.insert(cell("set"), nearlyBlack ? QColor(cell("accent")) : shell);
    }
    return colours;
}

} // namespace

QColor SetColours::Of(const QString& drumKitId) {
    static const QHash<QString, QColor> colours = ReadFinishes();
    return colours.value(drumKitId.section(':', 0, 0), Qt::transparent);
}
