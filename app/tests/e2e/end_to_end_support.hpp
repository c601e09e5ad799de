#pragma once

// The program started as a user starts it, with a temporary LOCALAPPDATA under the
// offscreen platform, and the report its driven build writes (driven_program.cpp).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QImage>

#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app_state.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "platform/files.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/open_password.hpp"
#include "startup/startup.hpp"
#include "temp_app_data.hpp"
#include "window_test_support.hpp"

extern char** environ;

// A pixel of a screenshot near the colour expected; a failure says where and what was found.
#define EXPECT_PIXEL_AT(image, x, y, expected)                                                                \
    EXPECT_TRUE(::quillmoor::app::testing::near_colour((image).pixelColor((x), (y)), (expected)))             \
        << #image << " at " << (x) << "," << (y) << ": " << (image).pixelColor((x), (y)).name().toStdString() \
        << " instead of " << QColor(expected).name().toStdString()
#define EXPECT_PIXEL(image, point, expected) EXPECT_PIXEL_AT(image, (point).x(), (point).y(), expected)

namespace quillmoor::app::e2e {

namespace fs = std::filesystem;

struct ReportLine {
    int pid = 0;
    std::vector<std::string> fields;
};

// Long enough for a slow machine; a test waits only for what must happen.
constexpr auto patience = std::chrono::seconds(60);

// The first geometry a script reported for the item at `path`.
// One step of a driven script: its fields separated by tabs, on a line of its own.
inline std::string step(std::span<const std::string> fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    return line + "\n";
}
inline std::string step(std::initializer_list<std::string> fields) {
    return step(std::span<const std::string>(fields.begin(), fields.size()));
}

// The Dark theme chosen on the settings' appearance tab, from any page.
inline std::string dark_theme_steps() {
    return step({"click", "nav_settings"}) + step({"click", "settings_tab_5"}) +
           step({"wait_item", "appearance_section/theme_tile_4"}) + step({"click", "appearance_section/theme_tile_4"}) +
           step({"wait", "theme_index", "4"});
}

// The wheel turned over `wheeled` until row `to` of a list shows, a few rows at a time: a view
// makes only the rows near the part it shows. Reports under `label`.
inline std::string wheeled_down(const std::string& label, const std::string& wheeled,
                                const std::function<std::string(int)>& row, int to) {
    std::string steps;
    for (int at = 4; at < to; at += 4) steps += step({"wheel_to", label, wheeled, row(at)});
    return steps + step({"wheel_to", label, wheeled, row(to)});
}

// Tab pressed row by row from row `from` of a list to row `to` (Shift+Tab where `to` lies above),
// each row named by `row(n)`: each press leaves the keyboard in its row or takes it to the
// next, never elsewhere, the control it comes to in view ("astray|<label>|…",
// "unseen|<label>|…").
inline std::string tabbed_row_by_row(const std::string& label, const std::function<std::string(int)>& row, int from,
                                     int to) {
    std::string steps;
    const int by = to > from ? 1 : -1;
    for (int at = from; at != to; at += by) {
        steps += step({"tab_along", label, by > 0 ? "Tab" : "Backtab", row(at), row(at + by)}) +
                 step({"keyboard_on", label, row(at + by)});
    }
    return steps;
}

// Steps as one field of a step that runs them later (`each_choice`, `press_beside`): their
// fields parted by "\x1f", the steps by "\x1e".
inline std::string packed(const std::string& steps) {
    std::string packed = steps;
    for (char& c : packed) {
        if (c == '\t') c = '\x1f';
        if (c == '\n') c = '\x1e';
    }
    return packed;
}

// The first user of a new data file, added on Settings › Users, where such a file opens.
inline std::string first_user_steps(const std::string& name = "Ann") {
    return step({"wait", "persons_required", "true"}) + step({"wait_item", "first_user_form/name_field"}) +
           step({"type", "first_user_form/name_field", name}) + step({"click", "first_user_form/add_button"}) +
           step({"wait", "persons_required", "false"}) + step({"wait", "persons", "1"});
}

// A first account "Courant" of the household's one person (ticked already), saved on the
// Accounts page.
inline std::string first_account_steps() {
    return step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", "Courant"}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
           step({"wait", "accounts", "1"});
}

// A detailed mortgage typed in the net-worth editor from the management tab (dates as typed,
// dd/mm/yyyy), paid from the first account on `payment_day`, owned by the first person, and
// saved. The fields after `payment_day` are what some cases type or check besides.
struct NewMortgage {
    std::string name;
    std::string principal;
    std::string start_date;
    std::string months;
    std::string rate;
    std::string first_installment;
    std::string payment_day;
    // The kind chosen first: the editor may still show the kind of the liability typed before.
    bool choose_kind = false;
    // `months` counts years, chosen in the duration's unit.
    bool in_years = false;
    // A monthly insurance, typed after the first installment when `insurance_mode` is given.
    std::string insurance_mode = {};
    std::string insurance_value = {};
    // Steps once the plan is previewed, before the owners.
    std::string previewed = {};
    // Steps with the form filled and its owner ticked, before the save.
    std::string before_save = {};
    // The household's liabilities once it is saved: it is the first unless told.
    std::string liabilities = "1";
    // The account the payments are taken from, as its choice reads: the first unless told.
    std::string payment_account = "#0";
};

// The detailed loan form opened and typed up to the payment day; neither waited on nor saved.
inline std::string mortgage_form_steps(const NewMortgage& loan) {
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    std::string steps = step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"});
    if (loan.choose_kind) steps += step({"choose", "net_worth_editor/liability_kind_row/field", "#0"});
    steps += step({"wait", "liability_form_kind_index", "0"}) +
             step({"type", form + "loan_name_row/field", loan.name}) +
             step({"type", form + "borrowed_principal_row/field", loan.principal}) +
             step({"type", form + "start_date_row/field/line_edit", loan.start_date}) +
             step({"type", form + "duration_row/field", loan.months});
    if (loan.in_years) {
        steps += step({"choose", form + "duration_unit_row/field", "Années"}) +
                 step({"wait", controllers::net_worth_controller::LoanEditorView::duration_unit_property, "1"});
    }
    steps += step({"type", form + "rate_row/field", loan.rate}) +
             step({"scroll", "net_worth_editor/editor_body", "450"}) +
             step({"type", form + "first_installment_row/field/line_edit", loan.first_installment});
    if (!loan.insurance_mode.empty()) {
        steps += step({"choose", form + "insurance_mode_row/field", loan.insurance_mode}) +
                 step({"type", form + "insurance_value_row/field", loan.insurance_value});
    }
    return steps + step({"choose", form + "payment_account_row/field", loan.payment_account}) +
           step({"type", form + "payment_day_row/field", loan.payment_day});
}

inline std::string new_mortgage_steps(const NewMortgage& loan) {
    return mortgage_form_steps(loan) + step({"wait", "loan_projection_valid", "true"}) +
           step({"wait", "mortgage_form_busy", "false"}) + loan.previewed +
           step({"scroll", "net_worth_editor/editor_body", "1100"}) +
           step({"click", "net_worth_editor/liability_owner_0"}) +
           step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) + loan.before_save +
           step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
           step({"wait", "net_worth_liabilities", loan.liabilities}) + step({"wait", "net_worth_busy", "false"});
}

