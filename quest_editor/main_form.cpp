/*
 * Runs a window that edits one quest at a time: quests holds the table, and the boxes hold what is
 * shown of the current quest. fields_ ties the kind selectors and number boxes to fields of the
 * record, and view_ holds the callbacks through which the table fills the list, the name, the hint
 * and the boxes. A Save asks about a hint that would be cut, gathers the window's values, stores
 * them in the table and then writes the files, and an exception on the way stops it before the
 * writing. Choosing another quest goes through the same Save before current moves.
 */
#include "main_form.h"

#include "content/fields.h"
#include "program_names.h"
#include "runtime/exceptions.h"
#include "ui/guard.h"
#include "ui/painting/text.h"
#include "ui/program/question.h"
#include "ui/program/table_editor_edits.h"
#include "window_icon.h"

#include <array>

namespace quest_editor {

namespace {

const ui::FormLook kLook{
    QString::fromUtf8(program_names::quest_editor), 0, 0, 490, 563, ui::BorderStyle::Sizeable, ui::Placement::ScreenCentre,
    ui::colours::clBtnFace, ui::looks::kWindowFont,
};

}  // namespace

TForm1::TForm1() : ui::TForm(kLook) {
    setWindowIcon(quest_editor_icon());

    const std::array conditions{&cond_form1, &cond_form2, &cond_form3, &cond_form4, &cond_form5};
    const std::array actions{&action_form1, &action_form2, &action_form3, &action_form4, &action_form5};
    const std::vector<QString> condition_kinds = ui::list_entries(content::fields::list(content::fields::ListId::ConditionKinds).entries);
    const std::vector<QString> action_kinds = ui::list_entries(content::fields::list(content::fields::ListId::ActionKinds).entries);
    // The entries go in before index 0 is chosen, as an empty selector has no entry 0.
    for (std::size_t row = 0; row < 5; ++row) {
        conditions[row]->set_items(condition_kinds);
        actions[row]->set_items(action_kinds);
        for (ui::TComboBox* box : {conditions[row], actions[row]}) {
            box->set_item_index(0);
            box->set_item_height(looks::kComboEntryHeight);
        }
    }
    ListBox1.widget()->setFont(font());
    Label14.widget()->setCursor(Qt::PointingHandCursor);

    const std::array condition_ids{&cond_id_form1, &cond_id_form2, &cond_id_form3, &cond_id_form4, &cond_id_form5};
    const std::array amounts{&cond_var1, &cond_var2, &cond_var3, &cond_var4, &cond_var5};
    const std::array action_ids{&action_id_form1, &action_id_form2, &action_id_form3, &action_id_form4,
                                &action_id_form5};
    const std::array values{&action_var1, &action_var2, &action_var3, &action_var4, &action_var5};
    // n counts the record's conditions from 1 and i the arrays from 0: n = 3 binds cond_form3,
    // cond_id_form3 and cond_var3. The order of the pushes matters, because fields ahead of a
    // refused one are already stored.
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const content::TQuestStepFields condition = content::condition_fields(n);
        fields_.push_back({condition.kind, conditions[i]});
        const QString which = QStringLiteral("требования %1").arg(n);
        fields_.push_back({condition.id, condition_ids[i], 0, ui::box_named(Label4, which)});
        fields_.push_back({condition.amount, amounts[i], 0, ui::box_named(Label5, which)});
    }
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const content::TQuestStepFields action = content::action_fields(n);
        fields_.push_back({action.kind, actions[i]});
        // With the label's caption this names the box in the message about a text that is no
        // integer, such as «Значение» действия 1.
        const QString which = QStringLiteral("действия %1").arg(n);
        fields_.push_back({action.id, action_ids[i], 0, ui::box_named(Label7, which)});
        fields_.push_back({action.amount, values[i], 0, ui::box_named(Label8, which)});
    }

    view_ = {
        [this] { ListBox1.set_items({}); },
        [this](const std::string& name) { ListBox1.add_item(ui::to_qstring(name)); },
        [this](const std::string& hint) {
            // Setting the text can fire OnChange, which resets hint_as_read_, so the bytes are
            // remembered afterwards. The other way round, an untouched hint would be stored as the
            // box wraps it.
            tip_form.set_text(ui::to_qstring(hint));
            hint_as_read_ = hint;
            hint_cut_accepted_.reset();
        },
        [this](const std::string& name) { name_form.set_text(name); },
        [this] { loader(); },
    };

    name_form.OnChange = [this] { name_formChange(); };
    tip_form.OnChange = [this] { hint_as_read_.reset(); };
    Button1.OnClick = [this] { Button1Click(); };
    button_save.OnClick = [this] { button_saveClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    Label14.OnClick = [this] { Label14Click(); };

    ui::set_tab_order({Button1.widget(), button_save.widget(), Button2.widget(), tip_form.widget(),
                       cond_form1.widget(), cond_form2.widget(), cond_form3.widget(), cond_form4.widget(),
                       cond_form5.widget(), cond_id_form1.widget(), cond_id_form2.widget(),
                       cond_id_form3.widget(), cond_id_form4.widget(), cond_id_form5.widget(),
                       cond_var1.widget(), cond_var2.widget(), cond_var3.widget(), cond_var4.widget(),
                       cond_var5.widget(), action_form1.widget(), action_form2.widget(), action_form3.widget(),
                       action_form4.widget(), action_form5.widget(), action_id_form1.widget(),
                       action_id_form2.widget(), action_id_form3.widget(), action_id_form4.widget(),
                       action_id_form5.widget(), action_var1.widget(), action_var2.widget(),
                       action_var3.widget(), action_var4.widget(), action_var5.widget(), name_form.widget(),
                       ListBox1.widget()});

    ui::guarded([this] { FormCreate(); });
    // The designed texts count as the shown state, so closing before a Load asks nothing until
    // something is typed.
    shown_texts_ = ui::TTypedTexts(*this);
    ui::install_editor_shell(*this, *this, button_save);
}

