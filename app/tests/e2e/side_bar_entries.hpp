// The program's own QML sources as the walks read them, and the side bar's page entries they
// declare: a page given an entry is walked without a test naming it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app::e2e {

inline std::string ui_source(const std::string& file) {
    std::ifstream in(std::filesystem::path(QUILLMOOR_UI_SOURCE_DIR) / file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The side bar's page entries, by the names they are given, in the side bar's order (Quit
// shows no page).
inline std::vector<std::string> side_bar_entries() {
    const std::string source = ui_source("main_window/Sidebar.qml");
    const std::regex entry(R"re(SidebarNavItem\s*\{\s*objectName:\s*"(nav_[a-z_]+)")re");
    std::vector<std::string> names;
    for (auto at = std::sregex_iterator(source.begin(), source.end(), entry); at != std::sregex_iterator(); ++at) {
        if ((*at)[1] != "nav_quit") names.push_back((*at)[1]);
    }
    return names;
}

// The page an entry shows shows its host active.
inline std::string page_shown(const std::string& entry) {
    return step({"wait_item", entry.substr(std::string("nav_").size()) + "_host", "active", "true"});
}

}  // namespace quillmoor::app::e2e
