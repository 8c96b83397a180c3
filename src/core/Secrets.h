#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Bytes.h"

namespace penvale {

/// Zeroes memory in a way that the optimiser cannot drop.
void wipe(void* memory, std::size_t size);

/// Takes the same time wherever the two differ. Their lengths are no secret.
bool constantTimeEqual(ByteView a, ByteView b);

template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() = default;
    template <class Other>
    WipingAllocator(const WipingAllocator<Other>&) {}

    T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* memory, std::size_t count) {
        wipe(memory, count * sizeof(T));
        std::allocator<T>().deallocate(memory, count);
    }

    bool operator==(const WipingAllocator&) const = default;
};

/// Key material: wiped when it goes and whenever it moves to a larger buffer.
using SecureBytes = std::vector<std::uint8_t, WipingAllocator<std::uint8_t>>;

/// A password or code. Not a `std::basic_string`, which keeps short texts where no allocator can wipe them.
class SecureString {
public:
    SecureString() = default;
    explicit SecureString(std::string_view text) : bytes_(text.begin(), text.end()) {}

    std::string_view view() const { return asText(bytes_); }
    operator std::string_view() const { return view(); }

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }

    void push_back(char character) { bytes_.push_back(static_cast<std::uint8_t>(character)); }
    void pop_back() { bytes_.pop_back(); }
    void clear() { bytes_ = SecureBytes(); }

    bool operator==(const SecureString& other) const { return constantTimeEqual(bytes_, other.bytes_); }

private:
    SecureBytes bytes_;
};

}  // namespace penvale
