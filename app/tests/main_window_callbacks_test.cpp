#include <gtest/gtest.h>

#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main_window.hpp"

namespace {

using quillmoor::app::MainWindow;

// The interface object needs only QtCore; the executable's one application object
// (gui_application_environment.cpp) runs its events.
class MainWindowCallbacks : public ::testing::Test {
protected:
    MainWindow window_;
};

TEST_F(MainWindowCallbacks, WithoutHandlerEveryCallbackDoesNothing) {
    // Every callback as QML reaches it, by name, with default arguments of its types.
    const QMetaObject& meta = MainWindow::staticMetaObject;
    int invoked = 0;
    std::vector<std::string> too_long;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Method) {
            continue;
        }
        if (method.parameterCount() > 10) {
            too_long.push_back(method.name().toStdString());
            continue;
        }
        std::vector<QVariant> values;
        for (int p = 0; p < method.parameterCount(); ++p) {
            values.emplace_back(method.parameterMetaType(p), nullptr);
        }
        std::vector<QGenericArgument> arguments;
        for (const QVariant& value : values) {
            arguments.emplace_back(value.typeName(), value.constData());
        }
        arguments.resize(10);
        ASSERT_TRUE(method.invoke(&window_, Qt::DirectConnection, arguments[0], arguments[1], arguments[2],
                                  arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8],
                                  arguments[9]))
            << method.methodSignature().toStdString();
        ++invoked;
    }
    // create_liability takes fifteen arguments, more than invoke() can pass.
    window_.create_liability({}, 0, {}, {}, {}, 0, {}, {}, {}, {}, {}, {}, {}, 0, false);
    window_.invoke_open_rule_from_transaction({}, 0, {}, {}, {}, {});
#define COUNT_CALLBACK(...) +1
    EXPECT_EQ(invoked + static_cast<int>(too_long.size()), 0 QUILLMOOR_MW_CALLBACKS(COUNT_CALLBACK));
#undef COUNT_CALLBACK
    EXPECT_EQ(too_long, std::vector<std::string>{"create_liability"});
}

TEST_F(MainWindowCallbacks, HandlerReceivesTheArgumentsInOrder) {
    std::vector<std::string> seen;
    window_.on_save_account([&](const QString& a, const QString& b, const QString& c, int d, const QString& e) {
        seen = {a.toStdString(), b.toStdString(), c.toStdString(), std::to_string(d), e.toStdString()};
    });
    window_.save_account(QStringLiteral("Compte"), QStringLiteral("EUR"), QStringLiteral("0,00"), 3,
                         QStringLiteral("FR76"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Compte", "EUR", "0,00", "3", "FR76"}));

    window_.on_create_liability([&](const QString& name, int kind, const QString&, const QString&, const QString&, int,
                                    const QString&, const QString&, const QString&, const QString&, const QString&,
                                    const QString&, const QString& last_text, int last_int, bool flag) {
        seen = {name.toStdString(), std::to_string(kind), last_text.toStdString(), std::to_string(last_int),
                flag ? "true" : "false"};
    });
    window_.create_liability(QStringLiteral("Prêt"), 2, {}, {}, {}, 0, {}, {}, {}, {}, {}, {}, QStringLiteral("m"), 9,
                             true);
    EXPECT_EQ(seen, (std::vector<std::string>{"Prêt", "2", "m", "9", "true"}));
}

TEST_F(MainWindowCallbacks, InvokerForwardsSixArgumentsToOpenRuleFromTransaction) {
    std::vector<std::string> seen;
    window_.on_open_rule_from_transaction([&](const QString& a, int b, const QString& c, const QString& d,
                                              const QString& e, const QString& f) {
        seen = {a.toStdString(), std::to_string(b), c.toStdString(), d.toStdString(), e.toStdString(), f.toStdString()};
    });
    window_.invoke_open_rule_from_transaction(QStringLiteral("acc"), 4, QStringLiteral("txt"), QStringLiteral("label"),
                                              QStringLiteral("-12,00"), QStringLiteral("30/09/2026"));
    EXPECT_EQ(seen, (std::vector<std::string>{"acc", "4", "txt", "label", "-12,00", "30/09/2026"}));
}

TEST_F(MainWindowCallbacks, NestedCallOfTheSameCallbackGetsTheDefault) {
    int runs = 0;
    window_.on_load_accounts([&] {
        ++runs;
        window_.load_accounts();  // as a binding re-raising it would
    });
    window_.load_accounts();
    EXPECT_EQ(runs, 1);
    // The handler is back in its slot once it has returned.
    window_.load_accounts();
    EXPECT_EQ(runs, 2);
}

TEST_F(MainWindowCallbacks, HandlerMayRaiseAndInstallOtherCallbacks) {
    std::vector<std::string> order;
    window_.on_load_budget_month([&] { order.emplace_back("budgets"); });
    window_.on_load_accounts([&] {
        order.emplace_back("accounts");
        window_.load_budget_month();
        window_.on_refresh_dashboard([&] { order.emplace_back("dashboard"); });
    });
    window_.load_accounts();
    window_.refresh_dashboard();
    EXPECT_EQ(order, (std::vector<std::string>{"accounts", "budgets", "dashboard"}));
}

TEST_F(MainWindowCallbacks, InstallingAgainKeepsOnlyTheNewHandlerAndDestroysTheOldAtOnce) {
    auto first_state = std::make_shared<int>(0);
    std::weak_ptr<int> first_alive = first_state;
    window_.on_delete_account([state = std::move(first_state)](const QString&) { ++*state; });
    ASSERT_FALSE(first_alive.expired());

    std::optional<QString> second_saw;
    window_.on_delete_account([&](const QString& id) { second_saw = id; });
    EXPECT_TRUE(first_alive.expired());

    window_.delete_account(QStringLiteral("id-1"));
    EXPECT_EQ(second_saw, QStringLiteral("id-1"));
}

TEST_F(MainWindowCallbacks, InstallingNotifiesTheCallbacksOwnChangeSignal) {
    int quit_changes = 0;
    int other_changes = 0;
    QObject::connect(&window_, &MainWindow::quit_handler_changed, [&] { ++quit_changes; });
    QObject::connect(&window_, &MainWindow::request_relaunch_handler_changed, [&] { ++other_changes; });
    window_.on_quit([] {});
    window_.on_quit([] {});
    EXPECT_EQ(quit_changes, 2);
    EXPECT_EQ(other_changes, 0);
}

TEST_F(MainWindowCallbacks, WindowDestructionDestroysTheHandlers) {
    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> alive = state;
    {
        MainWindow window;
        window.on_quit([state = std::move(state)] { ++*state; });
        ASSERT_FALSE(alive.expired());
    }
    EXPECT_TRUE(alive.expired());
}

using MainWindowCallbacksDeathTest = MainWindowCallbacks;

TEST_F(MainWindowCallbacksDeathTest, HandlerInstallingItsOwnCallbackStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    window_.on_load_net_worth([this] { window_.on_load_net_worth([] {}); });
    EXPECT_DEATH(window_.load_net_worth(), "Callback Handler set while called");
}

}  // namespace
