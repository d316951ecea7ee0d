#pragma once

#include "platform/scene/Delegates.h"
#include "platform/scene/Routine.h"

/// The web service's affiliate products. The caller starts these routines, and a request ends with its
/// routine.
class PSM_Affiliate {
public:
    /// Fetches the products for the system's language, for AffiliateProductList::GetAffiliateComplete.
    Routine GetServerData(VoidDelegateString onFinished) const;
    /// Reports a click on a product.
    Routine GetClicked(const QString& productId) const;

private:
    static QString AffiliatePath();
    static QString ClickedPath();
};
