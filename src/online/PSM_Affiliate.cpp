#include "online/PSM_Affiliate.h"

#include "online/PulsaraSocialMedia.h"
#include "online/ServiceRequests.h"
#include "platform/device/Culture.h"

using ServiceRequests::Client;

Routine PSM_Affiliate::GetServerData(VoidDelegateString onFinished) const {
    return ServiceRequests::Get(Client().getAffiliatePath, {Culture::Name(Culture::Language())},
                                std::move(onFinished));
}

Routine PSM_Affiliate::GetClicked(const QString& productId) const {
    return ServiceRequests::Get(Client().getAffiliateClickedPath, {productId}, {});
}
