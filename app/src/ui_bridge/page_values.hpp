#pragma once

#include <QtCore/qobject.h>
#include <QtQmlIntegration/qqmlintegration.h>

#include "main_window.hpp"

// QML reaches the values of a C++ enumeration only by names that begin with a capital
// letter, and the main window's enumerations keep the lower-case names C++ uses. So QML
// reads each value as a constant property of a singleton made from the enumeration's own
// list: `Pages.transactions` is MainWindow::Page::transactions, never a copied number.
// The properties are int, not the one-byte enumerations: on Qt 6.4 a compiled binding that
// stores such a value in an int property reads it as a four-byte int (a garbage number).
#define QUILLMOOR_VALUE_PROPERTY(name, value) Q_PROPERTY(int name READ name CONSTANT)
#define QUILLMOOR_PAGE_GETTER(name, value) \
    static int name() { return static_cast<int>(MainWindow::Page::name); }
#define QUILLMOOR_VIEW_GETTER(name, value) \
    static int name() { return static_cast<int>(MainWindow::ScheduledPaymentsView::name); }
#define QUILLMOOR_SECTION_GETTER(name, value) \
    static int name() { return static_cast<int>(MainWindow::SettingsSection::name); }

namespace quillmoor::app {

// The pages by their values in MainWindow.current_page.
class Pages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_MW_PAGES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit Pages(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_MW_PAGES(QUILLMOOR_PAGE_GETTER)
};

// The views of the scheduled-payments page by their values in
// MainWindow.scheduled_payments_view.
class ScheduledPaymentsViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_MW_SCHEDULED_PAYMENTS_VIEWS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit ScheduledPaymentsViews(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_MW_SCHEDULED_PAYMENTS_VIEWS(QUILLMOOR_VIEW_GETTER)
};

// The sections of the settings page by their values in MainWindow.settings_section.
class SettingsSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_MW_SETTINGS_SECTIONS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit SettingsSections(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_MW_SETTINGS_SECTIONS(QUILLMOOR_SECTION_GETTER)
};

}  // namespace quillmoor::app
