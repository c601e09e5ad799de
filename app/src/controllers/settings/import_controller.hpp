#pragma once

#include <QtCore/QString>

#include <memory>

#include "controllers/controller_context.hpp"
#include "file_browser.hpp"
#include "quillmoor/storage/database.hpp"

// The CSV import of the settings page: the file chooser, the read of the chosen file,
// the mapping form's proposal, the analysis with its preview, the import itself and
// the history of past imports with the accounts a file may go into.
namespace quillmoor::app::controllers {

class ImportController {
public:
    ImportController(ControllerContext context, storage::Database database);

    // Installs the nine import callbacks; nothing without the window. The handlers share
    // the controller's state, so the controller may be dropped after.
    void register_callbacks() const;

    void load_history() const;
    void open_chooser() const;
    void browse(file_browser::BrowseAction action, const QString& path) const;
    void choose_file(const QString& path, bool is_folder) const;
    void analyze() const;
    void import_file() const;
    void invalidate() const;

    struct State;

private:
    ControllerContext context_;
    storage::Database database_;
    std::shared_ptr<State> state_;
    std::shared_ptr<file_browser::SharedChooser> chooser_;
};

}  // namespace quillmoor::app::controllers
