#pragma once

// The keys that move along a list's rows, pressed one after the other from the first row as a
// user reads the list by the keyboard alone, and what each must leave: the script judges after
// every key that the keyboard is on a control drawn, ringed and wholly in view; here, that each
// key moved to another row, or held the row at the list's end, and that the next key still
// moves.

#include <map>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app::e2e {

// Each key, the one whose row it must leave the keyboard on (held), or, where it must move,
// the one whose row it must leave (moved); "" for the row the walk starts on.
struct RowKey {
    const char* key;
    const char* same_as;
    const char* other_than;
};
inline const std::vector<RowKey>& row_keys() {
    static const std::vector<RowKey> keys = {
        {"End", nullptr, ""},           {"Ctrl+End", "End", nullptr},   {"Down", "End", nullptr},
        {"Home", nullptr, "End"},       {"Ctrl+Home", "Home", nullptr}, {"Up", "Home", nullptr},
        {"PageDown", nullptr, "Home"},  {"PageUp", "Home", nullptr},    {"Ctrl+End", "End", nullptr},
        {"Ctrl+Home", "Home", nullptr}, {"Down", nullptr, "Home"},      {"Up", "Home", nullptr},
    };
    return keys;
}

// The steps: the keyboard reported where it is, then each key and where it left the keyboard
// (the control, and the row it stands in).
inline std::string row_keys_steps(const std::string& label) {
    std::string steps = step({"focus_row", label + " from"});
    int n = 0;
    for (const RowKey& key : row_keys()) {
        steps += step({"key", key.key}) + step({"focus_row", label + " " + std::to_string(n++) + " " + key.key});
    }
    return steps;
}

// What the keys did wrong, one line each: a key that left the keyboard on the row it had to
// leave, or not on the row it had to hold.
inline std::string row_keys_faults(const std::vector<ReportLine>& lines, const std::string& label) {
    std::map<std::string, std::string> at;
    for (const ReportLine& line : lines) {
        if (line.fields.size() < 3 || line.fields[0] != "focus_row") continue;
        const std::string row = line.fields.size() > 3 ? line.fields[3] : std::string();
        at[line.fields[1]] = line.fields[2] + (row.empty() ? "" : " of the row " + row);
    }
    if (!at.contains(label + " from")) return label + ": the keys were never pressed\n";
    std::map<std::string, std::string> last;
    last[""] = at[label + " from"];
    std::string faults;
    int n = 0;
    for (const RowKey& key : row_keys()) {
        const std::string name = label + " " + std::to_string(n++) + " " + key.key;
        if (!at.contains(name)) return faults + name + ": never pressed\n";
        const std::string& now = at[name];
        if (key.same_as != nullptr && now != last[key.same_as]) {
            faults += name + " left the keyboard on " + now + ", not on " + last[key.same_as] + "\n";
        }
        if (key.other_than != nullptr && now == last[key.other_than]) {
            faults += name + " moved nothing: the keyboard still on " + now + "\n";
        }
        last[key.key] = now;
    }
    return faults;
}

}  // namespace quillmoor::app::e2e
