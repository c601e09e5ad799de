#pragma once

#include <QtCore/QString>

#include <utility>
#include <vector>

#include "main_window.hpp"

// The members of the window's interface that the CSV import (on the settings page) shares
// under generic names, named once by what they hold, as the page's host does on the QML
// side (ui/main_window/SettingsPageHost.qml).
namespace quillmoor::app::controllers::import_controller {

class ImportView {
public:
    explicit ImportView(MainWindow& window) : window_(window) {}

    // The chosen file's column names, the choices of the date, label, amount, debit and
    // credit columns; and the same after "Aucune", the choices of the optional category and
    // reference columns.
    [[nodiscard]] RecordListModel* column_names() const { return window_.get_import_column_choices_a(); }
    [[nodiscard]] RecordListModel* optional_column_names() const { return window_.get_import_column_choices_b(); }
    void set_column_names(std::vector<QString> names, std::vector<QString> optional_names) const {
        window_.set_import_column_choices_a(std::move(names));
        window_.set_import_column_choices_b(std::move(optional_names));
    }

private:
    MainWindow& window_;
};

[[nodiscard]] inline ImportView view(MainWindow& window) { return ImportView{window}; }

}  // namespace quillmoor::app::controllers::import_controller
