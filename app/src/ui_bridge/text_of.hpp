#pragma once

#include <string_view>

#include <QtCore/qstring.h>

namespace quillmoor::app {

// A back-end text (UTF-8) as a window shows it: the one way from the back end's strings to Qt's.
[[nodiscard]] inline QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quillmoor::app
