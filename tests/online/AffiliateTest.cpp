/*
 * Feeds product lists to the affiliate strip of the game menu and checks its cards, photos, prices
 * and links. The fixture launches the app and opens the menu in its constructor, so `strip` and
 * `card` point into that live menu. Building a product also scripts its photo on the test service,
 * which must happen before the product is shown; Finish then waits for all transfers and for the
 * screen to settle.
 */
#include "online/AffiliateProductList.h"
#include "platform/storage/Json.h"
#include "shell/CanvasManager.h"
#include "support/Play.h"
#include "support/ScriptedDevice.h"
#include "support/TestWebService.h"

#include <QBuffer>

using testing::ElementsAre;

namespace {

class AffiliateTest : public RigTest {
protected:
    AffiliateTest() {
        LaunchToPlay(*this);
        CanvasManager::instance->canvasPanel->ShowGameMenu();
        Settle();
        strip = &Get<AffiliateProductList>();
        card = strip->affiliateProduct1;
    }

    /// A product whose photo is that colour all over.
    JsonOnlineAffilaiteV2 Product(int id, const QString& colour = "red", const char* format = "png") {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer bytes;
        image.save(&bytes, format);
        // The path depends on the colour alone, so products of one colour share a photo address
        // and the later script replaces the earlier.
        service.Script("/photo/" + colour.toUtf8(), {200, bytes.data()});
        return {id,
                "Sticks",
                "https://example.org/" + QString::number(id),
                service.Address() + "/photo/" + colour,
                "$",
                "1500.00",
                "2000"};
    }

    void Feed(const JsonOnlineAffiliateListV2& products) {
        strip->GetAffiliateComplete(Json::Write(products));
        Finish();
    }

    void Finish() {
        WaitUntil([] { return HttpClient::instance->PendingCount() == 0; });
        Settle();
    }

    QColor PhotoColour() {
        // Reads the pixel at the photo's centre from the grabbed screen, which proves what is
        // visible and not merely which sprite is set.
        return Grab().pixelColor(card->image->mapToScene(card->image->boundingRect().center()).toPoint());
    }

    TestWebService service;
    ScriptedLinks links;
    AffiliateProductList* strip;
    AffiliateProduct* card;
};

TEST_F(AffiliateTest, TheMenusCardsAppearOnlyOnceTheyAreFilledAndOpenTheirProduct) {
    EXPECT_THAT(FindAll<AffiliateProduct>(), testing::IsEmpty());
    EXPECT_THAT(service.Requests(), testing::IsEmpty());

    Feed({Product(7), Product(8, "black", "jpeg")});
    EXPECT_EQ(FindAll<AffiliateProduct>().size(), 2);
    // The discount comes from the two prices: 500 off 2000 is 25%.
    EXPECT_EQ(card->txPrice->Text() + ' ' + card->txNormalPrice->Text() + ' ' + card->txDiscount->Text(),
              "$1,500 $2,000 25%");
    EXPECT_EQ(PhotoColour(), Qt::red);
    EXPECT_EQ(strip->affiliateProduct2->image->Sprite().size(), QSize(40, 30));

    // Six products fill only four cards. Their photo is the red one already fetched for product 7,
    // so the requests stay at two, red and black.
    Feed(std::vector(6, Product(9)));
    EXPECT_EQ(FindAll<AffiliateProduct>().size(), 4);
    EXPECT_EQ(service.Requests("/photo").size(), 2) << "a photo is fetched once";

    Tap(*strip->affiliateProduct4);
    Finish();
    EXPECT_THAT(links.opened, ElementsAre("https://example.org/9"));
    EXPECT_EQ(service.Requests().back().target, "/affiliate/click/1/9");
}

TEST_F(AffiliateTest, ALatePhotoReachesOnlyACardThatStillShowsItsProduct) {
    service.Hold("/photo/blue");
    card->Show(Product(1, "blue"));
    card->Show(Product(2, "red"));
    // Waits until red is on the card, so that the blue photo released next arrives late and could
    // overwrite it.
    WaitUntil([this] { return !card->image->Sprite().isNull(); });
    service.Release();
    Finish();
    EXPECT_EQ(PhotoColour(), Qt::red);

    service.Hold();
    card->Show(Product(3, "green"));
    // Leaves the menu with the green photo still held. Nothing is compared afterwards; the late
    // answer just has to find its card gone without harm.
    Back();
    service.Release();
    Finish();
}

TEST_F(AffiliateTest, AHostileProductOpensFetchesAndChangesNothingThatItShouldNot) {
    JsonOnlineAffilaiteV2 product = Product(1);
    product.url = product.photo = "file://" + TestFile("CMakeLists.txt");
    Feed({product});
    Tap(*card);
    EXPECT_THAT(links.opened, testing::IsEmpty());
    EXPECT_EQ(log.TakeErrors().size(), 2);

    // PNG and JPEG photos are shown elsewhere in these tests; a BMP leaves the card without a
    // sprite.
    Feed({Product(2, "blue", "bmp")});
    EXPECT_TRUE(card->image->Sprite().isNull());

    product = Product(3);
    product.nor_price = "1e3";
    // One unreadable price refuses the whole list, including the good product 4. The card of
    // product 2 stays and still opens its own link.
    EXPECT_THROW(Feed({product, Product(4)}), FormatError);
    EXPECT_THROW(strip->GetAffiliateComplete("<html>"), FormatError);
    EXPECT_EQ(FindAll<AffiliateProduct>().size(), 1);
    Tap(*card);
    EXPECT_THAT(links.opened, ElementsAre("https://example.org/2"));
}

} // namespace
