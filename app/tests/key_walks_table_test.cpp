// The guide's table of the walks that answer the keys that move (the arrows, the page keys,
// Home and End): every file of the program that names one of those keys holds a walk's rule and
// is a row's rule there, and every rule the table names still names one, so a list or grid that
// answers them by a walk of its own fails until it takes a row's walk or is a row itself.
#include <gtest/gtest.h>

#include <QtCore/qfile.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "program_sources.hpp"

namespace quillmoor::app {
namespace {

using testing::project_root;

// The guide's section "Keys and focus".
QString keys_and_focus() {
    QFile guide(project_root() + QStringLiteral("/docs/architecture.md"));
    if (!guide.open(QIODevice::ReadOnly)) return {};
    const QString whole = QString::fromUtf8(guide.readAll());
    const qsizetype from = whole.indexOf(QStringLiteral("### Keys and focus"));
    if (from < 0) return {};
    return whole.mid(from, whole.indexOf(QStringLiteral("\n### "), from + 1) - from);
}

// The files the guide's table of key walks names as its rows' rules (its last column but one).
std::set<std::string> guide_rules() {
    const QString text = keys_and_focus();
    const qsizetype from = text.indexOf(QStringLiteral("| the keyboard on | walk |"));
    if (from < 0) return {};
    std::set<std::string> rules;
    static const QRegularExpression file(QStringLiteral(R"(`([\w/.]+\.(?:qml|js|cpp))`)"));
    for (const QString& line : text.mid(from).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1Char('|'))) break;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 6) continue;
        for (auto match = file.globalMatch(cells[cells.size() - 3]); match.hasNext();) {
            rules.insert(match.next().captured(1).toStdString());
        }
    }
    return rules;
}

// Whether `text` answers a key that moves: it names one (`Qt.Key_Down`, `Qt::Key_PageUp`, a
// script's `keys.Key_Left` of the key names it is handed) or
// takes one by its own handler (`Keys.onUpPressed`, `KeyNavigation.down`), comments left out.
bool names_a_moving_key(const QString& text) {
    static const QRegularExpression key(QStringLiteral(
        R"((?:\.|::)Key_(?:Up|Down|Left|Right|PageUp|PageDown|Home|End)\b|\bKeys\.on(?:Up|Down|Left|Right)Pressed\b|\bKeyNavigation\.(?:up|down|left|right)\b)"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString code = line.trimmed();
        if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1Char('*'))) continue;
        if (key.match(code).hasMatch()) return true;
    }
    return false;
}

// The program's own files (the interface's QML and scripts, its tests aside, and the
// application's C++) that name a key that moves.
std::set<std::string> code_rules() {
    std::set<std::string> files;
    for (const auto& source : testing::program_sources({
             {QStringLiteral("ui"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}},
             {QStringLiteral("app/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.hpp")}},
         })) {
        if (names_a_moving_key(source.text)) files.insert(source.name.toStdString());
    }
    return files;
}

TEST(KeyWalksTableTest, AFileAnswersTheKeysThatMoveByTheWayItIsWritten) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"if (event.key === Qt.Key_Down) list.step(1)", true},
        {"case Qt::Key_PageUp: asked = index - rows; break;", true},
        {"Keys.onUpPressed: popup.step(-1)", true},
        {"KeyNavigation.down: next_field", true},
        {"Qt.Key_End", true},
        {"return key === keys.Key_Left ? -1 : 1", true},
        {"// Up and Down walk its lines (Qt.Key_Up)", false},
        {"if (event.key === Qt.Key_Return) root.activated()", false},
        {"const step = Qt.Key_Upper", false},
        {"Keys.onPressed: (event) => root.wanted(KeyActivators.entry_asked(root, event.key, event.modifiers))", false},
    };
    for (const auto& [text, moves] : cases) EXPECT_EQ(names_a_moving_key(QString::fromUtf8(text)), moves) << text;
}

TEST(KeyWalksTableTest, TheGuideNamesTheRuleOfEveryWalkOfTheKeysThatMove) {
    const std::set<std::string> code = code_rules();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(guide_rules(), code);
}

}  // namespace
}  // namespace quillmoor::app
