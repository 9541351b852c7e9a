/*
 * Checks the random generator against known draws and seeds, then its edge arguments, then the
 * generator shared by the whole program. The last test expects seed 0, so nothing else in the
 * process may draw from the shared one before it.
 */
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using runtime::TRandomGenerator;

// The first draws from seed 0: the seeds 1, 134775814, 3698175007, ... and
// the high half of each seed times n.
TEST(RandomGenerator, FirstDrawsFromSeedZero) {
    struct Case { std::uint32_t seed_after; std::int32_t of_256, of_10, of_max; };
    const Case cases[] = {
        {1u, 0, 0, 0},
        {134775814u, 8, 0, 67387906},
        {3698175007u, 220, 8, 1849087502},
        {870078620u, 51, 2, 435039309},
        {1172187917u, 69, 2, 586093958},
        {2884733762u, 171, 6, 1442366880},
    };
    // Each generator draws once per case, so the three stay in step and seed_after holds for them
    // all. Second case: 134775814 * 256 / 2^32 is 8.03, hence 8.
    TRandomGenerator of_256, of_10, of_max;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed_after);
        EXPECT_EQ(of_256.draw(256), c.of_256);
        EXPECT_EQ(of_10.draw(10), c.of_10);
        EXPECT_EQ(of_max.draw(2147483647), c.of_max);
        EXPECT_EQ(of_256.seed(), c.seed_after);
    }
}

TEST(RandomGenerator, DrawsStayInRangeAndEveryDrawMovesTheSeed) {
    TRandomGenerator generator(0xFFFFFFFFu);
    EXPECT_EQ(generator.draw(1), 0);
    // The unsigned product wraps modulo 2^32, which gives 4160191484 here.
    EXPECT_EQ(generator.seed(), 0xFFFFFFFFu * 134775813u + 1u);
    EXPECT_EQ(generator.draw(0), 0);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = generator.draw(256);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 255);
    }
}

TEST(RandomGenerator, ProgramGeneratorStartsFromSeedZero) {
    runtime::TRandomGenerator& generator = runtime::program_random();
    EXPECT_EQ(generator.seed(), 0u);
    EXPECT_EQ(generator.draw(256), 0);
    EXPECT_EQ(generator.draw(256), 8);
    EXPECT_EQ(&runtime::program_random(), &generator);
}

}  // namespace
