/*
 * Ties the recycled cells to items and to places in the scrolled content. The window decides which
 * cell gets which item and calls back into Assign, while a scroll is only noted and acted on by
 * OnFrame once it is due. ShowFromTop first sorts out which cells can stay, tells the window, and
 * then lets ShowAppended fill the rest.
 */
#include "shell/lists/ListPanel.h"

#include "platform/scene/Templates.h"

#include <stdexcept>

ListPanel::ListPanel(ListShape shape)
    : shape(shape), window([this](int cell, int item) { Assign(cells.at(cell), item); }) {}

ListCell* ListPanel::MakeCell(const QString& layout, const QMetaObject& type) {
    Node* node = Templates::instance->InstantiateNow({layout, {{"active", false}}}, scrollRect->content);
    // MakeCells casts the result to its own type without a check, so a layout with the wrong root
    // must stop here.
    if (!type.cast(node))
        throw std::runtime_error("A list cannot make its cells from " + layout.toStdString());
    node->SetAnchorPoint({0, 1});
    node->SetPivot({0, 1});
    return static_cast<ListCell*>(node);
}

void ListPanel::ShowFromTop() {
    const int count = ItemCount();
    std::array<ListCell*, ListWindow::indexLength> arranged{};
    std::array<int, ListWindow::indexLength> items{};
    items.fill(ListWindow::noItem);
    std::vector<ListCell*> spare;
    // The stale cells give back what they borrowed before any cell draws again.
    for (ListCell* cell : cells) {
        if (!cell)
            continue;
        const int item = cell->Index();
        int now = ListWindow::noItem;
        if (item != ListWindow::noItem) {
            // The old place is tried first, so an equal neighbour does not move the cell. After
            // item 4 is removed, the cell that drew item 5 finds it at 4.
            for (const int candidate : {item, item - 1, item + 1}) {
                if (candidate >= 0 && candidate < count && cell->Shows(candidate)) {
                    now = candidate;
                    break;
                }
            }
        }
        const int slot = now % ListWindow::indexLength;
        // Testing noItem first matters, since slot is then -1 and at() would throw. Two cells can
        // also want one slot: if items 3 and 17 were drawn and 17 is now 18, both fall on slot 3,
        // and the later cell becomes spare.
        if (now == ListWindow::noItem || arranged.at(slot)) {
            if (item != ListWindow::noItem)
                cell->Hide();
            spare.push_back(cell);
            continue;
        }
        arranged.at(slot) = cell;
        items.at(slot) = now;
        if (now != item) {
            cell->Follow(now);
            cell->SetAnchoredPosition(shape.PositionOf(now));
        }
    }
    // The others keep their order.
    auto next = spare.begin();
    for (ListCell*& cell : arranged) {
        if (!cell && next != spare.end())
            cell = *next++;
    }
    cells = arranged;
    // The window must know the kept items before ShowAppended moves it, as it assigns only the
    // cells whose item differs.
    window.Arranged(items);
    scrollRect->SetNormalizedPosition({0, 1});
    ShowAppended();
}

void ListPanel::ShowAppended() {
    SetEmpty(ItemCount() == 0);
    scrollRect->content->setHeight(shape.ContentHeight(ItemCount()));
    window.MoveTo(ItemsAboveCentre(), ItemCount(), GameClock::Now());
    // A list that fetches its items may need more where the view stands, though it has not moved.
    window.NoteScroll();
}

void ListPanel::OnFrame() {
    if (!window.IsMoveDue(GameClock::Now()))
        return;
    const float centre = ItemsAboveCentre();
    window.MoveTo(centre, ItemCount(), GameClock::Now());
    OnScrolled(centre);
}

float ListPanel::ItemsAboveCentre() const {
    const double scrollSize = scrollRect->content->height() - scrollRect->height();
    // The content is shorter than the view, so the window starts at the first item.
    if (scrollSize < 0)
        return 0;
    // With cards, a view of 880 and content of 1760, a position of 1 gives 440, or 3 items; 0.5
    // gives 880, or 6 items.
    const double nowPos = scrollRect->height() / 2 + (1 - scrollRect->NormalizedPosition().y()) * scrollSize;
    return shape.ItemsAbove(static_cast<float>(nowPos));
}

void ListPanel::Assign(ListCell* cell, int item) const {
    if (!cell)
        return;
    if (item == ListWindow::noItem)
        return cell->Hide();
    cell->setSize({scrollRect->content->width() / shape.columns, shape.RowHeight()});
    cell->SetAnchoredPosition(shape.PositionOf(item));
    cell->Show(item);
}