// The trial store goes into a copy of the table, so asking changes no quest in memory. It takes
// window_values directly and not through saver, so no question about the hint comes up here.
bool TForm1::has_unsaved_edits() const noexcept {
    return ui::table_editor_has_unsaved_edits(*this, quests, shown_texts_, [this] {
        return table_files::store_would_differ_from_files(
            quests, [this](content::TQuestTable& copy) { copy.store_quest(window_values()); });
    });
}

// An ECancelled from the Save passes on to the caller, which can then keep the window open.
void TForm1::save_unsaved_edits() { button_saveClick(); }

std::vector<std::string> TForm1::own_files() const { return ui::own_table_files(quests); }

// The list holds the names of quests 1 to 5 and the "!" of "+", not one
// entry per quest: the Load makes it anew.
void TForm1::load_files_again() {
    ui::load_table_again(quests, [this] { Button1Click(); }, [this] { show_quest(); }, nullptr);
}

std::string TForm1::hint_to_store() const {
    // Bytes that were read go back without conversion, so a hint that wraps past the fifth line,
    // or holds bytes the code page leaves undefined, survives browsing.
    if (hint_as_read_) return *hint_as_read_;
    // Only the lines that are stored need to be held by the code page.
    const QStringList shown = tip_form.lines();
    std::vector<std::string> lines;
    for (qsizetype line = 0; line < shown.size() && line < content::kStoredHintLines; ++line)
        lines.push_back(ui::to_ansi(shown[line]));
    return content::hint_from_lines(lines);
}

content::TQuestValues TForm1::window_values() const {
    // Every text is encoded here, before anything is stored or written.
    return {ui::read_fields(fields_), name_form.text(), hint_to_store()};
}