// A click beside an editor holding what the user typed: it asks, and `asked` runs over the
// question (pictures); "Continuer la modification" keeps editing, and `kept` checks what was
// typed is still there; asked again, Escape keeps editing too; asked a third time,
// "Abandonner les modifications" does what the click does. The click is the steps of
// `gesture` (one at a point of a shade), or one at the centre of the item at `click`.
inline std::string unsaved_question_gesture_steps(const std::string& gesture, const std::string& asked,
                                                  const std::string& kept) {
    const std::string question = "unsaved_question_loader/";
    const std::string ask = gesture + step({"wait_item", question + "confirm_button"});
    return ask + asked + step({"click", question + "cancel_button"}) + step({"gone", question + "cancel_button"}) +
           kept + ask + step({"key", "Escape"}) + step({"gone", question + "cancel_button"}) + kept + ask +
           step({"click", question + "confirm_button"}) + step({"gone", question + "confirm_button"});
}
inline std::string unsaved_question_steps(const std::string& click, const std::string& asked, const std::string& kept) {
    return unsaved_question_gesture_steps(step({"click", click}), asked, kept);
}

// The report lines of the `kinds` of fault ("astray", "unringed" …), one "<kind> <label>: <why>"
// each, for a case to fail with.
inline std::string faults_of(const std::vector<ReportLine>& lines, std::initializer_list<std::string_view> kinds) {
    std::string faults;
    for (const auto& line : lines) {
        if (line.fields.size() < 3 || std::ranges::find(kinds, line.fields[0]) == kinds.end()) continue;
        faults += line.fields[0] + " " + line.fields[1] + ": " + line.fields[2] + "\n";
    }
    return faults;
}

// The labels the steps of `kind` reported ("keyboard_on", "typed_back" …): what was judged.
inline std::set<std::string> labels_of(const std::vector<ReportLine>& lines, std::string_view kind) {
    std::set<std::string> labels;
    for (const auto& line : lines) {
        if (line.fields.size() >= 2 && line.fields[0] == kind) labels.insert(line.fields[1]);
    }
    return labels;
}

// How a script ended: "script-done", or "script-failed <step>: <why>".
inline std::string script_end(const std::vector<ReportLine>& lines) {
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    return ended;
}

inline QRect geometry_of(const std::vector<ReportLine>& lines, const std::string& path) {
    for (const auto& line : lines) {
        if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == path) {
            return {std::stoi(line.fields[2]), std::stoi(line.fields[3]), std::stoi(line.fields[4]),
                    std::stoi(line.fields[5])};
        }
    }
    ADD_FAILURE() << "no geometry of " << path;
    return {};
}

// A screenshot the script took; an unreadable file fails the test.
inline QImage picture(const std::string& path) {
    QImage image(QString::fromStdString(path));
    EXPECT_FALSE(image.isNull()) << path;
    return image;
}

inline std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The first column of every row, as text, read without the program's own code.
inline std::vector<std::string> column(const fs::path& file, const char* sql) {
    std::vector<std::string> values;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(statement, 0);
                values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return values;
}

