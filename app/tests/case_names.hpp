#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace quillmoor::app::testing {

// A case's description as a test's name: every character but a letter or a digit becomes "_".
inline std::string case_name(std::string_view description) {
    std::string name(description);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace quillmoor::app::testing
