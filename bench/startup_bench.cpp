// How fast each program's window opens and how much memory it takes,
// beside an empty Qt window of the same size, in one run: the time from
// creating the window to the end of its first paint, and the heap memory
// that one window kept open holds. (Resident memory would read 0 here once
// the heap reuses what earlier openings freed; bench/x_bench.sh measures
// whole processes.)
//
// Usage: startup_bench [RUNS]   (default 20; offscreen platform unless
// QT_QPA_PLATFORM says otherwise)

#include "decor_editor/main_form.h"
#include "item_editor/main_form.h"
#include "loot_editor/main_form.h"
#include "loot_editor/names_form.h"
#include "monster_editor/main_form.h"
#include "quest_editor/main_form.h"
#include "spawn_editor/main_form.h"
#include "stat_calculator/main_form.h"
#include "ui/program/application.h"

#include <malloc.h>

#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Ends the event loop when the window has painted itself once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

double open_seconds(const WindowFactory& make) {
    const auto start = std::chrono::steady_clock::now();
    QEventLoop loop;
    FirstPaint first_paint(loop);
    auto window = make();
    window->installEventFilter(&first_paint);
    window->show();
    loop.exec();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Plain Qt widgets of the kinds and number the item editor's window holds:
// the floor of what its controls can cost.
std::unique_ptr<QWidget> plain_widgets_like_the_item_editor() {
    auto window = std::make_unique<QWidget>();
    window->resize(680, 365);
    for (int i = 0; i < 7; ++i) {
        auto* combo = new QComboBox(window.get());
        combo->setEditable(true);
        for (int entry = 0; entry < 30; ++entry) combo->addItem(QString::number(entry));
        combo->setGeometry(10, i * 24, 180, 24);
    }
    for (int i = 0; i < 17; ++i) (new QLineEdit(window.get()))->setGeometry(200, i * 20, 50, 20);
    for (int i = 0; i < 25; ++i) (new QLabel(QStringLiteral("Label"), window.get()))->setGeometry(300, i * 14, 50, 14);
    auto* list = new QListWidget(window.get());
    list->setGeometry(424, 8, 249, 321);
    for (int entry = 0; entry < 13; ++entry) list->addItem(QStringLiteral("id:1   item"));
    return window;
}

// Plain Qt widgets of the kinds and number the loot editor's main window
// holds: 21 editable combo boxes (20 of them with 101 entries), 20 line
// edits, a list, a few labels and buttons.
std::unique_ptr<QWidget> plain_widgets_like_the_loot_editor() {
    auto window = std::make_unique<QWidget>();
    window->resize(614, 600);
    for (int i = 0; i < 21; ++i) {
        auto* combo = new QComboBox(window.get());
        combo->setEditable(true);
        const int entries = i == 0 ? 50 : 101;
        for (int entry = 0; entry < entries; ++entry) combo->addItem(QString::number(entry));
        combo->setGeometry(16, 16 + i * 24, 210, 24);
    }
    for (int i = 0; i < 20; ++i) (new QLineEdit(window.get()))->setGeometry(224, 80 + i * 24, 50, 21);
    for (int i = 0; i < 4; ++i) (new QLabel(QStringLiteral("Label"), window.get()))->setGeometry(16, i * 25, 89, 25);
    auto* list = new QListWidget(window.get());
    list->setGeometry(424, 8, 185, 553);
    return window;
}

// The loot editor as it starts: the main window, with the names window
// created hidden beside it.
struct LootEditorAtStart : loot_editor::TForm1 {
    loot_editor::TForm2 names{*this};
};

// Bytes handed out by the heap and not yet freed, small blocks and
// mapped ones.
long heap_in_use_kib() {
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

void measure(const char* name, const WindowFactory& make, int runs) {
    open_seconds(make);  // the first opening loads fonts and styles once
    double total = 0;
    for (int i = 0; i < runs; ++i) total += open_seconds(make);
    const long before = heap_in_use_kib();
    auto kept = make();
    kept->show();
    QCoreApplication::processEvents();
    const long held = heap_in_use_kib() - before;
    std::printf("  %-30s %8.2f ms to first paint %8ld KiB of heap held\n", name, total / runs * 1e3, held);
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // The decoration editor loads its tile sheet at start, the loot editor
    // the item names.
    std::string folder = (fs::temp_directory_path() / "startup-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    fs::copy_file(fs::path(SAMPLE_DIR) / "decor_block.bmp", fs::path(folder) / "decor_block.bmp");
    fs::copy_file(fs::path(SAMPLE_DIR) / "items_name_file.prf", fs::path(folder) / "items_name_file.prf");
    fs::current_path(folder);

    ui::TApplication app(argc, argv, QStringLiteral("startup_bench"));
    std::printf("opening a window, mean of %d runs, %s platform:\n", runs, std::getenv("QT_QPA_PLATFORM"));
    measure("empty Qt window", [] {
        auto w = std::make_unique<QWidget>();
        w->resize(680, 365);
        return w;
    }, runs);
    measure("plain Qt, item editor's kinds", plain_widgets_like_the_item_editor, runs);
    measure("item_editor", [] { return std::make_unique<item_editor::TForm1>(content::Edition::Full); }, runs);
    measure("item_editor_basic", [] { return std::make_unique<item_editor::TForm1>(content::Edition::Basic); },
            runs);
    measure("empty Qt window, loot size", [] {
        auto w = std::make_unique<QWidget>();
        w->resize(614, 600);
        return w;
    }, runs);
    measure("plain Qt, loot editor's kinds", plain_widgets_like_the_loot_editor, runs);
    measure("loot_editor", [] { return std::make_unique<LootEditorAtStart>(); }, runs);
    measure("monster_editor", [] { return std::make_unique<monster_editor::TForm1>(); }, runs);
    measure("quest_editor", [] { return std::make_unique<quest_editor::TForm1>(); }, runs);
    measure("decor_editor", [] { return std::make_unique<decor_editor::TForm1>(); }, runs);
    measure("spawn_editor", [] { return std::make_unique<spawn_editor::TForm1>(); }, runs);
    measure("stat_calculator", [] { return std::make_unique<stat_calculator::TForm1>(); }, runs);

    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(folder, ignored);
    return 0;
}
