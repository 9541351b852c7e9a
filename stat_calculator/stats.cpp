/*
 * Turns primary values and a level into the displayed statistics, with no state kept between
 * calls. Integer products and level differences are formed first, wrapping to 32 bits, and are
 * then widened to long double for the quotients. Most quotients leave through one conversion that
 * truncates and saturates, while health, defence and the primary value stay integers throughout.
 * The percentage functions expect statistics computed beforehand, not the raw primaries.
 * Exceptions from a division or conversion pass straight to the caller.
 */
#include "stats.h"

#include <cmath>
#include <limits>

#include "runtime/exceptions.h"

namespace stat_calculator {

namespace {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the formulas need a 64-bit significand");

// Two's complement wrap of an exact integer to 32 bits (well defined in C++20).
std::int32_t wrap32(std::int64_t exact) { return static_cast<std::int32_t>(exact); }

// The 64-bit factor makes the product exact before it wraps: 50 * 50,000,000 = 2,500,000,000
// becomes -1,794,967,296.
std::int32_t times(std::int64_t factor, std::int32_t value) { return wrap32(factor * value); }

std::int32_t level_less(std::int32_t level, std::int64_t amount) { return wrap32(level - amount); }

Extended ext(std::int32_t value) { return static_cast<Extended>(value); }

Extended divide(Extended dividend, Extended divisor) {
    // Tested by hand because a plain floating-point division would normally yield an infinity or
    // NaN instead of an exception.
    if (divisor == 0.0L) {
        if (dividend == 0.0L) throw runtime::EInvalidOp();
        throw runtime::EZeroDivide();
    }
    return dividend / divisor;
}

Extended level_factor(std::int32_t level, Extended scale) {
    return ext(level_less(level, 1)) / scale + 1.0L;
}

Extended f10(std::int32_t level) { return level_factor(level, 10.0L); }
Extended f100(std::int32_t level) { return level_factor(level, 100.0L); }

// Rounds to double, truncates toward zero, saturates beyond the 64-bit range.
std::int64_t shown_whole(Extended value) {
    // Rounding to double first lets a quotient a hair below 30, within long double error, count as
    // 30 and not 29.
    const double whole = std::trunc(static_cast<double>(value));
    constexpr double two_to_63 = 9223372036854775808.0;
    // NaN compares false with both limits below, so it has to be stopped before the cast.
    if (std::isnan(whole)) throw runtime::EInvalidOp();
    // The limits are asymmetric because 2^63 itself does not fit in 64 signed bits, while -2^63
    // does.
    if (whole >= two_to_63) return std::numeric_limits<std::int64_t>::max();
    if (whole < -two_to_63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t attack_value(std::int32_t strength, std::int32_t level) {
    return shown_whole(divide(ext(times(2, strength)), f10(level)));
}

std::int32_t health_value(std::int32_t strength) { return times(50, strength); }

std::int32_t crit_value(std::int32_t agility) {
    // |A / 3| < 2^31, so the truncated quotient always fits.
    return static_cast<std::int32_t>(std::trunc(divide(ext(agility), 3.0L)));
}

std::int32_t defence_value(std::int32_t agility) { return times(5, agility); }

std::int64_t magic_value(std::int32_t intellect, std::int32_t level) {
    return shown_whole(divide(ext(times(3, intellect)), f10(level)));
}

std::int64_t mana_value(std::int32_t intellect, std::int32_t level) {
    return shown_whole(divide(ext(times(50, intellect)), f100(level)));
}

std::int64_t mana_regen_value(std::int32_t intellect, std::int32_t level) {
    return shown_whole(divide(0.1L * ext(intellect), f10(level)));
}

std::int64_t delay_percent(std::int32_t delay, std::int32_t level) {
    const Extended denominator = ext(times(10, level_less(level, 1))) + ext(delay) + 100.0L;
    return shown_whole(divide(100.0L * ext(delay), denominator));
}

std::int64_t crit_percent(std::int32_t crit, std::int32_t level) {
    // Doubling comes before truncation: crit 5 at level 2 gives 2 * 4.54 = 9.09, shown as 9, not
    // 8.
    return shown_whole(2.0L * divide(ext(crit), f10(level)));
}

std::int64_t defence_percent(std::int32_t defence, std::int32_t level) {
    const Extended denominator =
        ext(times(100, level_less(level, 1))) + ext(defence) + 1000.0L;
    return shown_whole(divide(100.0L * ext(defence), denominator));
}

std::int64_t experience(std::int32_t level) {
    const Extended m = ext(level_less(level, 2));
    // At level 3, m = 1 gives 10 / 1.333 = 7.5 and growth 1.1333, so 200 * 1.1333 shows 226. At
    // level -1 the inner divisor is zero and throws.
    const Extended growth = divide(m, divide(10.0L, m / 3.0L + 1.0L)) + 1.0L;
    return shown_whole(growth * ext(times(100, level_less(level, 1))));
}

std::int32_t primary_for_level(std::int32_t level) {
    return wrap32(3 * static_cast<std::int64_t>(level_less(level, 1)) + 15);
}

}  // namespace stat_calculator
