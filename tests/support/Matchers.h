#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include <penvale/Result.h>

#include "core/Catching.h"

namespace penvale {

inline void PrintTo(const Error& error, std::ostream* out) {
    *out << "the error \"" << error.localizedDescription() << '"';
}

template <class T>
void PrintTo(const Result<T>& result, std::ostream* out) {
    *out << (result ? "a success" : testing::PrintToString(result.error()));
}

}  // namespace penvale

// These match a `Result`. For a call that throws, match `catching([&] { call(); })`.
namespace penvale::test {

MATCHER(Succeeds, "") {
    return arg.isSuccess();
}

MATCHER_P(FailsWith, expected, std::string("fails with \"") + expected.what() + '"') {
    return !arg.isSuccess() && arg.error() == expected;
}

/// Matches a failure whose error is any `E`.
template <class E>
auto FailsWithA() {
    return testing::Truly([](const auto& result) { return !result.isSuccess() && result.error().template as<E>(); });
}

}  // namespace penvale::test
