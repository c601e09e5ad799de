#include <filesystem>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::testing {

const std::filesystem::path& migrated_template() {
    // Made by the build (quillmoor-make-migrated-template). Should it be missing,
    // the process migrates one of its own; both live until the process ends.
    static const TempDir dir;
    static const std::filesystem::path path = [] {
        const std::filesystem::path built{QUILLMOOR_MIGRATED_TEMPLATE};
        if (std::filesystem::is_regular_file(built)) return built;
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
