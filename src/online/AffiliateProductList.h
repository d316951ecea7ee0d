#pragma once

#include "online/AffiliateProduct.h"
#include "shell/AffiliateStrip.h"

/// The main menu's strip of four product cards. Nothing asks the web service for products at present,
/// so its cards stay invisible.
class AffiliateProductList : public AffiliateStrip {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(AffiliateProduct*, affiliateProduct1)
    LAYOUT_FIELD(AffiliateProduct*, affiliateProduct2)
    LAYOUT_FIELD(AffiliateProduct*, affiliateProduct3)
    LAYOUT_FIELD(AffiliateProduct*, affiliateProduct4)

public:
    void Show() {}
    void Hide() override {}

    /// Fills the cards, from the first on, with the answer to PSM_Affiliate::GetServerData. Throws
    /// FormatError at what cannot be read.
    void GetAffiliateComplete(const QString& xJsonData);
};