// This process's environment with `overrides` ("NAME=value") in place of its own values.
inline std::vector<std::string> environment_with(const std::vector<std::string>& overrides) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const bool replaced = std::ranges::any_of(overrides, [&](const std::string& change) {
            return text.substr(0, text.find('=') + 1) == change.substr(0, change.find('=') + 1);
        });
        if (!replaced) environment.push_back(text);
    }
    environment.insert(environment.end(), overrides.begin(), overrides.end());
    return environment;
}

inline std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (auto& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// A window of `width` x `height` at display scale `scale` ("1", "1.5"): the name of its case,
// "1280x720_scale_1_5", and the environment that sets its scale.
inline std::string scaled_window_name(int width, int height, const std::string& scale) {
    std::string name = std::to_string(width) + "x" + std::to_string(height) + "_scale_" + scale;
    for (char& c : name) c = c == '.' ? '_' : c;
    return name;
}
inline std::vector<std::string> scale_environment(const std::string& scale) {
    if (scale == "1") return {};
    return {"QT_SCALE_FACTOR=" + scale};
}

// A screen a refusal is looked at on: the window's language, the language it is changed to
// (to see the refusal kept and worded anew), its size, the display scale and the case's name.
struct RefusalScreen {
    const char* language;
    const char* other;
    int width;
    int height;
    const char* scale;
    const char* name;
};
inline void PrintTo(const RefusalScreen& screen, std::ostream* out) { *out << screen.language << ' ' << screen.name; }

// The five languages of the program, in the order the walks take them.
inline constexpr std::array<const char*, 5> kFiveLanguages{"fr", "de", "en", "es", "pt"};

// A 1280 × 720 screen at display scale 1 and at 1.5 (853 × 480 of the window's own units):
// where a page's lists, forms and cards have least room.
struct LeastScreen {
    int width;
    int height;
    const char* scale;
    const char* name;
};
inline constexpr std::array<LeastScreen, 2> kLeastScreens{
    {{1280, 720, "1", "1280x720"}, {853, 480, "1.5", "1280x720_scale_1_5"}}};

// Each language on each of the least screens, with no second language.
inline std::vector<RefusalScreen> refusal_screens_on_the_least_screen() {
    std::vector<RefusalScreen> all;
    for (const char* language : kFiveLanguages) {
        for (const LeastScreen& screen : kLeastScreens) {
            all.push_back({language, nullptr, screen.width, screen.height, screen.scale, screen.name});
        }
    }
    return all;
}

// A case's name: its screen's language, then the screen's own name.
inline constexpr auto language_and_screen = [](const auto& info) {
    return std::string(info.param.language) + "_" + info.param.name;
};

// The program's QML sources (its tests aside), each by its path under ui/ and its lines.
struct QmlSource {
    std::string file;
    std::vector<std::string> lines;
};
inline std::vector<QmlSource> screen_sources() {
    std::vector<QmlSource> sources;
    const fs::path ui = QUILLMOOR_UI_SOURCE_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        const fs::path relative = fs::relative(entry.path(), ui);
        if (entry.path().extension() != ".qml" || *relative.begin() == "tests") continue;
        std::ifstream in(entry.path());
        QmlSource source{relative.generic_string(), {}};
        for (std::string line; std::getline(in, line);) source.lines.push_back(line);
        sources.push_back(std::move(source));
    }
    return sources;
}

// What the program's QML sources declare (its tests aside): the objectName first given after
// each line that `opens` matches, so that a walk's rows are checked against the controls or
// surfaces the program has.
inline std::set<std::string> declared_object_names(const std::regex& opens) {
    std::set<std::string> names;
    const std::regex named(R"re(^\s*objectName:\s*"([a-z_]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(QUILLMOOR_UI_SOURCE_DIR)) {
        if (entry.path().extension() != ".qml" || entry.path().string().find("/tests/") != std::string::npos) continue;
        std::ifstream in(entry.path());
        bool opened = false;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, opens)) opened = true;
            std::smatch found;
            if (opened && std::regex_search(line, found, named)) {
                names.insert(found[1]);
                opened = false;
            }
        }
    }
    return names;
}

// A refused field of one of the program's lists, by the list's name and its enumerator's.
struct Listed {
    std::string_view list;
    std::string_view field;
    auto operator<=>(const Listed&) const = default;
};

#define QUILLMOOR_NAME_OF(name, value) std::string_view(#name),

// One of the program's lists of refused fields, its enumerators' names read through its
// X-macro (QUILLMOOR_NAME_OF): the controllers make their enumerations and QML its
// singletons from the same lists, so one field added there shows in a walk's table.
struct RefusedList {
    std::string_view list;
    std::vector<std::string_view> fields;
};

// A listed field no user's input can get refused, with why: a walk has no row for it.
struct Unreachable {
    Listed listed = {};
    std::string_view reason;
};

