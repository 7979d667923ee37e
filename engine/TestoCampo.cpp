#include "TestoCampo.h"

#include <atomic>

namespace zepa {

std::uint64_t TestoCampo::nuovaMarca() {
    // Only uniqueness matters: no other memory is ordered by a mark. Never 0
    // (the engine's memory starts as zeros) and, in 2^64 - 1 writes, never
    // senzaMarca.
    static std::atomic<std::uint64_t> contatore{0};
    return contatore.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace zepa
