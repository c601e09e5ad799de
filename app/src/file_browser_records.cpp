#include "file_browser_records.hpp"

namespace quillmoor::app::file_browser {

std::vector<FileEntryData> entry_records(const std::vector<FolderEntry>& entries) {
    std::vector<FileEntryData> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries) {
        rows.push_back(FileEntryData{QString::fromStdString(entry.name), QString::fromStdString(entry.path),
                                     static_cast<int>(entry.kind), entry.is_folder});
    }
    return rows;
}

std::vector<PlaceData> place_records(const std::vector<Place>& places) {
    std::vector<PlaceData> rows;
    rows.reserve(places.size());
    for (const auto& place : places) {
        rows.push_back(
            PlaceData{QString::fromStdString(place.label), QString::fromStdString(place.path), place.is_favorite});
    }
    return rows;
}

std::vector<PathSegmentData> segment_records(const std::vector<PathSegment>& segments) {
    std::vector<PathSegmentData> rows;
    rows.reserve(segments.size());
    for (const auto& segment : segments) {
        rows.push_back(PathSegmentData{QString::fromStdString(segment.label), QString::fromStdString(segment.path)});
    }
    return rows;
}

}  // namespace quillmoor::app::file_browser
