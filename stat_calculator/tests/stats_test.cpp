/*
 * Checks the stat formulas against worked numbers by calling them directly. Whole rows pass
 * through shown_for, which gathers the results for one set of inputs into an array compared in one
 * go; the other tests call single formulas at their edges, such as 32-bit wrapping, 64-bit
 * saturation and zero divisors. The tests share no state, so they can run in any order. EXPECT_EQ
 * does not end a test, so one wrong row does not hide the rows after it.
 */
#include "stat_calculator/stats.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "runtime/exceptions.h"

namespace stat_calculator {
namespace {

using Shown = std::array<std::int64_t, 15>;

struct Inputs {
    std::int32_t strength, agility, intellect, level;
};

// The fourteen derived values in the window's order, then the experience; the
// percentages take the delay, crit and defence values as the window shows them.
Shown shown_for(const Inputs& in) {
    // Computed ahead of the list because the percentages take these whole results, not the
    // primaries: agility 15 gives defence 75, which defence_percent turns into 6 at level 1.
    const std::int32_t delay = delay_value(in.agility);
    const std::int32_t crit = crit_value(in.agility);
    const std::int32_t defence = defence_value(in.agility);
    return {attack_value(in.strength, in.level),
            health_value(in.strength),
            block_value(in.strength, in.level),
            delay,
            dodge_value(in.agility),
            crit,
            defence,
            magic_value(in.intellect, in.level),
            mana_value(in.intellect, in.level),
            mana_regen_value(in.intellect, in.level),
            delay_percent(delay, in.level),
            dodge_percent(delay, in.level),
            crit_percent(crit, in.level),
            defence_percent(defence, in.level),
            experience(in.level)};
}

TEST(StatFormulas, WorkedRows) {
    // Attack in the second row is 2 x 42 = 84 over 1.9, the divisor at level 10: 44.2, expected as
    // 44. At level 1 the divisor is 1, so the first row keeps 2 x 15 = 30.
    const struct {
        Inputs inputs;
        Shown shown;
    } rows[] = {
        {{15, 15, 15, 1}, {30, 750, 30, 15, 15, 5, 75, 45, 750, 1, 13, 13, 10, 6, 0}},
        {{42, 42, 42, 10}, {44, 2100, 44, 42, 42, 14, 210, 66, 1926, 2, 18, 18, 14, 9, 3540}},
        {{20, 30, 40, 5}, {28, 1000, 28, 30, 30, 10, 150, 85, 1923, 2, 17, 17, 14, 9, 640}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shown_for(row.inputs), row.shown) << "level " << row.inputs.level;
    }
}

TEST(StatFormulas, ExperienceTable) {
    const struct {
        std::int32_t level;
        std::int64_t xp;
    } cases[] = {{0, -93},  {1, 0},    {2, 100},   {3, 226},
                 {4, 400},  {5, 640},  {10, 3540}, {20, 25840}};
    for (const auto& c : cases) EXPECT_EQ(experience(c.level), c.xp) << "level " << c.level;
}

// Plain double arithmetic gives 59 here: 66 / 1.1 falls just below 60.
TEST(StatFormulas, ExtendedPrecisionKeepsWholeQuotientsWhole) {
    EXPECT_EQ(attack_value(33, 2), 60);
    EXPECT_EQ(block_value(33, 2), 60);
}

TEST(StatFormulas, LevelZeroRaisesTheLevelDependentValues) {
    // The divisor at level 0 is 0.9, so 30 / 0.9 = 33.3 is cut to 33, above the 30 of level 1.
    EXPECT_EQ(attack_value(15, 0), 33);
}

TEST(StatFormulas, PrimaryForLevel) {
    // The expected values follow 12 + 3 x level. At the largest level that is 6442450953, which
    // wraps at 32 bits to -2147483639.
    const struct {
        std::int32_t level, primary;
    } cases[] = {{1, 15}, {10, 42}, {0, 12}, {-5, -3},
                 {std::numeric_limits<std::int32_t>::max(), -2147483639}};
    for (const auto& c : cases) EXPECT_EQ(primary_for_level(c.level), c.primary) << "level " << c.level;
}

// Products wrap at 32 bits; quotients and experience are kept to 64 bits and
// saturate beyond.
TEST(StatFormulas, OutOfRangeValues) {
    constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
    // In the first case 50 x 42949673 = 2147483650 is past the 32-bit maximum and becomes
    // -2147483646. In the fourth, 2 x 1000000000 still fits and only the division by 0.1 leaves
    // the 32-bit range, so the result must stay 20000000000.
    const struct {
        const char* what;
        std::int64_t actual, expected;
    } cases[] = {
        {"50S wraps", health_value(42949673), -2147483646},
        {"5A wraps", defence_value(429496730), -2147483646},
        {"2S wraps before dividing", attack_value(1073741824, 1), -2147483648},
        {"attack beyond 32 bits", attack_value(1000000000, -8), 20000000000},
        {"experience beyond 32 bits", experience(1000), 3326763240},
        {"experience saturates upward", experience(2000000), max64},
        {"experience saturates downward (100G wraps to -200)",
         experience(std::numeric_limits<std::int32_t>::max()), min64},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Turns the outcome of a step into text, so that a step that raises nothing shows up as a plain
// mismatch with the expected message. Exceptions of other types pass through to GoogleTest.
std::string failure_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const runtime::Exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST(StatFormulas, ZeroDivisors) {
    const std::string zero_divide = "Floating point division by zero";
    const std::string invalid = "Invalid floating point operation";
    // G in these labels is the level minus one: at level 1 a delay of -100 makes 10G + V + 100
    // zero. A zero divisor under a nonzero dividend and 0 / 0 must give different messages, hence
    // the pairs of cases.
    const struct {
        const char* what;
        std::function<void()> step;
        std::string message;
    } cases[] = {
        {"attack, F10 = 0 at level -9", [] { attack_value(15, -9); }, zero_divide},
        {"attack, 0 / 0", [] { attack_value(0, -9); }, invalid},
        {"magic at level -9", [] { magic_value(15, -9); }, zero_divide},
        {"mana regen at level -9", [] { mana_regen_value(15, -9); }, zero_divide},
        {"crit percent at level -9", [] { crit_percent(5, -9); }, zero_divide},
        {"mana, F100 = 0 at level -99", [] { mana_value(15, -99); }, zero_divide},
        {"mana, 0 / 0", [] { mana_value(0, -99); }, invalid},
        {"delay percent, 10G + V + 100 = 0", [] { delay_percent(-100, 1); }, zero_divide},
        {"delay percent, 0 / 0", [] { delay_percent(0, -9); }, invalid},
        {"defence percent, 100G + D + 1000 = 0", [] { defence_percent(-1000, 1); }, zero_divide},
        {"defence percent, 0 / 0", [] { defence_percent(0, -9); }, invalid},
        {"experience at level -1", [] { experience(-1); }, zero_divide},
    };
    for (const auto& c : cases) EXPECT_EQ(failure_of(c.step), c.message) << c.what;
}

}  // namespace
}  // namespace stat_calculator
