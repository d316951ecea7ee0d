#pragma once

#include "platform/ui/ScrollView.h"
#include "shell/lists/PresetCard.h"
#include "support/ShellRig.h"

#include <random>

/// A test that reads and works the list that is open.
class ListTest : public ShellTest {
protected:
    ScrollView& View() const { return Get<ScrollView>("list"); }

    /// Those that show an item, in the order in which they stand.
    QList<ListCell*> Cells() const;
    QStringList Names() const;
    ListCell& CellNamed(const QString& name) const;
    /// Taps a button of a card or row: "load", "delete" and so on.
    void TapOn(const QString& name, const QString& button) { Tap(Get(button, &CellNamed(name))); }

    /// The pieces of a card's miniature, from the bottom up.
    QList<Node*> Miniature(const PresetCard& card) const;

    /// One drag, flick, turn of the wheel or jump, and a few frames.
    void ScrollSomehow(std::mt19937& random);
    /// Each place of the list that is in view holds one cell, whose name is `nameOf` that place.
    void ExpectOwnItemsInView(ListShape shape, int count, const std::function<QString(int)>& nameOf) const;
};
