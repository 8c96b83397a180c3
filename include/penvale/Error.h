#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace penvale {

/// Any error, as a value. The SDK reports `SigvoError`, `SigvoNetworkError`, `DecodingError`, `EncodingError` and
/// `std::filesystem::filesystem_error`. Copies share the error and may cross threads.
class Error {
public:
    template <std::derived_from<std::exception> E>
    Error(E error) : Error(std::make_exception_ptr(std::move(error))) {}

    /// The exception that is being handled. Call it inside a `catch` block only.
    static Error current();

    /// The error if it is an `E`, else null. The pointer is good for as long as this value lives.
    template <std::derived_from<std::exception> E>
    const E* as() const {
        return dynamic_cast<const E*>(&exception());
    }

    /// Whether this is that very error: `error == SigvoError::canceled()`.
    template <std::derived_from<std::exception> E>
    bool operator==(const E& other) const {
        const E* error = as<E>();
        return error && *error == other;
    }

    /// A text for a person, in their language where the SDK has one.
    std::string localizedDescription() const;

    [[noreturn]] void rethrow() const;

private:
    struct Held;

    explicit Error(const std::exception_ptr& thrown);
    const std::exception& exception() const;

    std::shared_ptr<const Held> held_;
};

}  // namespace penvale
