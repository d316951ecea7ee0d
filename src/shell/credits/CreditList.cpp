/*
 * Turns a flat list of credits into the cells of a grid, and holds the credits of the two
 * sections. Recordings and IconsAndFonts each build a CreditList; Grid then groups its credits by
 * type, with a CreditItemAuthor to drop repeated authors inside a group. Nothing is kept between
 * calls, so the order of the credits alone decides the order of types and authors.
 */
#include "shell/credits/CreditList.h"

#include <QStringList>

#include <algorithm>

void CreditItemAuthor::AddAuthor(const QString& xAuthor, const QString& xLink) {
    // The match is exact, case included. For a repeated author the later link is dropped.
    if (std::ranges::find(entries, xAuthor, &Entry::author) == entries.end())
        entries.push_back({xAuthor, xLink});
}

std::vector<CreditCell> CreditList::Grid() const {
    QStringList types;
    for (const Credit& credit : credits)
        types.append(credit.type);
    // Keeps the first of equal strings in place, so the types stay in the order of the credits.
    types.removeDuplicates();

    std::vector<CreditCell> cells;
    for (const QString& type : types) {
        // The last cell lies in the lowest row so far, because a header comes before its authors
        // and their rows never go back. A type with three authors from row 0 ends in row 1, so the
        // next type starts in row 2.
        const int firstRow = cells.empty() ? 0 : cells.back().row + 1;
        cells.push_back({type, {}, firstRow, 0});
        // Made anew for each type, so an author with works of two types is listed under both.
        CreditItemAuthor authors;
        for (const Credit& credit : credits) {
            if (credit.type == type)
                authors.AddAuthor(credit.author, credit.link);
        }
        int place = 0;
        for (const CreditItemAuthor::Entry& entry : authors.entries) {
            // Places 0, 1 and 2 go to column 1, column 2, and column 1 of the next row.
            cells.push_back({entry.author, entry.link, firstRow + place / 2, 1 + place % 2});
            ++place;
        }
    }
    return cells;
}

// Each row is link, type, author. Rows share a header only if their type strings are equal to the
// letter, licence line included.
CreditList CreditList::Recordings() {
    // clang-format off
    return {{
        {"http://www.bransinanderson.com/", "BJA Pacific\nCC BY-SA 3.0 US", "Luc Tanguay"},
        {"http://www.bransinanderson.com/", "BJA Pacific\nCC BY-SA 3.0 US", "Bransin James Anderson"},
        {"http://freepats.opensrc.org/musix/samples/drums/README-Colombo-Drumkit.txt",
         "Colombo Acoustic Drumkit\nGPL 2+, composition exception", "Marcos Guglielmetti"},
        {"http://forzee.org/", "Forzee Stereo\nGPL 2", "Vladimir Sadovnikov"},
        {"http://forzee.org/", "Forzee Stereo\nGPL 2", "Alexander Belokurov"},
        {"https://github.com/hydrogen-music/hydrogen", "GM Rock Kit\nGPL 2+", "Glen MacArthur"},
        {"https://github.com/hydrogen-music/hydrogen", "GM Rock Kit\nGPL 2+", "Sebastian Moors"},
        {"", "Gimme A Hand\nGPL 2", "Glen MacArthur"},
        {"http://emillo.net", "Millo Drums\nGPL 2", "Emiliano Grilli (Emillo)"},
        {"", "Millo MultiLayered 2 and 3\nGPL 2", "Emiliano Grilli (Emillo)"},
        {"http://artemiolabs.com", "Electric Empire Kit\nGPL 2+", "Artemiy Pavlov (Artemio)"},
        {"http://artemiolabs.com", "Hard Electro 1\nGPL 2+", "Artemiy Pavlov (Artemio)"},
        {"", "VariBreaks\nGPL 2+", "Artemiy Pavlov (Artemio)"},
        {"http://artemiolabs.com", "TR808 Emulation Kit\nGPL 2+", "ArtemioLabs"},
        {"http://www.circAfrique.com", "circAfrique\nCC BY-SA 3.0", "Jim Harney"},
    }};
    // clang-format on
}

CreditList CreditList::IconsAndFonts() {
    // One string for all five credits puts them under a single header, in three rows.
    const QString type = "Icons and fonts\nApache 2.0, SIL OFL 1.1";
    CreditList list;
    list.AddCredit("https://github.com/google/material-design-icons", type, "Material Design Authors");
    list.AddCredit("https://github.com/jossef/material-design-icons-iconfont", type, "Jossef Harush");
    list.AddCredit("https://github.com/googlei18n/noto-fonts", type, "The Noto Project Authors");
    list.AddCredit("https://github.com/googlefonts/noto-emoji", type, "Google");
    list.AddCredit("https://github.com/googlefonts/noto-cjk", type, "Adobe");
    return list;
}
