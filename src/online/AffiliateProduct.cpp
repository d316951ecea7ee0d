/*
 * Fills a product card from a web record and handles taps on it. Show works out the price texts,
 * stores the link and identifier, makes the card active and then asks for the photo, which arrives
 * through a callback. ProductClicked works with what the last Show stored.
 */
#include "online/AffiliateProduct.h"

#include "online/Prices.h"
#include "online/PulsaraSocialMedia.h"
#include "online/SpriteDownloadManager.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Links.h"
#include "state/GameControl.h"

void AffiliateProduct::OnCreate() {
    SetTicking(false);
    SetActive(false);
}

void AffiliateProduct::Show(const JsonOnlineAffilaiteV2& jsonData) {
    // All that can fail comes first, so that a card never shows one product and opens another.
    const QString discount =
        Prices::Discount(Prices::Parse(jsonData.cur_price), Prices::Parse(jsonData.nor_price));
    const QString price = toCurrencyFormat(jsonData.cur_price);
    const QString normalPrice = toCurrencyFormat(jsonData.nor_price);

    productURL = jsonData.url;
    productID = QString::number(jsonData.product_id);
    photoURL = jsonData.photo;
    txName->SetText(jsonData.name);
    txPrice->SetText(jsonData.curr + price);
    txNormalPrice->SetText(jsonData.curr + normalPrice);
    txDiscount->SetText(discount);
    SetActive(true);

    // By the time the photo arrives, the card may be gone or show another product.
    SpriteDownloadManager::instance->SetImage(
        photoURL, [card = QPointer(this), url = photoURL](const QByteArray& bytes) {
            // The QPointer becomes null when the card is destroyed, and `url` is the copy made at
            // the time of the request, while `photoURL` follows each new Show.
            if (card && card->photoURL == url)
                card->SetImage(bytes);
        });
}

void AffiliateProduct::ProductClicked() {
    // Comes before the link is checked, so a click counts even when nothing opens.
    StartRoutine(GameControl::instance->socialMedia->affiliate.GetClicked(productID));
    // An empty link is passed over silently; one with another scheme is logged and not opened.
    if (IsWebAddress(productURL))
        Service<Links>::Get().Open(productURL);
    else if (!productURL.isEmpty())
        Log::Error("The link of product " + productID + " is not an http or https address");
}

QString AffiliateProduct::toCurrencyFormat(const QString& xValue) {
    return Prices::Format(xValue);
}