// One refusal of a form: what opens the form, what makes one field wrong, the press that is
// refused, the form and the item the refusal names, what mends it (empty for a refused
// action, which has nothing to mend) and what leaves the form.
struct Refusal {
    std::string name;
    // The program's list of refused fields and its enumerator this row presses; none for a
    // form whose refusal names no listed field.
    Listed listed = {};
    std::string open;
    std::string wrong;
    std::string press;
    std::string form;
    std::string field;
    std::string mend;
    std::string leave;
    // Steps that take the user away and back while the form stays open (another Settings
    // tab): the refusal is still there, under its field, when they end.
    std::string kept = {};
    // Whether the form shows no refusal once opened, before anything is typed.
    bool quiet_at_first = false;
    // Whether the refusal is told again in the window's new language; one composed in the
    // language of its moment (the dates') keeps it until the next press.
    bool retold = true;
    // The refusals of other fields that stood before the press and still stand beside its
    // own, each under its field until its own mending, in this order after `mend`.
    struct Standing {
        std::string field;
        std::string mend;
    };
    std::vector<Standing> standing = {};
    // The control that mends a refusal of no field of its own where it is not the item the
    // refusal stands beside (a split's first line's amount, its refusal under the figures):
    // it tells the refusal and takes the keyboard. None: the refused item itself.
    std::string mended_at = {};
};

// A row still faulty, on every screen or only on the one named.
struct NotYet {
    std::string row;
    std::string_view only_on = {};
};

// The steps of one row on the screen of `screen`: pressed, checked, kept, told again in the
// other language, mended, left.
// The step that judges `refusal`'s own refusal under its field, labelled `label`, and each
// refusal standing beside it under its own field.
inline std::string refusal_step(const Refusal& refusal, const std::string& label) {
    std::vector<std::string> fields = {"refusal", label, refusal.form, refusal.field};
    for (const Refusal::Standing& standing : refusal.standing) fields.push_back(standing.field);
    return step(std::span<const std::string>(fields));
}

// The step that judges `refusal`'s refusals heard at their fields, labelled `label`: each
// field's description holds its refusal, and the keyboard stands in the first of them.
// A refusal of no field of its own is an alert, told by the control that mends it: the refused
// item itself (a button, a list's first box), or `mended_at`, heard as a field is.
inline std::string heard_step(const Refusal& refusal, const std::string& label) {
    std::vector<std::string> fields = {"heard", label, refusal.form,
                                       refusal.mended_at.empty() ? refusal.field : refusal.mended_at};
    for (const Refusal::Standing& standing : refusal.standing) fields.push_back(standing.field);
    std::string steps = step(std::span<const std::string>(fields));
    if (!refusal.mended_at.empty()) {
        steps += step({"heard_alone", label, refusal.form, refusal.field, refusal.mended_at});
    }
    return steps;
}

// The press comes from another field of the form than the one it refuses.
inline std::string row_steps(const Refusal& refusal, const char* other) {
    std::string steps = refusal.open;
    if (refusal.quiet_at_first) steps += step({"no_refusal", refusal.name + " before any input", refusal.form});
    steps += refusal.wrong + step({"away", refusal.form, refusal.field}) + refusal.press +
             refusal_step(refusal, refusal.name) + heard_step(refusal, refusal.name) +
             step({"proposals_unrefused", refusal.name, refusal.form});
    if (!refusal.kept.empty()) {
        steps +=
            refusal.kept + refusal_step(refusal, refusal.name + " kept") + heard_step(refusal, refusal.name + " kept");
    }
    if (other != nullptr) {
        const std::string label = refusal.name + " after a change of language";
        steps += step({"language", other}) + refusal_step(refusal, label) + heard_step(refusal, label);
    }
    return steps;
}

// The label of the step that judges the `index`th refusal standing beside `refusal`'s own
// once the ones before it are mended.
inline std::string left_standing_label(const Refusal& refusal, std::size_t index) {
    return refusal.name + " left standing " + std::to_string(index + 1);
}

// `refusal` mended, then each refusal standing beside it, in turn: the others stay under their
// fields until their own mending, and at the end the form at `refusal.form` shows none.
inline std::string mend_steps(const Refusal& refusal) {
    std::string steps = refusal.mend;
    for (std::size_t index = 0; index < refusal.standing.size(); ++index) {
        std::vector<std::string> fields = {"standing_refusal", left_standing_label(refusal, index), refusal.form};
        for (std::size_t left = index; left < refusal.standing.size(); ++left)
            fields.push_back(refusal.standing[left].field);
        steps += step(std::span<const std::string>(fields)) + refusal.standing[index].mend;
    }
    return steps + step({"no_refusal", refusal.name, refusal.form});
}