void TForm1::loader() {
    ui::show_fields(fields_, quests.records, quests.current);
    // Taken anew after the boxes are filled, since has_unsaved_edits needs the texts just shown to
    // tell typed ones from them.
    shown_texts_ = ui::TTypedTexts(*this);
}

void TForm1::saver() {
    // Asked before the store, so that a cancelled Save leaves the record in memory as it was.
    confirm_hint_cut();
    quests.store_quest(window_values());
}

namespace {

// The lines of the box after the fifth that hold text: the last of them
// (counted from 1), or 0 when there are none.
qsizetype last_line_lost(const QStringList& shown) {
    // Runs from the end, so empty lines at the bottom lose nothing: with five lines of text and
    // two empty ones it passes 7 and 6 and gives 0, with seven full lines it gives 7 at once.
    for (qsizetype line = shown.size(); line > content::kStoredHintLines; --line)
        if (!shown[line - 1].isEmpty()) return line;
    return 0;
}

ui::TQuestion hint_cut_question(qsizetype last_lost) {
    const int first_lost = content::kStoredHintLines + 1;
    const QString lost = last_lost == first_lost
                             ? QStringLiteral("Строка %1 будет потеряна.").arg(first_lost)
                             : QStringLiteral("Строки с %1-й по %2-ю будут потеряны.").arg(first_lost).arg(last_lost);
    return {QStringLiteral("Строк в подсказке: %1, а сохраняются только первые пять. %2").arg(last_lost).arg(lost),
            {QStringLiteral("Сохранить пять строк"), QStringLiteral("Отмена")}, 1, 1};
}

}  // namespace

void TForm1::confirm_hint_cut() {
    if (hint_as_read_) return;
    const qsizetype last_lost = last_line_lost(tip_form.lines());
    // An empty hint_cut_accepted_ equals no text, so a first cut is asked about.
    if (last_lost == 0 || hint_cut_accepted_ == tip_form.qtext()) return;
    if (ui::ask(*this, hint_cut_question(last_lost)) != 0) throw ui::ECancelled();
    hint_cut_accepted_ = tip_form.qtext();
}

void TForm1::show_quest() { quests.show_quest(view_); }

void TForm1::FormCreate() {
    quests.current = 1;
    ListBox1.set_item_index(1);
}

void TForm1::button_saveClick() {
    // When this throws, write_files is not reached.
    saver();
    quests.write_files();
}

void TForm1::Button1Click() { quests.load_quests(view_); }

void TForm1::ListBox1Click() {
    const int quest = ListBox1.item_index() + 1;
    // The list can run one ahead of the table, because a name typed before a Load makes an entry
    // of its own. Entry 100 then means quest 101, and the selection goes back to the quest shown.
    if (quest > content::TQuestTable::kCapacity) {
        ListBox1.set_item_index(quests.current - 1);
        throw runtime::ERefused("Квеста " + std::to_string(quest) + " быть не может: таблица вмещает " +
                                std::to_string(content::TQuestTable::kCapacity) +
                                " квестов. Ничего не сохранено и не изменено.");
    }
    // The Save stores into quests.current, so current moves only afterwards; if the Save throws,
    // the old quest stays current.
    ui::save_before_selecting(ListBox1, quests.current, [this] { button_saveClick(); });
    quests.current = quest;
    show_quest();
}

void TForm1::Button2Click() {
    // Goes first, so that a full table, which throws, adds no "!" to the list.
    quests.add_quest();
    ListBox1.add_item(QStringLiteral("!"));
}

void TForm1::name_formChange() {
    // The entry may not exist: into an empty list the name is appended as entry 0, while with
    // quest 7 current and five entries nothing is renamed.
    ui::rename_list_entry(ListBox1, quests.current - 1, name_form.qtext());
}

void TForm1::Label14Click() { ui::show_credit(QStringLiteral("QuestEditor — редактор квестов")); }

}  // namespace quest_editor
