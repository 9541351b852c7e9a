#include "main_form.h"

#include "box_value.h"
#include "program_names.h"
#include "stats.h"
#include "window_icon.h"

#include <array>
#include <string>
#include <tuple>

namespace stat_calculator {

namespace {

const ui::FormLook kLook{
    QString::fromUtf8(program_names::stat_calculator), 301, 136, 639, 332, ui::BorderStyle::Sizeable, ui::Placement::AsDesigned,
    ui::colours::clSilver, ui::FontLook{"MS Sans Serif", 11},
};

// One step of the recomputation: reads the input boxes as they are now and
// shows the formula's value in the box. A braced list is evaluated in
// order, so the first box named is read (and fails) first.
template <class Formula, class... Inputs>
void compute_into(ui::TEdit& box, Formula formula, const Inputs&... inputs) {
    const std::array<std::int32_t, sizeof...(Inputs)> values{box_value(inputs)...};
    box.set_text(std::to_string(std::apply(formula, values)));
}

}  // namespace

TForm1::TForm1() : ui::TForm(kLook) {
    setWindowIcon(stat_calculator_icon());

    // The experience and every derived value are shown, never typed.
    for (ui::TEdit* box : {&xp_form, &attack_form, &hp_form, &block_form, &speed_attack_form,
                           &attack_speed_percent_form, &miss_form, &miss_percent_form, &crit_form,
                           &crit_percent_form, &defend_form, &defend_percent_form, &mage_power_form,
                           &mana_form, &manaregen_form})
        box->set_enabled(false);

    str_form.OnChange = [this] { str_formChange(); };
    agi_form.OnChange = [this] { agi_formChange(); };
    int_form.OnChange = [this] { int_formChange(); };
    lvl_form.OnChange = [this] { lvl_formChange(); };
    xp_form.OnChange = [this] { lvl_formChange(); };
    Button1.OnClick = [this] { Button1Click(); };
}

// Each step reads its inputs anew, so the percentages take the values that
// the steps before them have just shown; a failure leaves the earlier steps
// shown and the later boxes as they were.
void TForm1::refresh_stats() {
    compute_into(attack_form, attack_value, strength_, level_);
    compute_into(hp_form, health_value, strength_);
    compute_into(block_form, block_value, strength_, level_);
    compute_into(speed_attack_form, delay_value, agility_);
    compute_into(miss_form, dodge_value, agility_);
    compute_into(crit_form, crit_value, agility_);
    compute_into(defend_form, defence_value, agility_);
    compute_into(mage_power_form, magic_value, intellect_, level_);
    compute_into(mana_form, mana_value, intellect_, level_);
    compute_into(manaregen_form, mana_regen_value, intellect_, level_);
    compute_into(attack_speed_percent_form, delay_percent, delay_, level_);
    compute_into(miss_percent_form, dodge_percent, delay_, level_);
    compute_into(crit_percent_form, crit_percent, crit_, level_);
    compute_into(defend_percent_form, defence_percent, defence_, level_);
}

void TForm1::fill_if_empty(ui::TEdit& box) {
    if (box.qtext().isEmpty()) box.set_text(QStringLiteral("1"));
}

void TForm1::primary_changed(ui::TEdit& box) {
    fill_if_empty(box);
    refresh_stats();
}

void TForm1::str_formChange() { primary_changed(str_form); }

void TForm1::agi_formChange() { primary_changed(agi_form); }

void TForm1::int_formChange() { primary_changed(int_form); }

// Showing a new experience runs this handler once more, nested, through
// the experience box; that run shows the same text, so nothing follows.
void TForm1::lvl_formChange() {
    fill_if_empty(lvl_form);
    refresh_stats();
    compute_into(xp_form, experience, level_);
}

// Each of the three boxes recomputes the derived values as it changes; the
// experience is left as it is.
void TForm1::Button1Click() {
    const std::string primary = std::to_string(primary_for_level(box_value(level_)));
    str_form.set_text(primary);
    agi_form.set_text(primary);
    int_form.set_text(primary);
}

}  // namespace stat_calculator
