#include "controllers/common/held_text.hpp"

#include <QtCore/QObject>

#include <algorithm>
#include <utility>
#include <vector>

#include "text_of.hpp"

namespace quillmoor::app::controllers::common {

namespace {

// The texts held for one window, a child of the window: it goes with it. It words them again
// after the controllers' own handlers of the change, which may have written a line anew.
class HeldTexts : public QObject {
public:
    explicit HeldTexts(MainWindow& window) : QObject(&window) {
        QObject::connect(&window, &MainWindow::language_index_changed, this, [this, &window] { reword(window); });
    }

    static HeldTexts* find(const MainWindow& window) {
        // Without a meta-object of its own, findChild would take any child for it.
        for (QObject* const child : window.children()) {
            if (auto* const held = dynamic_cast<HeldTexts*>(child)) return held;
        }
        return nullptr;
    }

    static HeldTexts& of(MainWindow& window) {
        if (HeldTexts* const held = find(window)) return *held;
        return *new HeldTexts(window);
    }

    void hold(MainWindow& window, StatusLine line, HeldText text) {
        forget(line);
        held_.push_back(Entry{.line = line, .text = std::move(text)});
        word(window, held_.back());
    }

    HeldText* shown_on(const MainWindow& window, StatusLine line) {
        const auto found =
            std::ranges::find_if(held_, [&](const Entry& entry) { return entry.line.write == line.write; });
        if (found == held_.end() || !shows(window, *found)) return nullptr;
        return &found->text;
    }

    void forget(StatusLine line) {
        std::erase_if(held_, [&](const Entry& entry) { return entry.line.write == line.write; });
    }

    void reword_line(MainWindow& window, StatusLine line) {
        for (Entry& entry : held_) {
            if (entry.line.write == line.write) word(window, entry);
        }
    }

private:
    struct Entry {
        StatusLine line;
        HeldText text;
    };

    static bool shows(const MainWindow& window, const Entry& entry) {
        return (window.*entry.line.read)() == text_of(entry.text.shown);
    }

    static void word(MainWindow& window, Entry& entry) {
        entry.text.shown = entry.text.wording(window.language());
        (window.*entry.line.write)(text_of(entry.text.shown));
    }

    void reword(MainWindow& window) {
        std::erase_if(held_, [&](const Entry& entry) { return !shows(window, entry); });
        for (Entry& entry : held_) word(window, entry);
    }

    std::vector<Entry> held_;
};

}  // namespace

void show_held_text(MainWindow& window, StatusLine line, std::function<std::string(DataLanguage)> wording) {
    show_held_text(window, line, HeldText{.wording = std::move(wording)});
}

void show_held_text(MainWindow& window, StatusLine line, HeldText text) {
    HeldTexts::of(window).hold(window, line, std::move(text));
}

const HeldText* held_text(const MainWindow& window, StatusLine line) {
    HeldTexts* const held = HeldTexts::find(window);
    return held == nullptr ? nullptr : held->shown_on(window, line);
}

void restate_held_text(MainWindow& window, StatusLine line, bool keep) {
    HeldTexts* const held = HeldTexts::find(window);
    if (held == nullptr || held->shown_on(window, line) == nullptr) {
        if (held != nullptr) held->forget(line);
        return;
    }
    if (keep) return held->reword_line(window, line);
    drop_held_text(window, line);
}

void drop_held_text(MainWindow& window, StatusLine line) {
    if (HeldTexts* const held = HeldTexts::find(window)) {
        const bool shown = held->shown_on(window, line) != nullptr;
        held->forget(line);
        if (shown) (window.*line.write)(QString());
    }
}

void forget_held_text(MainWindow& window, StatusLine line) {
    if (HeldTexts* const held = HeldTexts::find(window)) held->forget(line);
}

}  // namespace quillmoor::app::controllers::common
