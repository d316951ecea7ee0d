#include "stress/Monkey.h"

namespace {

class MonkeyTest : public testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, FindsNoFaultInAFewMinutes) {
    Monkey monkey(GetParam());
    monkey.Play(240);
    std::puts(qUtf8Printable(monkey.Report()));
}

// Odd seeds start a production build, even ones a development build.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2), testing::PrintToStringParamName());

// For scripts/monkey.
TEST(LongMonkeyTest, DISABLED_FindsNoFault) {
    Monkey monkey(qEnvironmentVariableIntValue("MONKEY_SEED"), true);
    monkey.Play(qEnvironmentVariableIntValue("MONKEY_SECONDS"));
    std::puts(qUtf8Printable(monkey.Report()));
}

} // namespace
