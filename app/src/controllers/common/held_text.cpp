#include "controllers/common/held_text.hpp"

#include <QtCore/QObject>

#include <utility>
#include <vector>

#include "text_of.hpp"

namespace quillmoor::app::controllers::common {

namespace {

// The texts held for one window, a child of the window: it goes with it. It words them again
// after the controllers' own handlers of the change, which may have written the line anew.
class HeldTexts : public QObject {
public:
    explicit HeldTexts(MainWindow& window) : QObject(&window) {
        QObject::connect(&window, &MainWindow::language_index_changed, this, [this, &window] { reword(window); });
    }

    static HeldTexts& of(MainWindow& window) {
        // Without a meta-object of its own, findChild would take any child for it.
        for (QObject* const child : window.children()) {
            if (auto* const held = dynamic_cast<HeldTexts*>(child)) return *held;
        }
        return *new HeldTexts(window);
    }

    void hold(MainWindow& window, StatusLine line, HeldText text) {
        std::erase_if(held_, [&](const Entry& entry) { return entry.line.write == line.write; });
        held_.push_back(Entry{.line = line, .text = std::move(text)});
        word_held_text(window, held_.back().line, held_.back().text);
    }

private:
    struct Entry {
        StatusLine line;
        HeldText text;
    };

    void reword(MainWindow& window) {
        std::erase_if(held_,
                      [&](const Entry& entry) { return (window.*entry.line.read)() != text_of(entry.text.shown); });
        for (Entry& entry : held_) word_held_text(window, entry.line, entry.text);
    }

    std::vector<Entry> held_;
};

}  // namespace

void word_held_text(MainWindow& window, StatusLine line, HeldText& held) {
    held.shown = held.wording(window.language());
    (window.*line.write)(text_of(held.shown));
}

void show_held_text(MainWindow& window, StatusLine line, std::function<std::string(DataLanguage)> wording) {
    HeldTexts::of(window).hold(window, line, HeldText{.wording = std::move(wording), .shown = {}});
}

}  // namespace quillmoor::app::controllers::common