// What a walk of `rows` reported on `screen`, judged row by row: each row refused under its
// field, in view, in the danger colour and the body's face, kept, told again after a change of
// language and gone once mended; a row of `not_yet_rows` must still be faulty there.
inline void judge_refusal_walk(const std::vector<ReportLine>& lines, const std::vector<Refusal>& rows,
                               const RefusalScreen& screen, const std::vector<NotYet>& not_yet_rows) {
    std::map<std::string, std::string> faults;
    std::map<std::string, std::string> refused;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "misplaced" && line.fields.size() >= 3) faults[line.fields[1]] += line.fields[2] + "\n";
        if (kind == "refused" && line.fields.size() >= 3) refused[line.fields[1]] = line.fields[2];
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done");
    const auto not_yet = [&](const std::string& name) {
        return std::ranges::any_of(not_yet_rows, [&](const NotYet& entry) {
            return entry.row == name && (entry.only_on.empty() || entry.only_on == screen.name);
        });
    };
    std::string misplaced;
    std::vector<std::string> still_faulty;
    std::string still_faulty_lines;
    for (const Refusal& refusal : rows) {
        std::string row_faults;
        const auto fault = [&](const std::string& what) { row_faults += refusal.name + ": " + what + "\n"; };
        std::vector<std::string> checks = {refusal.name, refusal.name + " before any input", refusal.name + " kept",
                                           refusal.name + " after a change of language"};
        for (std::size_t index = 0; index < refusal.standing.size(); ++index) {
            const std::string label = left_standing_label(refusal, index);
            checks.push_back(label);
            if (refused[label].empty()) fault(label + ": gone before its own mending");
        }
        for (const std::string& check : checks) {
            if (const auto found = faults.find(check); found != faults.end()) fault(check + ": " + found->second);
        }
        const std::string& before = refused[refusal.name];
        if (before.empty()) fault("not refused");
        if (!refusal.kept.empty() && refused[refusal.name + " kept"] != before) {
            fault("not kept as it was: \"" + refused[refusal.name + " kept"] + "\"");
        }
        if (screen.other != nullptr) {
            const std::string& after = refused[refusal.name + " after a change of language"];
            if (after.empty()) fault("not kept across a change of language");
            if (refusal.retold && after == before) fault("not said in the new language");
        }
        if (not_yet(refusal.name)) {
            if (!row_faults.empty()) {
                still_faulty.push_back(refusal.name);
                still_faulty_lines += row_faults;
            }
        } else {
            misplaced += row_faults;
        }
    }
    EXPECT_TRUE(misplaced.empty()) << "refusals away from their field, or not kept:\n" << misplaced;
    std::vector<std::string> listed_faulty;
    for (const Refusal& refusal : rows) {
        if (not_yet(refusal.name)) listed_faulty.push_back(refusal.name);
    }
    EXPECT_EQ(still_faulty, listed_faulty) << "a row mended: take it off not_yet_rows\n" << still_faulty_lines;
}

// Every enumerator of `lists` has a row of `rows` or is named, with its reason, in
// `unreachable`; every row and entry names a listed field, no row is named twice, and every
// row still expected faulty is one of `rows`.
inline void check_refusal_table(const std::vector<RefusedList>& lists, const std::vector<Refusal>& rows,
                                const std::vector<Unreachable>& unreachable, const std::vector<NotYet>& not_yet_rows) {
    std::set<Listed> listed;
    for (const RefusedList& list : lists) {
        for (const std::string_view field : list.fields) listed.insert({list.list, field});
    }
    std::map<Listed, int> pressed;
    for (const Refusal& row : rows) {
        if (row.listed.list.empty()) continue;
        EXPECT_TRUE(listed.contains(row.listed))
            << row.name << " names " << row.listed.list << "." << row.listed.field << ", in no list";
        ++pressed[row.listed];
    }
    std::map<Listed, int> reasoned;
    for (const Unreachable& entry : unreachable) {
        EXPECT_TRUE(listed.contains(entry.listed))
            << entry.listed.list << "." << entry.listed.field << " is in no list";
        EXPECT_FALSE(entry.reason.empty()) << entry.listed.list << "." << entry.listed.field << " has no reason";
        ++reasoned[entry.listed];
    }
    for (const Listed& field : listed) {
        const int rows_of = pressed[field];
        const int reasons = reasoned[field];
        EXPECT_TRUE(rows_of > 0 || reasons == 1)
            << field.list << "." << field.field << " has no row of the walk and no reason why no input reaches it";
        EXPECT_FALSE(rows_of > 0 && reasons > 0) << field.list << "." << field.field << " has a row and a reason";
        EXPECT_LE(reasons, 1) << field.list << "." << field.field << " has two reasons";
    }
    std::set<std::string> names;
    for (const Refusal& row : rows) EXPECT_TRUE(names.insert(row.name).second) << row.name << " named twice";
    for (const NotYet& entry : not_yet_rows) {
        EXPECT_TRUE(names.contains(entry.row)) << entry.row << " is expected faulty but is no row of the walk";
    }
}

// Where a case looks at a screen: the window's language, its size, the display scale and the
// case's name.
struct LookedAtScreen {
    const char* language;
    int width;
    int height;
    const char* scale;
    const char* name;
};
inline void PrintTo(const LookedAtScreen& screen, std::ostream* out) { *out << screen.name; }
// French at 1280 x 720, and German on a 1920 x 1080 screen at display scale 1.5 (a window of
// 1280 x 720 in its own units); the refusal walk looks at the short 1280 x 720 screen at that
// scale.
inline auto french_and_german_screens() {
    return ::testing::Values(LookedAtScreen{"fr", 1280, 720, "1", "fr_1280x720"},
                             LookedAtScreen{"de", 1280, 720, "1.5", "de_1920x1080_scale_1_5"});
}
inline std::string looked_at_name(const ::testing::TestParamInfo<LookedAtScreen>& info) { return info.param.name; }

