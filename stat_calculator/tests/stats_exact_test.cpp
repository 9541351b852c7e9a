// The formulas against exact rational arithmetic on random inputs. With
// F10 = (L + 9) / 10 and F100 = (L + 99) / 100 every step is a fraction of
// integers, truncated toward zero; the inputs stay small enough that no
// product wraps and every numerator stays far below 2^52.

#include "stat_calculator/stats.h"

#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "runtime/exceptions.h"

namespace stat_calculator {
namespace {

const std::string zero_divide = "Floating point division by zero";
const std::string invalid = "Invalid floating point operation";

struct Fraction {
    std::int64_t numerator, denominator;
};

// The decimal value of trunc(numerator / denominator), or the message of the
// failure that a zero denominator raises.
std::string exact_outcome(Fraction f) {
    if (f.denominator == 0) return f.numerator == 0 ? invalid : zero_divide;
    return std::to_string(f.numerator / f.denominator);
}

template <class Step>
std::string outcome_of(Step step) {
    try {
        return std::to_string(step());
    } catch (const runtime::Exception& e) {
        return e.what();
    }
}

struct Inputs {
    std::int32_t strength, agility, intellect, level;
};

void expect_exact(const Inputs& in) {
    const std::int64_t S = in.strength, A = in.agility, I = in.intellect, L = in.level;
    const std::int64_t G = L - 1;
    // The delay, crit and defence values as the window shows them.
    const std::int64_t V = A, C = A / 3, D = 5 * A;
    const auto delay = static_cast<std::int32_t>(V);
    const auto crit = static_cast<std::int32_t>(C);
    const auto defence = static_cast<std::int32_t>(D);
    // 10 / (M / 3 + 1) divides by zero at M = -3.
    const std::string exact_xp =
        L == -1 ? zero_divide : exact_outcome({100 * G * ((L - 2) * (L + 1) + 30), 30});

    const struct {
        const char* step;
        std::string actual, expected;
    } checks[] = {
        {"attack", outcome_of([&] { return attack_value(in.strength, in.level); }),
         exact_outcome({20 * S, L + 9})},
        {"crit", outcome_of([&] { return crit_value(in.agility); }), exact_outcome({A, 3})},
        {"magic", outcome_of([&] { return magic_value(in.intellect, in.level); }),
         exact_outcome({30 * I, L + 9})},
        {"mana", outcome_of([&] { return mana_value(in.intellect, in.level); }),
         exact_outcome({5000 * I, L + 99})},
        {"mana regen", outcome_of([&] { return mana_regen_value(in.intellect, in.level); }),
         exact_outcome({I, L + 9})},
        {"delay percent", outcome_of([&] { return delay_percent(delay, in.level); }),
         exact_outcome({100 * V, 10 * G + V + 100})},
        {"crit percent", outcome_of([&] { return crit_percent(crit, in.level); }),
         exact_outcome({20 * C, L + 9})},
        {"defence percent", outcome_of([&] { return defence_percent(defence, in.level); }),
         exact_outcome({100 * D, 100 * G + D + 1000})},
        {"experience", outcome_of([&] { return experience(in.level); }), exact_xp},
    };
    for (const auto& c : checks) {
        EXPECT_EQ(c.actual, c.expected) << c.step << " for S=" << S << " A=" << A
                                        << " I=" << I << " L=" << L;
    }
}

class RandomInputs {
public:
    // A value in [-limit, limit], the limit picked among a tiny one (zeros
    // appear), a small one and `large`.
    std::int32_t primary(std::int64_t large) {
        const std::int64_t limits[] = {3, 1000, large};
        return in_range(limits[next(3)]);
    }
    std::int32_t in_range(std::int64_t limit) {
        return static_cast<std::int32_t>(next(2 * limit + 1) - limit);
    }
    Inputs at_level(std::int32_t level) {
        return {primary(40'000'000), primary(400'000'000), primary(40'000'000), level};
    }

private:
    std::int64_t next(std::int64_t count) {
        return static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(count));
    }
    std::mt19937_64 engine_{20240611};
};

// Every level around the zero divisors at -99, -9 and -1.
TEST(StatFormulasExact, SmallLevels) {
    RandomInputs random;
    for (std::int32_t level = -120; level <= 120; ++level) {
        for (int i = 0; i < 40 && !HasFailure(); ++i) expect_exact(random.at_level(level));
    }
}

TEST(StatFormulasExact, LargeLevels) {
    RandomInputs random;
    for (int i = 0; i < 10000 && !HasFailure(); ++i) {
        expect_exact(random.at_level(random.in_range(20000)));
    }
}

}  // namespace
}  // namespace stat_calculator
