/*
 * Builds two GET requests from paths held by Client(), each with one parameter: the culture name
 * of the current language, or the product id. The click passes an empty callback, so its answer is
 * not used.
 */
#include "online/PSM_Affiliate.h"

#include "online/PulsaraSocialMedia.h"
#include "online/ServiceRequests.h"
#include "platform/device/Culture.h"

using ServiceRequests::Client;

Routine PSM_Affiliate::GetServerData(VoidDelegateString onFinished) const {
    return ServiceRequests::Get(AffiliatePath(), {Culture::Name(Culture::Language())}, std::move(onFinished));
}

Routine PSM_Affiliate::GetClicked(const QString& productId) const {
    return ServiceRequests::Get(ClickedPath(), {productId}, {});
}

QString PSM_Affiliate::AffiliatePath() {
    return Client().getAffiliatePath;
}

QString PSM_Affiliate::ClickedPath() {
    return Client().getAffiliateClickedPath;
}