// The "fit" steps of a run: how many reported, and each text they found not shown whole, one
// a line ("<label>: <what>").
struct FitOutcome {
    int checked = 0;
    std::string cut;
};
inline FitOutcome fit_outcome(const std::vector<ReportLine>& lines) {
    FitOutcome outcome;
    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "fit") ++outcome.checked;
        if (line.fields.size() >= 3 && line.fields[0] == "cut") {
            outcome.cut += line.fields[1] + ": " + line.fields[2] + "\n";
        }
    }
    return outcome;
}

// A text that the pictures of some cases still find cut, not mended yet: `cases` is a part of
// the names of the cases that meet it (suite, name and parameter, as the test runner gives
// them), `cut` a part of the report line, `why` what is left to do; `every_time` when each of
// those cases meets it (else only in some of the states it walks through).
struct CutNotYet {
    std::string_view cases;
    std::string_view cut;
    std::string_view why;
    bool every_time = true;
};
const std::vector<CutNotYet>& cuts_not_yet();

// Every picture a script took showed its texts whole: each step that takes one reports the
// texts it found cut ("cut|<label>|<what>"), and any of them fails the case that ran it, but
// those cuts_not_yet names for it; one of those no longer found fails it too, to be taken off.
inline void expect_pictures_whole(const std::vector<ReportLine>& lines) {
    const ::testing::TestInfo* const info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        info == nullptr ? std::string() : std::string(info->test_suite_name()) + "." + info->name();
    std::vector<const CutNotYet*> known;
    for (const CutNotYet& entry : cuts_not_yet()) {
        if (name.find(entry.cases) != std::string::npos) known.push_back(&entry);
    }
    std::set<const CutNotYet*> met;
    std::string cut;
    for (const auto& line : lines) {
        if (line.fields.size() < 3 || line.fields[0] != "cut") continue;
        const std::string what = line.fields[1] + ": " + line.fields[2];
        const auto entry =
            std::ranges::find_if(known, [&](const CutNotYet* k) { return what.find(k->cut) != std::string::npos; });
        if (entry != known.end()) {
            met.insert(*entry);
        } else {
            cut += what + "\n";
        }
    }
    EXPECT_TRUE(cut.empty()) << "texts not shown whole where the script looked at the window:\n" << cut;
    for (const CutNotYet* entry : known) {
        EXPECT_TRUE(met.contains(entry) || !entry->every_time)
            << "no longer cut, take it off cuts_not_yet: " << entry->cut;
    }
}

class EndToEndTest : public testing::TempAppData {
protected:
    void SetUp() override {
        TempAppData::SetUp();
        // Instances the program starts itself become our children once their parent
        // ends, so each can be waited for and none is left behind.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        folder_ = root() / "Quillmoor";
        report_ = root() / "report.txt";
    }
    void TearDown() override {
        for (const int pid : started_pids()) {
            if (::kill(pid, 0) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        TempAppData::TearDown();
    }

    int start(const char* program, std::vector<std::string> arguments = {}, const std::string& steps = {}) {
        std::vector<std::string> overrides{"QT_QPA_PLATFORM=" + platform_,
                                           "QUILLMOOR_E2E_REPORT=" + report_.string(),
                                           "QUILLMOOR_E2E_STEPS=" + steps,
                                           "LANG=fr_FR.UTF-8",
                                           "LC_ALL=",
                                           "LC_MESSAGES="};
        overrides.insert(overrides.end(), environment_.begin(), environment_.end());
        // A script goes by a file: the system refuses to start a program with one variable of
        // over 128 KiB, which a walk of many rows passes.
        for (std::string& entry : overrides) {
            for (const std::string_view name : {"QUILLMOOR_E2E_SCRIPT=", "QUILLMOOR_E2E_NEXT_SCRIPT="}) {
                if (!entry.starts_with(name)) continue;
                const fs::path file = root() / ("script-" + std::to_string(scripts_written_++) + ".txt");
                std::ofstream(file, std::ios::binary) << entry.substr(name.size());
                entry = std::string(name) + "@" + file.string();
            }
        }
        auto environment = environment_with(overrides);
        arguments.insert(arguments.begin(), program);
        auto argv = pointers(arguments);
        auto envp = pointers(environment);
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, program, nullptr, nullptr, argv.data(), envp.data()), 0);
        own_.insert(pid);
        return pid;
    }
    int start_driven(std::vector<std::string> arguments = {}, const std::string& steps = {}) {
        return start(QUILLMOOR_DRIVEN_PROGRAM, std::move(arguments), steps);
    }

    std::vector<ReportLine> report() const {
        std::vector<ReportLine> lines;
        std::istringstream in(read_bytes(report_));
        for (std::string line; std::getline(in, line);) {
            ReportLine parsed;
            std::istringstream fields(line);
            std::string field;
            std::getline(fields, field, '|');
            // A line still being written has no end yet: it is read at the next look.
            if (field.empty() || !std::ranges::all_of(field, [](char c) { return c >= '0' && c <= '9'; })) continue;
            parsed.pid = std::stoi(field);
            while (std::getline(fields, field, '|')) parsed.fields.push_back(field);
            // A last field left empty is still a field.
            if (!line.empty() && line.back() == '|') parsed.fields.emplace_back();
            lines.push_back(std::move(parsed));
        }
        return lines;
    }

