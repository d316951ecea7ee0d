#pragma once

#include <QString>

#include <vector>

/// One work that the app uses. The texts are the same in every language.
struct Credit {
    QString link;
    /// What the work is; the grid groups by it.
    QString type;
    QString author;
};

/// The authors under one type, each with the link of their first credit.
struct CreditItemAuthor {
    struct Entry {
        QString author;
        QString link;
    };

    std::vector<Entry> entries;

    /// Does nothing for an author who is listed already.
    void AddAuthor(const QString& xAuthor, const QString& xLink);
};

/// One cell of a section's grid: a type in column 0, or an author in column 1 or 2.
struct CreditCell {
    QString text;
    QString link;
    int row = 0;
    int column = 0;

    bool IsHeader() const { return column == 0; }
    bool operator==(const CreditCell&) const = default;
};

/// The credits of one section.
struct CreditList {
    std::vector<Credit> credits;

    void AddCredit(const QString& xLink, const QString& xType, const QString& xAuthor) {
        credits.push_back({xLink, xType, xAuthor});
    }

    /// Each type, in the order of first appearance, with its authors two to a row.
    std::vector<CreditCell> Grid() const;

    /// The sample packs of assets/sources.tsv, each with its licence.
    static CreditList Recordings();
    static CreditList IconsAndFonts();
};
