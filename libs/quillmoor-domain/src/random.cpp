/*
 * Fills a buffer from the kernel's random source and aborts the process if that fails, so a caller
 * never gets back a partly filled buffer.
 */
#include "quillmoor/domain/random.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace quillmoor::domain {

void fill_random(std::uint8_t* data, std::size_t size) noexcept {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = getrandom(data + done, size - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::fputs("Error: the system random generator failed\n", stderr);
            std::abort();
        }
        // One call may deliver fewer bytes than asked.
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace quillmoor::domain
