/*
 * Keeps, for each window, the texts its lines show together with the functions that word them, and
 * writes them again when the language changes. The free functions at the end find the window's one
 * store among its children; showing a text creates it, while reading or dropping does nothing
 * without it. A line is known by its write function, and its text counts as shown only while the
 * property still reads the same words. A form with a list for kept refusals also has the refusals
 * of its other fields stored and published there.
 */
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
    // The window as parent deletes this object. Qt calls slots in the order they were connected,
    // so handlers connected before the first text was held have already run when this one does.
    explicit HeldTexts(MainWindow& window) : QObject(&window) {
        QObject::connect(&window, &MainWindow::language_index_changed, this, [this, &window] { reword(window); });
    }

    // The children are plain pointers even in a const window, which is how the reading functions
    // reach a store they can call.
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

    // The order matters: keep_aside must move the refusal now shown to the kept ones before
    // forget_shown erases the line's entry, and it reads the new text before that is moved away.
    void hold(MainWindow& window, StatusLine line, HeldText text) {
        if (line.write_kept != nullptr) keep_aside(window, line, text);
        forget_shown(line);
        held_.push_back(Entry{.line = line, .text = std::move(text)});
        word(window, held_.back());
    }

    // An entry whose line was overwritten gives null here but is not erased. The pointer leads
    // into the vector, so it holds only until the next text is added or removed.
    HeldText* shown_on(const MainWindow& window, StatusLine line) {
        const auto found =
            std::ranges::find_if(held_, [&](const Entry& entry) { return entry.line.write == line.write; });
        if (found == held_.end() || !shows(window, *found)) return nullptr;
        return &found->text;
    }

    // Lets the text `line` shows go, and the refusals kept beside it.
    void forget(MainWindow& window, StatusLine line) {
        forget_shown(line);
        if (std::erase_if(kept_, [&](const Entry& entry) { return entry.line.write == line.write; }) > 0)
            publish(window, line);
    }

    void forget_shown(StatusLine line) {
        std::erase_if(held_, [&](const Entry& entry) { return entry.line.write == line.write; });
    }

    // Writes the line without checking what it shows, so the caller must first forget a text the
    // line no longer shows, or it would overwrite the newer one.
    void reword_line(MainWindow& window, StatusLine line) {
        for (Entry& entry : held_) {
            if (entry.line.write == line.write) word(window, entry);
        }
        reword_kept(window, line);
    }

    std::vector<const HeldText*> refusals(const MainWindow& window, StatusLine line) {
        std::vector<const HeldText*> found;
        if (const HeldText* const shown = shown_on(window, line); shown != nullptr && shown->refusal)
            found.push_back(shown);
        for (const Entry& entry : kept_) {
            if (entry.line.write == line.write) found.push_back(&entry.text);
        }
        return found;
    }

    // Looks at the shown refusal first, then at the kept ones. Emptying the line brings no kept
    // refusal up to it: those stay in their own list.
    void withdraw(MainWindow& window, StatusLine line, int field) {
        if (const HeldText* const shown = shown_on(window, line);
            shown != nullptr && shown->refusal && shown->field == field) {
            forget_shown(line);
            (window.*line.write)(QString());
            return;
        }
        if (std::erase_if(kept_, [&](const Entry& entry) {
                return entry.line.write == line.write && entry.text.field == field;
            }) > 0) {
            publish(window, line);
        }
    }

    // With opening 4, a kept refusal of opening 3 goes, while one of 4 or 0 stays; an argument of
    // 0 removes nothing.
    void drop_other_openings(MainWindow& window, StatusLine line, std::uint64_t opening) {
        if (std::erase_if(kept_, [&](const Entry& entry) {
                return entry.line.write == line.write && !same_opening(entry.text.opening, opening);
            }) > 0) {
            publish(window, line);
        }
    }

