/*
 * Turns a table of drum sets into Finish values keyed by set id. ReadAll walks the rows and
 * ReadFinish fills one Finish from each, with helpers for colours, heads and shells. Words are
 * matched to enumerators or ready-made values through the lists given to Choice, so a new look
 * needs its word in the matching list before a table can use it.
 */
#include "pictures/Finish.h"

#include "common/Table.h"

#include <QColor>

namespace {

// Raises each channel to the power 2.2, which turns screen values into linear light: #808080
// becomes about 0.22, not 0.5. Text that names no colour leaves QColor invalid, and is reported
// with its column.
Colour ReadColour(const TableRow& row, const QString& column) {
    const QColor colour(row.Text(column));
    if (!colour.isValid())
        row.Fail(column + " is not a colour");
    return {std::pow(colour.redF(), 2.2f), std::pow(colour.greenF(), 2.2f), std::pow(colour.blueF(), 2.2f)};
}

// The tom, kick and snare columns share this word list, so they accept the same heads.
Head ReadHead(const TableRow& row, const QString& column) {
    using enum Head;
    return row.Choice<Head>(column, {{"coated", coated},
                                     {"calf", calf},
                                     {"clear", clear},
                                     {"dot", dot},
                                     {"tinted", tinted},
                                     {"black", black},
                                     {"mesh", mesh}});
}

ShellFinish ReadShell(const TableRow& row) {
    using enum Pattern;
    const auto pattern = row.Choice<Pattern>("shell", {{"lacquer", lacquer},
                                                       {"wood", wood},
                                                       {"burst", burst},
                                                       {"sparkle", sparkle},
                                                       {"pearl", pearl},
                                                       {"oyster", oyster},
                                                       {"brushed", brushed},
                                                       {"stripes", stripes},
                                                       {"checks", checks},
                                                       {"tiger", tiger}});
    return {pattern, ReadColour(row, "colour"), ReadColour(row, "accent")};
}

// The colours passed in are used as they stand, without ReadColour's power, and the accent is the
// same metal at a fifth of its brightness.
ShellFinish MetalShell(Colour colour) {
    return {Pattern::brushed, colour, colour * 0.2f};
}

Finish ReadFinish(const TableRow& row) {
    Finish finish;
    finish.shell = ReadShell(row);
    // Needs finish.shell to be filled first, since the word "shell" copies it. Read earlier, such
    // a snare would get the default lacquer.
    finish.snareShell =
        row.Choice<ShellFinish>("snare_shell", {{"shell", finish.shell},
                                                {"steel", MetalShell({0.7f, 0.73f, 0.78f})},
                                                {"brass", MetalShell({0.85f, 0.55f, 0.14f})},
                                                {"copper", MetalShell({0.8f, 0.3f, 0.13f})},
                                                {"black", MetalShell({0.13f, 0.125f, 0.13f})}});
    // Flanged and tube get the same metal hoop from Drum and differ in their lugs; a kick has
    // wooden hoops whichever word is given.
    finish.hardware = row.Choice<Hardware>("hardware", {{"flanged", Hardware::flanged},
                                                        {"cast", Hardware::cast},
                                                        {"tube", Hardware::tube},
                                                        {"wooden", Hardware::wooden},
                                                        {"rope", Hardware::rope}});
    finish.plating = row.Choice<Colour>("plating", {{"chrome", {0.84f, 0.88f, 0.94f}},
                                                    {"nickel", {0.78f, 0.71f, 0.58f}},
                                                    {"gold", {0.95f, 0.62f, 0.19f}},
                                                    {"black", {0.23f, 0.24f, 0.275f}}});
    finish.tomHead = ReadHead(row, "head");
    finish.kickHead = ReadHead(row, "kick_head");
    finish.snareHead = ReadHead(row, "snare_head");
    finish.cymbalWork = row.Choice<CymbalWork>("cymbal", {{"lathed", CymbalWork::lathed},
                                                          {"hammered", CymbalWork::hammered},
                                                          {"banded", CymbalWork::banded},
                                                          {"raw", CymbalWork::raw},
                                                          {"brilliant", CymbalWork::brilliant},
                                                          {"painted", CymbalWork::painted}});
    finish.alloy = ReadColour(row, "alloy");
    return finish;
}

} // namespace

std::map<QString, Finish> Finish::ReadAll(const QString& path) {
    std::map<QString, Finish> finishes;
    // A set listed twice keeps its last row, as the assignment replaces the earlier one. A table
    // without rows gives an empty map.
    for (const TableRow& row : TableRow::ReadAll(path))
        finishes[row.Text("set")] = ReadFinish(row);
    return finishes;
}
