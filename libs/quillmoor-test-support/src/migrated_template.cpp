#include <filesystem>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::testing {

const std::filesystem::path& migrated_template() {
    // Both live until the process ends; the folder goes with them.
    static const TempDir dir;
    static const std::filesystem::path path = [] {
        const auto file = create_empty_file(dir.file("migrated.sqlite"));
        TestDb db = TestDb::open_raw(file);
        if (const auto error = db.exec("PRAGMA synchronous = OFF;") + db.migrate(); !error.empty()) {
            ADD_FAILURE() << "migrating the template: " << error;
        }
        return file;
    }();
    return path;
}

}  // namespace quillmoor::storage::testing
