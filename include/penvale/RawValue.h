#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace penvale {

/// The texts of an enumeration's cases, in the order of the cases. Each enumeration that has them declares its own.
template <class Enum>
inline constexpr std::array<std::string_view, 0> rawValues{};

template <class Enum>
concept TextEnum = !rawValues<Enum>.empty();

/// The text by which the server and the store know `value`.
template <TextEnum Enum>
constexpr std::string_view rawValue(Enum value) {
    return rawValues<Enum>.at(static_cast<std::size_t>(value));
}

template <TextEnum Enum>
constexpr auto allCases() {
    std::array<Enum, rawValues<Enum>.size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index) cases[index] = static_cast<Enum>(index);
    return cases;
}

/// The case whose text is exactly `text`.
template <TextEnum Enum>
constexpr std::optional<Enum> fromRawValue(std::string_view text) {
    for (const Enum value : allCases<Enum>()) {
        if (rawValue(value) == text) return value;
    }
    return std::nullopt;
}

}  // namespace penvale
