#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace penvale {

using FormatArguments = std::initializer_list<std::variant<std::string_view, std::int64_t>>;

/// Fills each "%@" and "%d" with the next argument and makes one "%" of "%%". A placeholder without an argument stays.
/// The pattern is one of our own texts; the arguments may come from anywhere.
std::string formatted(std::string_view pattern, FormatArguments arguments);

// The lookups use the first language of the locale that we have, else English. A key that the table lacks comes back
// between two pairs of asterisks.

/// A visible text, from the table "Localizable".
std::string localized(std::string_view key);

/// A text from the table "Errors", formatted with `arguments`.
std::string localizedError(std::string_view key, FormatArguments arguments = {});

/// The text of one of the server's error codes, from the table "NetworkErrors".
std::string localizedNetworkError(std::string_view key);

/// The locale of messages, such as "ru_RU", as the environment names it; "C" when it names none.
std::string currentLocaleIdentifier();

}  // namespace penvale
