#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

#include <penvale/Error.h>

namespace penvale {

/// A value or an error. A default-constructed `Result<void>` is a success.
template <class T>
class Result {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    using Value = T;

    Result()
        requires std::is_void_v<T>
    = default;
    Result(Stored value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : outcome_(std::in_place_index<1>, std::move(error)) {}
    template <std::derived_from<std::exception> E>
    Result(E error) : Result(Error(std::move(error))) {}

    bool isSuccess() const { return outcome_.index() == 0; }
    explicit operator bool() const { return isSuccess(); }

    /// The value. Throws the error of a failure.
    const Stored& value() const& {
        if (!isSuccess()) error().rethrow();
        return std::get<0>(outcome_);
    }
    Stored value() && {
        if (!isSuccess()) error().rethrow();
        return std::get<0>(std::move(outcome_));
    }

    /// The error of a failure. Throws `std::bad_variant_access` on a success.
    const Error& error() const { return std::get<1>(outcome_); }

private:
    std::variant<Stored, Error> outcome_;
};

/// Receives the one result of an asynchronous call. It must not throw.
template <class T>
using Callback = std::function<void(const Result<T>&)>;

}  // namespace penvale