private:
    struct Entry {
        StatusLine line;
        HeldText text;
    };

    // A form that counts no openings of its editor holds its refusals under none (0): its
    // closing and its next opening take them, and two of them are of one opening.
    static bool same_opening(std::uint64_t a, std::uint64_t b) { return a == 0 || b == 0 || a == b; }

    // Compares words only: another writer that puts the very same text on the line leaves it
    // counted as held.
    static bool shows(const MainWindow& window, const Entry& entry) {
        return (window.*entry.line.read)() == text_of(entry.text.shown);
    }

    static void word(MainWindow& window, Entry& entry) {
        // Stored before the write, so that code run by the write already finds the line and the
        // held text equal.
        entry.text.shown = entry.text.wording(window.language());
        (window.*entry.line.write)(text_of(entry.text.shown));
    }

    void reword(MainWindow& window) {
        // This check needs the old words, so it comes before any text is worded again. Kept
        // refusals have no such check, since the line does not show them.
        std::erase_if(held_, [&](const Entry& entry) { return !shows(window, entry); });
        for (Entry& entry : held_) word(window, entry);
        // Each line is listed once, as reword_kept words and publishes all of a line's kept
        // refusals together.
        std::vector<StatusLine> lines;
        for (const Entry& entry : kept_) {
            if (std::ranges::none_of(lines, [&](StatusLine line) { return line.write == entry.line.write; }))
                lines.push_back(entry.line);
        }
        for (const StatusLine line : lines) reword_kept(window, line);
    }

    void reword_kept(MainWindow& window, StatusLine line) {
        bool any = false;
        for (Entry& entry : kept_) {
            if (entry.line.write != line.write) continue;
            entry.text.shown = entry.text.wording(window.language());
            any = true;
        }
        if (any) publish(window, line);
    }

    // A refusal of another field of the same opening of its form stays beside the new one; one
    // of the same field gives way to it, and a text that is no refusal ends them all.
    void keep_aside(MainWindow& window, StatusLine line, const HeldText& coming) {
        // Erasing and adding are both done before the one publish at the end. Say field 2 is shown
        // and field 3 is refused in the same opening: 2 moves to the kept ones. If 2 is then
        // refused again, its kept entry goes and 3 takes its place there.
        const std::size_t before = kept_.size();
        std::erase_if(kept_, [&](const Entry& entry) {
            return entry.line.write == line.write && (!coming.refusal || entry.text.field == coming.field ||
                                                      !same_opening(entry.text.opening, coming.opening));
        });
        bool changed = kept_.size() != before;
        const auto shown = std::ranges::find_if(
            held_, [&](const Entry& entry) { return entry.line.write == line.write && shows(window, entry); });
        // A refusal under field 0 is not kept, because the published list has no place for it.
        if (coming.refusal && shown != held_.end() && shown->text.refusal && shown->text.field != 0 &&
            shown->text.field != coming.field && same_opening(shown->text.opening, coming.opening)) {
            // The entry left in held_ has lost its text but not its line, by which forget_shown
            // then erases it.
            kept_.push_back(std::move(*shown));
            changed = true;
        }
        if (changed) publish(window, line);
    }

    // Writes the kept refusals of `line` where its form shows them, each at its field's number.
    void publish(MainWindow& window, StatusLine line) const {
        if (line.write_kept == nullptr) return;
        // The index is the field's number, with empty texts filling the gaps: a lone refusal of
        // field 3 gives four texts, the first three empty. With nothing kept the list is empty,
        // which clears what the form showed.
        QStringList texts;
        for (const Entry& entry : kept_) {
            if (entry.line.write != line.write || entry.text.field <= 0) continue;
            const auto at = static_cast<qsizetype>(entry.text.field);
            while (texts.size() <= at) texts.append(QString());
            texts[at] = text_of(entry.text.shown);
        }
        (window.*line.write_kept)(texts);
    }

    // Holds at most one entry per line, since hold erases the line's earlier one before it adds.
    std::vector<Entry> held_;
    // The refusals of other fields that stand beside the one a line shows.
    std::vector<Entry> kept_;
};

}  // namespace

// Held under field 0 and not as a refusal, so on a line that keeps refusals it ends those too.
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

std::vector<const HeldText*> held_refusals(const MainWindow& window, StatusLine line) {
    HeldTexts* const held = HeldTexts::find(window);
    return held == nullptr ? std::vector<const HeldText*>{} : held->refusals(window, line);
}

void withdraw_refusal(MainWindow& window, StatusLine line, int field) {
    if (HeldTexts* const held = HeldTexts::find(window)) held->withdraw(window, line, field);
}

// Every refusal is judged before the first one goes. The withdrawal is by field number, as the
// pointers may no longer be valid after it.
void withdraw_mended_refusals(MainWindow& window, StatusLine line, const std::function<bool(const HeldText&)>& mended) {
    // The fields first: a withdrawal changes the list being read.
    std::vector<int> fields;
    for (const HeldText* const held : held_refusals(window, line)) {
        if (mended(*held)) fields.push_back(held->field);
    }
    for (const int field : fields) withdraw_refusal(window, line, field);
}

// Empties the line whatever it shows, unlike drop_held_text, which leaves a newer text in place.
void clear_held_line(MainWindow& window, StatusLine line) {
    forget_held_text(window, line);
    (window.*line.write)(QString());
}

void drop_kept_refusals_of_other_openings(MainWindow& window, StatusLine line, std::uint64_t opening) {
    if (HeldTexts* const held = HeldTexts::find(window)) held->drop_other_openings(window, line, opening);
}

void restate_held_text(MainWindow& window, StatusLine line, bool keep) {
    HeldTexts* const held = HeldTexts::find(window);
    if (held == nullptr) return;
    if (!keep) return drop_held_text(window, line);
    // A text the line no longer shows is forgotten, not said again; the refusals kept beside it
    // are worded anew all the same.
    if (held->shown_on(window, line) == nullptr) held->forget_shown(line);
    held->reword_line(window, line);
}

void drop_held_text(MainWindow& window, StatusLine line) {
    if (HeldTexts* const held = HeldTexts::find(window)) {
        // Read before forget, which erases the entry this test needs.
        const bool shown = held->shown_on(window, line) != nullptr;
        held->forget(window, line);
        if (shown) (window.*line.write)(QString());
    }
}

void forget_held_text(MainWindow& window, StatusLine line) {
    if (HeldTexts* const held = HeldTexts::find(window)) held->forget(window, line);
}

}  // namespace quillmoor::app::controllers::common
