/*
 * Keeps the one shared fault injector pointer, null until install publishes it with release
 * ordering.
 */
#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::storage::file_fault_seam {

std::atomic<Injector*> installed_injector{nullptr};

void install(Injector* injector) noexcept { installed_injector.store(injector, std::memory_order_release); }

}  // namespace quillmoor::storage::file_fault_seam
