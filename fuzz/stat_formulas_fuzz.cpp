// The calculator's formulas on any strength, agility, intellect and level
// (the first 16 bytes), each step as the window runs it; only the two
// floating-point failures may stop a step. Undefined arithmetic is UBSan's.
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "stat_calculator/stats.h"

#include <functional>

namespace {

void step(const std::function<void()>& run) {
    try {
        run();
    } catch (const runtime::EZeroDivide&) {
    } catch (const runtime::EInvalidOp&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace stat_calculator;
    const auto inputs = fuzz::leading_integers({data, size}, 4);
    const std::int32_t strength = inputs[0], agility = inputs[1], intellect = inputs[2], level = inputs[3];
    volatile std::int64_t sink = 0;
    step([&] { sink = attack_value(strength, level); });
    step([&] { sink = health_value(strength); });
    step([&] { sink = crit_value(agility); });
    step([&] { sink = defence_value(agility); });
    step([&] { sink = magic_value(intellect, level); });
    step([&] { sink = mana_value(intellect, level); });
    step([&] { sink = mana_regen_value(intellect, level); });
    step([&] { sink = delay_percent(delay_value(agility), level); });
    step([&] { sink = crit_percent(crit_value(agility), level); });
    step([&] { sink = defence_percent(defence_value(agility), level); });
    step([&] { sink = experience(level); });
    step([&] { sink = primary_for_level(level); });
    return 0;
}
