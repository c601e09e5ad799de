#pragma once

#include "quillmoor/domain/random.hpp"

// Random bytes from the system generator (getrandom). The domain's function serves the
// whole program, so a port replaces that one body.
namespace quillmoor::app::platform {

using domain::fill_random;
using domain::random_bytes;

}  // namespace quillmoor::app::platform
