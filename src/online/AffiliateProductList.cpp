/*
 * Reads a list of products from JSON and hands them to the four cards in order.
 */
#include "online/AffiliateProductList.h"

#include "platform/storage/Json.h"

void AffiliateProductList::GetAffiliateComplete(const QString& xJsonData) {
    const auto products = Json::Read<JsonOnlineAffiliateListV2>(xJsonData);
    const std::array cards{affiliateProduct1, affiliateProduct2, affiliateProduct3, affiliateProduct4};
    // Three products leave the fourth card untouched; of six, the last two are dropped.
    for (std::size_t i = 0; i < std::min(cards.size(), products.size()); ++i)
        cards[i]->Show(products[i]);
}
