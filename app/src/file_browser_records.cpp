/*
 * Turns the backend's entries, places and path segments into rows, one for one and in the same
 * order, so a row's index is also the index of the value it came from.
 */
#include "file_browser_records.hpp"

#include "text_of.hpp"

namespace quillmoor::app::file_browser {

std::vector<FileEntryData> entry_records(const std::vector<FolderEntry>& entries) {
    std::vector<FileEntryData> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries) {
        // The kind crosses as its number, which QML compares with its own constants, so the
        // enumerators' values matter outside C++.
        rows.push_back(
            FileEntryData{text_of(entry.name), text_of(entry.path), static_cast<int>(entry.kind), entry.is_folder});
    }
    return rows;
}

std::vector<PlaceData> place_records(const std::vector<Place>& places) {
    std::vector<PlaceData> rows;
    rows.reserve(places.size());
    for (const auto& place : places) {
        rows.push_back(PlaceData{text_of(place.label), text_of(place.path), place.is_favorite});
    }
    return rows;
}

std::vector<PathSegmentData> segment_records(const std::vector<PathSegment>& segments) {
    std::vector<PathSegmentData> rows;
    rows.reserve(segments.size());
    for (const auto& segment : segments) {
        rows.push_back(PathSegmentData{text_of(segment.label), text_of(segment.path)});
    }
    return rows;
}

}  // namespace quillmoor::app::file_browser
