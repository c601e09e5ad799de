// The program's own QML sources as the walks read them, and the side bar's page entries they
// declare: a page given an entry is walked without a test naming it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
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

// Each card of the dashboard with a link, and the page its link opens.
inline std::vector<std::pair<std::string, std::string>> card_links() {
    const std::string source = ui_source("dashboard/DashboardPage.qml");
    const std::regex card(
        R"re(DashboardListCard\s*\{[^{}]*?objectName:\s*"([a-z_]+)"[^{}]*?onAction_clicked:\s*page\.open_([a-z_]+)\(\))re");
    std::vector<std::pair<std::string, std::string>> links;
    for (auto at = std::sregex_iterator(source.begin(), source.end(), card); at != std::sregex_iterator(); ++at) {
        links.emplace_back((*at)[1], (*at)[2]);
    }
    return links;
}

// The page an entry shows shows its host active.
inline std::string page_shown(const std::string& entry) {
    return step({"wait_item", entry.substr(std::string("nav_").size()) + "_host", "active", "true"});
}

}  // namespace quillmoor::app::e2e
