// The surfaces of the main window that hold what a user types, read from the program's own QML
// sources: a walk over them takes its members from here, so a form added to the program
// without a row in the walk fails it.
#pragma once

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app::e2e {

// What one QML file declares: the type its root is built on and every type its items use
// (a type named as its file is, without the module's prefix).
struct QmlFileTypes {
    std::string file;
    std::string root;
    std::vector<std::string> used;
};

inline std::map<std::string, QmlFileTypes> qml_types_by_name(const std::vector<QmlSource>& sources) {
    static const std::regex declared(R"((?:^|[:\s])(?:[A-Za-z]+\.)?([A-Z][A-Za-z0-9_]*)\s*\{)");
    std::map<std::string, QmlFileTypes> types;
    for (const QmlSource& source : sources) {
        const std::string stem = source.file.substr(source.file.rfind('/') + 1);
        QmlFileTypes file{source.file, {}, {}};
        for (const std::string& line : source.lines) {
            if (line.find_first_not_of(" \t") != std::string::npos &&
                line.compare(line.find_first_not_of(" \t"), 2, "//") == 0) {
                continue;
            }
            for (auto at = std::sregex_iterator(line.begin(), line.end(), declared); at != std::sregex_iterator();
                 ++at) {
                const std::string name = (*at)[1];
                if (file.root.empty() && !line.starts_with(' ') && !line.starts_with('\t')) file.root = name;
                file.used.push_back(name);
            }
        }
        types.emplace(stem.substr(0, stem.size() - 4), std::move(file));
    }
    return types;
}

// Every surface of the main window that holds a field the user types into, by its file under
// ui/: each file reached from the window's root that holds the keys of a form (`FormKeys`, or
// is built on a file that does) and holds a text field, a date field, a password field or a
// text area, in its own items or in the parts it uses that are no surface of their own; and
// each file reached outside every such surface that holds a field itself (a section's form).
inline std::set<std::string> typing_surfaces(const std::vector<QmlSource>& sources,
                                             const std::string& root = "MainWindowRoot") {
    const std::map<std::string, QmlFileTypes> types = qml_types_by_name(sources);
    const auto file_of = [&types](const std::string& name) -> const QmlFileTypes* {
        const auto found = types.find(name);
        return found != types.end() ? &found->second : nullptr;
    };
    // The fields: the controls that take typing, and every file built on one.
    std::set<std::string> fields{"FormTextField", "DateField", "TextArea", "TextField", "TextInput", "TextEdit"};
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [name, file] : types) {
            if (fields.contains(file.root) && fields.insert(name).second) grown = true;
        }
    }
    std::map<std::string, bool> surface_of;
    const std::function<bool(const std::string&, int)> is_surface = [&](const std::string& name, int depth) {
        if (const auto known = surface_of.find(name); known != surface_of.end()) return known->second;
        const QmlFileTypes* const file = file_of(name);
        const bool surface = file != nullptr && depth < 32 &&
                             (std::ranges::find(file->used, std::string("FormKeys")) != file->used.end() ||
                              (file->root != name && is_surface(file->root, depth + 1)));
        surface_of[name] = surface;
        return surface;
    };
    // Whether `name` holds a field itself or through the parts it uses that are no surface.
    const std::function<bool(const std::string&, std::set<std::string>&)> holds_field =
        [&](const std::string& name, std::set<std::string>& seen) {
            const QmlFileTypes* const file = file_of(name);
            if (file == nullptr || !seen.insert(name).second) return false;
            for (const std::string& used : file->used) {
                if (fields.contains(used)) return true;
                if (used != file->root && is_surface(used, 0)) continue;
                if (holds_field(used, seen)) return true;
            }
            return false;
        };
    std::set<std::string> found;
    // Every file reached from the root; whether it was reached outside every surface.
    std::set<std::string> reached;
    std::vector<std::pair<std::string, bool>> next{{root, true}};
    std::set<std::pair<std::string, bool>> walked;
    while (!next.empty()) {
        const auto [name, outside] = next.back();
        next.pop_back();
        const QmlFileTypes* const file = file_of(name);
        if (file == nullptr || fields.contains(name) || !walked.insert({name, outside}).second) continue;
        const bool surface = is_surface(name, 0);
        if (surface) {
            std::set<std::string> seen;
            if (holds_field(name, seen)) found.insert(file->file);
        } else if (outside &&
                   std::ranges::any_of(file->used, [&](const auto& used) { return fields.contains(used); })) {
            found.insert(file->file);
        }
        for (const std::string& used : file->used) next.emplace_back(used, outside && !surface);
    }
    return found;
}

}  // namespace quillmoor::app::e2e
