#pragma once

#include <vector>

#include "file_browser.hpp"
#include "main_window_records_common.hpp"

// The file chooser backend's values as the rows of the choosers' list models.
namespace quillmoor::app::file_browser {

[[nodiscard]] std::vector<FileEntryData> entry_records(const std::vector<FolderEntry>& entries);
[[nodiscard]] std::vector<PlaceData> place_records(const std::vector<Place>& places);
[[nodiscard]] std::vector<PathSegmentData> segment_records(const std::vector<PathSegment>& segments);

}  // namespace quillmoor::app::file_browser