    // The first report line of `kind` (from `pid` when given) once it is written.
    ReportLine wait_for_report(const std::string& kind, int pid = 0, const std::string& second = {}) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            for (auto& line : report()) {
                if (!line.fields.empty() && line.fields[0] == kind && (pid == 0 || line.pid == pid) &&
                    (second.empty() || (line.fields.size() > 1 && line.fields[1] == second))) {
                    return line;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "no report of " << kind << " " << second << "; report:\n" << read_bytes(report_);
        return {};
    }

    std::set<int> started_pids() const {
        std::set<int> pids = own_;
        for (const auto& line : report()) pids.insert(line.pid);
        return pids;
    }

    // Sends SIGTERM and gives the exit code (-1 when the process did not exit normally).
    static int terminate(int pid) {
        if (pid <= 0) return -1;
        ::kill(pid, SIGTERM);
        return wait_exit(pid);
    }
    // A process that has not ended within the patience is killed, so a stuck window fails
    // its case instead of stalling the whole run.
    static int wait_exit(int pid) {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (true) {
            const int ended = ::waitpid(pid, &status, WNOHANG);
            if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (ended < 0) return -1;
            if (std::chrono::steady_clock::now() >= deadline) {
                ADD_FAILURE() << "process " << pid << " did not end; killed";
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The offscreen platform with one screen of this many device pixels, at 96 dpi and
    // `dpr` device pixels to one.
    void use_screen(int width, int height, int dpr = 1) {
        std::ofstream(root() / "screens.json")
            << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": )" << width << R"(, "height": )" << height
            << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": )" << dpr << "}]}";
        platform_ = "offscreen:configfile=" + (root() / "screens.json").string();
    }
    // A seeded data file that the program opens at start in a stored window of `width` x
    // `height` (not maximized) at display scale `scale`, on a screen of 1920 x 1200 that holds
    // it; the case's pictures named "<shots>-<width>-<scale>-" and theirs.
    void open_in_stored_window(int width, int height, const std::string& scale, const std::string& shots) {
        use_screen(1920, 1200);
        data_file_ = make_data_file();
        std::ofstream(folder_ / "appearance.theme")
            << "blue\nwindow-size=" << width << "x" << height << "\nwindow-maximized=false\n";
        ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", data_file_));
        std::string tag = scale;
        for (char& c : tag) c = c == '.' ? '_' : c;
        name_shots(shots + "-" + std::to_string(width) + "-" + tag + "-");
    }
    // The folder the screenshots go to, below the build's test output, made if needed.
    static std::string screenshot_folder(const std::string& below = {}) {
        std::string folder = QUILLMOOR_TEST_OUTPUT_DIR;
        if (!below.empty()) folder += "/" + below;
        EXPECT_TRUE(QDir().mkpath(QString::fromStdString(folder))) << folder;
        return folder;
    }
    // The pictures of the case's "shot" steps go to the run's screenshot folder (`below` it
    // when given), each named `prefix` + its name.
    void name_shots(std::string prefix, const std::string& below = {}) {
        shots_ = screenshot_folder(below);
        shot_prefix_ = std::move(prefix);
    }
    // The file of the picture `name`, for the "shot" step that writes it and `picture`: in the
    // run's screenshot folder where the case named none.
    std::string shot(const std::string& name) const {
        return (shots_.empty() ? screenshot_folder() : shots_) + "/" + shot_prefix_ + name + ".png";
    }
    // Runs a driven script to its end (or its first failed step) and gives what it reported;
    // `environment` adds "NAME=value" entries to the program's. The main window runs it, or
    // with `variable` "QUILLMOOR_E2E_START_SCRIPT" the first start-up or unlock window.
    std::vector<ReportLine> run_script(const std::string& script, std::vector<std::string> environment = {},
                                       const std::string& variable = "QUILLMOOR_E2E_SCRIPT") {
        fs::remove(report_);
        environment_ = std::move(environment);
        environment_.push_back(variable + "=" + script);
        const int pid = start_driven();
        const auto deadline = std::chrono::steady_clock::now() + script_patience_;
        std::vector<ReportLine> lines;
        bool ended = false;
        // A program that ends by itself before its script is done fails the case at once, with
        // how it ended, instead of leaving the case to wait out its whole patience.
        std::optional<int> died;
        while (!ended && !died && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) died = status;
            lines = report();
            for (const auto& line : lines) {
                if (line.fields.empty()) continue;
                if (line.fields[0] == "script-failed") {
                    ADD_FAILURE() << "step failed: " << line.fields.at(1) << " (" << line.fields.at(2) << ")\n"
                                  << read_bytes(report_);
                    ended = true;
                }
                if (line.fields[0] == "script-done") ended = true;
            }
            if (!ended && !died) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (died) {
            EXPECT_TRUE(ended) << "the program ended before its script did ("
                               << (WIFSIGNALED(*died) ? "signal " + std::to_string(WTERMSIG(*died))
                                                      : "exit code " + std::to_string(WEXITSTATUS(*died)))
                               << "); report:\n"
                               << read_bytes(report_);
            // A script that ends the program itself (its last step quits) ends it cleanly.
            if (ended) {
                EXPECT_TRUE(WIFEXITED(*died) && WEXITSTATUS(*died) == 0);
            }
            expect_pictures_whole(lines);
            return lines;
        }
        EXPECT_TRUE(ended) << "the script did not end; report:\n" << read_bytes(report_);
        EXPECT_EQ(terminate(pid), 0);
        expect_pictures_whole(lines);
        return lines;
    }
    // The lines `pid` reported, once it reported the end of its script (or a failed step).
    std::vector<ReportLine> lines_of(int pid) const {
        const auto deadline = std::chrono::steady_clock::now() + patience * 2;
        while (std::chrono::steady_clock::now() < deadline) {
            std::vector<ReportLine> mine;
            bool ended = false;
            for (auto& line : report()) {
                if (line.pid != pid || line.fields.empty()) continue;
                if (line.fields[0] == "script-failed") {
                    ADD_FAILURE() << "step failed: " << line.fields.at(1) << " (" << line.fields.at(2) << ")\n"
                                  << read_bytes(report_);
                    ended = true;
                }
                if (line.fields[0] == "script-done") ended = true;
                mine.push_back(line);
            }
            if (ended) {
                expect_pictures_whole(mine);
                return mine;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the script of " << pid << " did not end; report:\n" << read_bytes(report_);
        return {};
    }
    // The instance a restore started (the program restarts on its own once the restore is
    // prepared): the one reporting its main window besides `first` and `starter`, or 0.
    int restarted_instance(int first, int starter) const {
        for (const auto deadline = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
            for (const auto& line : report()) {
                if (!line.fields.empty() && line.fields[0] == "main-window" && line.pid != first &&
                    line.pid != starter) {
                    return line.pid;
                }
            }
        }
        return 0;
    }
    // A column of the data file the case made (`data_file_`).
    std::vector<std::string> stored(const std::string& query) const { return column(data_file_, query.c_str()); }
    // Runs statements on the data file the case made, its foreign keys enforced: a household
    // seeded beside what the screens record.
    void sql(const std::string& text) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(data_file_.c_str(), &handle), SQLITE_OK);
        char* error = nullptr;
        const int done = sqlite3_exec(handle, ("PRAGMA foreign_keys = ON; " + text).c_str(), nullptr, nullptr, &error);
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(handle);
        ASSERT_EQ(done, SQLITE_OK) << message << "\n" << text;
    }
    // The `nth` value reported for a window property or for an item's property ("path.property").
    static std::string reported(const std::vector<ReportLine>& lines, const std::string& name, std::size_t nth = 0) {
        std::size_t seen = 0;
        for (const auto& line : lines) {
            if (line.fields.size() == 3 && line.fields[0] == "property" && line.fields[1] == name && seen++ == nth) {
                return line.fields[2];
            }
            if (line.fields.size() >= 4 && line.fields[0] == "item" && line.fields[1] + "." + line.fields[2] == name &&
                seen++ == nth) {
                return line.fields[3];
            }
        }
        ADD_FAILURE() << "no report of " << name << " #" << nth;
        return {};
    }

    // A seeded data file, recorded as the one to open, optionally protected.
    fs::path make_data_file(const std::string& password = {}) {
        EXPECT_TRUE(platform_folder());
        const fs::path path = folder_ / "quillmoor.sqlite";
        EXPECT_TRUE(platform::create_new_file(path).has_value());
        auto database = storage::Database::lock_and_open(path);
        EXPECT_TRUE(database.has_value());
        EXPECT_TRUE(startup::ensure_household_and_categories(*database).has_value());
        if (!password.empty()) {
            auto hash = storage::open_password::hash_opening_password(password);
            EXPECT_TRUE(hash.has_value());
            EXPECT_TRUE(storage::open_password::store_password_hash(*database, *hash).has_value());
        }
        std::move(*database).close();
        return path;
    }
    // A seeded data file recorded as the last one opened, so the program opens it at start.
    fs::path make_known_data_file() {
        const fs::path path = make_data_file();
        EXPECT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", path));
        return path;
    }
    // Opens the known data file once, until the day's automatic backup beside it is made
    // and verified, and ends the program.
    void open_until_the_automatic_backup() {
        environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + step({"wait_not", "auto_backup_detail_text", ""}));
        const int pid = start_driven();
        environment_.pop_back();
        wait_for_report("script-done", pid);
        EXPECT_EQ(terminate(pid), 0);
    }
    bool platform_folder() const {
        std::error_code error;
        fs::create_directories(folder_, error);
        return !error;
    }

    fs::path folder_;
    fs::path report_;
    int scripts_written_ = 0;
    // The data file the case made, when it made one.
    fs::path data_file_;
    std::string platform_ = "offscreen";
    // How long a whole script may run before it counts as stuck. Each step fails on its own
    // once its patience ends, so this only catches a window that stopped answering: it is
    // the case's time limit (30 minutes, app/CMakeLists.txt) less a minute for the report,
    // whatever the case, as a walk round every state runs three or four times longer on a
    // loaded machine than on an idle one.
    std::chrono::seconds script_patience_ = std::chrono::minutes(29);
    // Further "NAME=value" entries of the started program's environment.
    std::vector<std::string> environment_;
    std::set<int> own_;
    // Where `shot` puts the case's pictures, and the first part of their names.
    std::string shots_;
    std::string shot_prefix_;
};

}  // namespace quillmoor::app::e2e
