/*
 * Reads the open list from its live cells and scrolls it in random ways. Cells sorts them by row
 * and then by column, and Names keeps that order, so an index into one fits the other; CellNamed
 * relies on this.
 */
#include "support/ListRig.h"

QList<ListCell*> ListTest::Cells() const {
    QList<ListCell*> cells = FindAll<ListCell>();
    std::ranges::sort(cells, {}, [](const ListCell* cell) { return std::pair(cell->y(), cell->x()); });
    return cells;
}

QStringList ListTest::Names() const {
    QStringList names;
    for (ListCell* cell : Cells())
        names.append(Get<Label>("name", cell).Text());
    return names;
}

ListCell& ListTest::CellNamed(const QString& name) const {
    // An unknown name has the index -1, for which value gives null, and so it ends in the throw.
    // Of cells with the same name the first is taken.
    if (ListCell* cell = Cells().value(Names().indexOf(name)))
        return *cell;
    throw std::runtime_error("The list does not show " + name.toStdString());
}

QList<Node*> ListTest::Miniature(const PresetCard& card) const {
    QList<Node*> pieces = FindAll<Node>({}, card.containerDrumkit).sliced(1);
    std::ranges::stable_sort(pieces, {}, &QQuickItem::z);
    return pieces;
}

void ListTest::ScrollSomehow(std::mt19937& random) {
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    switch (between(0, 2)) {
    case 0: {
        // Either -1 or 1, for a drag of six units one way or the other.
        const auto side = static_cast<float>(2 * between(0, 1) - 1);
        Drag({0, 3 * side}, {0, -3 * side}, between(6, 20));
        break;
    }
    case 1:
        Wheel({0, 0}, between(-9, 9));
        break;
    default:
        View().SetNormalizedPosition({0, static_cast<float>(between(0, 8)) / 8});
    }
    Step(between(0, 15));
}

void ListTest::ExpectOwnItemsInView(ListShape shape, int count,
                                    const std::function<QString(int)>& nameOf) const {
    const ScrollView& view = View();
    // The visible part in the coordinates of the content, in which the cells have their places, so
    // it moves as the list scrolls.
    const QRectF inView = view.content->mapRectFromItem(&view, view.boundingRect());
    std::map<std::pair<float, float>, QStringList> expected;
    for (int item = 0; item < count; ++item) {
        const QVector2D place = shape.PositionOf(item);
        // PositionOf counts y upwards and the content downwards, hence the minus. The width must
        // be above zero, as an empty rectangle intersects nothing.
        if (inView.intersects({place.x(), -place.y(), 1, shape.RowHeight()}))
            expected[{-place.y(), place.x()}] = QStringList{nameOf(item)};
    }
    // Names are gathered in a list for each place, so two cells on one spot show as a difference
    // and neither hides the other.
    decltype(expected) shown;
    for (ListCell* cell : Cells()) {
        if (inView.intersects({cell->position(), cell->size()}))
            shown[{cell->y(), cell->x()}].append(Get<Label>("name", cell).Text());
    }
    EXPECT_EQ(shown, expected);
}
