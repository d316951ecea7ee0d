import QtQuick
import Pulsara.Platform
import Pulsara.Online

// As wide as its parent. It takes no height until a card is filled, which the first always is first.
AffiliateProductList {
    id: strip

    readonly property real cardWidth: (width - 3 * Theme.gap) / 4

    objectName: "affiliateStrip"
    width: parent ? parent.width : 0
    height: first.active ? first.height + Theme.margin : 0
    affiliateProduct1: first
    affiliateProduct2: second
    affiliateProduct3: third
    affiliateProduct4: fourth

    Row {
        spacing: Theme.gap

        AffiliateProductLayout { id: first; width: strip.cardWidth }
        AffiliateProductLayout { id: second; width: strip.cardWidth }
        AffiliateProductLayout { id: third; width: strip.cardWidth }
        AffiliateProductLayout { id: fourth; width: strip.cardWidth }
    }
}
