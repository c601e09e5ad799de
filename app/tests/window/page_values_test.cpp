/*
 * Checks that QML and C++ agree on the numbers behind the names the two share. The names and
 * values are gathered from the same list macros the program uses, and for each entry a small QML
 * object is compiled that reads the name, so its result can be compared with the C++ value. An
 * entry added to one of these lists is tested without an edit here, but a new list needs its own
 * line in listed_values().
 */
#include <gtest/gtest.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>

#include <memory>
#include <string>
#include <vector>

#include "editor_values.hpp"
#include "main_window.hpp"
#include "ui_module.hpp"

namespace quillmoor::app {
namespace {

struct ListedValue {
    std::string qml;  // how QML names it
    int value;        // the C++ enumeration's value
};

// Each list macro calls the macro it is given with (name, value) per entry. The first three blocks
// ignore the value and cast the MainWindow enumerator instead; LISTED takes the value from the
// list and puts the singleton's name in front, so an entry (a, 3) under RuleKinds becomes
// {"RuleKinds.a", 3}. LISTED may mention LISTED_VALUE before its definition, as macros are
// expanded where they are used.
std::vector<ListedValue> listed_values() {
    std::vector<ListedValue> values;
// The # operator makes the name a string and adjacent literals join, so an entry net_worth gives
// "Pages.net_worth" beside MainWindow::Page::net_worth.
#define LISTED_PAGE(name, value) values.push_back({"Pages." #name, static_cast<int>(MainWindow::Page::name)});
    QUILLMOOR_MW_PAGES(LISTED_PAGE)
#undef LISTED_PAGE
#define LISTED_VIEW(name, value) \
    values.push_back({"ScheduledPaymentsViews." #name, static_cast<int>(MainWindow::ScheduledPaymentsView::name)});
    QUILLMOOR_MW_SCHEDULED_PAYMENTS_VIEWS(LISTED_VIEW)
#undef LISTED_VIEW
#define LISTED_SECTION(name, value) \
    values.push_back({"SettingsSections." #name, static_cast<int>(MainWindow::SettingsSection::name)});
    QUILLMOOR_MW_SETTINGS_SECTIONS(LISTED_SECTION)
#undef LISTED_SECTION
#define LISTED(singleton, list)                                                                              \
    {                                                                                                        \
        const std::vector<ListedValue> listed{list(LISTED_VALUE)};                                           \
        for (const ListedValue& value : listed) values.push_back({#singleton "." + value.qml, value.value}); \
    }
#define LISTED_VALUE(name, value) ListedValue{#name, value},
    LISTED(TransactionRefusedFields, QUILLMOOR_TRANSACTION_REFUSED_FIELDS)
    LISTED(AccountRefusedFields, QUILLMOOR_ACCOUNT_REFUSED_FIELDS)
    LISTED(ReconciliationRefusedFields, QUILLMOOR_RECONCILIATION_REFUSED_FIELDS)
    LISTED(RuleRefusedFields, QUILLMOOR_RULE_REFUSED_FIELDS)
    LISTED(NetWorthRefusedFields, QUILLMOOR_NET_WORTH_REFUSED_FIELDS)
    LISTED(TransactionEditorModes, QUILLMOOR_TRANSACTION_EDITOR_MODES)
    LISTED(NetWorthEditorModes, QUILLMOOR_NET_WORTH_EDITOR_MODES)
    LISTED(OpenPasswordModes, QUILLMOOR_OPEN_PASSWORD_MODES)
    LISTED(OpenPasswordRefusals, QUILLMOOR_OPEN_PASSWORD_REFUSALS)
    LISTED(LoanInsuranceKinds, QUILLMOOR_LOAN_INSURANCE_KINDS)
    LISTED(CategoryRefusedFields, QUILLMOOR_CATEGORY_REFUSED_FIELDS)
    LISTED(BudgetLineRefusedFields, QUILLMOOR_BUDGET_LINE_REFUSED_FIELDS)
    LISTED(ImportRefusedFields, QUILLMOOR_IMPORT_REFUSED_FIELDS)
    LISTED(TransactionProtections, QUILLMOOR_TRANSACTION_PROTECTIONS)
    LISTED(TransferKinds, QUILLMOOR_TRANSFER_KINDS)
    LISTED(RuleKinds, QUILLMOOR_RULE_KINDS)
    LISTED(NetWorthDeleteKinds, QUILLMOOR_NET_WORTH_DELETE_KINDS)
    LISTED(LoanFirstPeriodKinds, QUILLMOOR_LOAN_FIRST_PERIOD_KINDS)
    LISTED(UnlockErrorKinds, QUILLMOOR_UNLOCK_ERROR_KINDS)
    LISTED(StartupChoices, QUILLMOOR_STARTUP_CHOICES)
    LISTED(StartupRefusedFields, QUILLMOOR_STARTUP_REFUSED_FIELDS)
    LISTED(FileEntryKinds, QUILLMOOR_FILE_ENTRY_KINDS)
    LISTED(CalendarMarkerKinds, QUILLMOOR_CALENDAR_MARKER_KINDS)
    LISTED(BrowseActions, QUILLMOOR_BROWSE_ACTIONS)
    LISTED(TransactionStatuses, QUILLMOOR_TRANSACTION_STATUSES)
    LISTED(ProvenanceChoices, QUILLMOOR_PROVENANCE_CHOICES)
    LISTED(PostDirections, QUILLMOOR_POST_DIRECTIONS)
    LISTED(AccountCurrencyLocks, QUILLMOOR_ACCOUNT_CURRENCY_LOCKS)
    LISTED(CategoryTabs, QUILLMOOR_CATEGORY_TABS)
    LISTED(GuessedDateOrders, QUILLMOOR_GUESSED_DATE_ORDERS)
    LISTED(LoanStatuses, QUILLMOOR_LOAN_STATUSES)
    LISTED(AmountSigns, QUILLMOOR_AMOUNT_SIGNS)
    LISTED(ImportRowStatuses, QUILLMOOR_IMPORT_ROW_STATUSES)
    LISTED(StatusTones, QUILLMOOR_STATUS_TONES)
    LISTED(NetWorthTabs, QUILLMOOR_NET_WORTH_TABS)
    LISTED(AssetKindChoices, QUILLMOOR_ASSET_KIND_CHOICES)
    LISTED(LiabilityKindChoices, QUILLMOOR_LIABILITY_KIND_CHOICES)
    LISTED(AccountTypes, QUILLMOOR_ACCOUNT_TYPES)
    LISTED(ImportAmountTypes, QUILLMOOR_IMPORT_AMOUNT_TYPES)
    LISTED(CategoryKindChoices, QUILLMOOR_CATEGORY_KIND_CHOICES)
    LISTED(CsvDelimiters, QUILLMOOR_CSV_DELIMITERS)
    LISTED(WaysOut, QUILLMOOR_WAYS_OUT)
#undef LISTED_VALUE
#undef LISTED
    return values;
}

// The QML of the module compares MainWindow's enumerations and the editors' numbered values
// with these names: each must read the C++ value, on the Qt this program is built with.
TEST(PageValuesTest, QmlReadsEveryListedValueOfTheEnumerations) {
    QQmlEngine engine;
    // Has to come before the first component, whose source imports the Quillmoor module. The
    // engine is declared outside the loop because it must outlive the components and objects made
    // from it.
    prepare_engine(engine);
    for (const ListedValue& listed : listed_values()) {
        QQmlComponent component(&engine);
        // Two properties are needed because a name QML does not know reads as undefined, and an
        // int property that cannot take it stays at 0. For a listed value of 0 the comparison
        // alone would then pass; typeof tells the two apart.
        const QByteArray source =
            "import QtQml\nimport Quillmoor\nQtObject {\n"
            "    property bool is_number: typeof(" +
            QByteArray::fromStdString(listed.qml) +
            ") === \"number\"\n"
            "    property int value: " +
            QByteArray::fromStdString(listed.qml) + "\n}\n";
        // The source is given inline, so the URL loads nothing; it names the source in error
        // messages and serves as its base address.
        component.setData(source, QUrl(QStringLiteral("qrc:/page_values_test.qml")));
        const std::unique_ptr<QObject> object(component.create());
        // Fatal, because the checks below read properties of the object; the component's error
        // text says why none was made.
        ASSERT_NE(object, nullptr) << listed.qml << ": " << component.errorString().toStdString();
        EXPECT_TRUE(object->property("is_number").toBool()) << listed.qml;
        EXPECT_EQ(object->property("value").toInt(), listed.value) << listed.qml;
    }
}

}  // namespace
}  // namespace quillmoor::app
