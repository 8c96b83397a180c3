#pragma once

#include <cstdint>

namespace penvale {

/// The operations of a set of bits. Every raw value is accepted; bits that no option names are kept.
template <class Set>
class OptionSet {
public:
    constexpr OptionSet() = default;
    constexpr explicit OptionSet(std::int64_t rawValue) : rawValue_(rawValue) {}

    constexpr std::int64_t rawValue() const { return rawValue_; }
    constexpr bool isEmpty() const { return rawValue_ == 0; }

    /// Whether every one of `options` is in the set.
    constexpr bool contains(Set options) const { return (rawValue_ & options.rawValue()) == options.rawValue(); }
    constexpr bool isDisjoint(Set other) const { return (rawValue_ & other.rawValue()) == 0; }

    constexpr void insert(Set options) { rawValue_ |= options.rawValue(); }
    constexpr void remove(Set options) { rawValue_ &= ~options.rawValue(); }

    friend constexpr Set operator|(Set a, Set b) { return Set(a.rawValue() | b.rawValue()); }
    friend constexpr Set operator&(Set a, Set b) { return Set(a.rawValue() & b.rawValue()); }
    friend constexpr Set operator^(Set a, Set b) { return Set(a.rawValue() ^ b.rawValue()); }
    friend constexpr Set operator-(Set a, Set b) { return Set(a.rawValue() & ~b.rawValue()); }
    friend constexpr bool operator==(Set a, Set b) { return a.rawValue() == b.rawValue(); }

private:
    std::int64_t rawValue_ = 0;
};

}  // namespace penvale
