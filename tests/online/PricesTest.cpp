/*
 * Checks how price texts are read and written in the device's culture, and how discounts are
 * rounded.
 */
#include "online/Prices.h"
#include "platform/storage/FormatError.h"
#include "support/Rig.h"

namespace {

using PricesTest = RigTest;

// Halves round away from zero in decimal: 1.005 gives 1.01, though the nearest double lies below
// it. Decimals vanish when they round to zero, as in 19.999.
TEST_F(PricesTest, APriceIsReadAndWrittenInTheDevicesCulture) {
    const std::tuple<const char*, QString, QString> cases[] = {
        {"en_US", "250.00", "250"},
        {"en_US", "12.5", "12.50"},
        {"en_US", "0.125", "0.13"},
        {"en_US", "1.005", "1.01"},
        {"en_US", "19.999", "20"},
        {"en_US", " 1,2345.6 ", "12,345.60"},
        {"en_US", "1250-", "-1,250"},
        {"de_DE", "250.00", "250"},
        {"de_DE", "250,00", "250"},
        {"de_DE", "1234,5", "1.234,50"},
        {"fr_FR", "1 234,5", "1\u202f234,50"},
    };
    for (const auto& [culture, text, shown] : cases) {
        QLocale::setDefault(QLocale(culture));
        EXPECT_EQ(Prices::Format(text), shown);
    }
    for (const char* text : {"", "free", "1e3", "-1-", "99999999999999999999"})
        EXPECT_THROW(Prices::Format(text), FormatError) << text;
}

// 87.5 of 100 leaves 12.5, which becomes 12, while 86.5 leaves 13.5 and becomes 14. A normal price
// of zero does not throw.
TEST_F(PricesTest, ADiscountRoundsHalvesToEven) {
    const std::tuple<float, float, QString> cases[] = {
        {1, 3, "67%"},       {87.5f, 100, "12%"}, {86.5f, 100, "14%"}, {110, 100, "-10%"},
        {100.1f, 100, "0%"}, {5, 0, "-∞%"},       {0, 0, "NaN%"}};
    for (const auto& [current, normal, shown] : cases)
        EXPECT_EQ(Prices::Discount(current, normal), shown);
}

} // namespace
