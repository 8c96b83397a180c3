#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace penvale {

/// A JSON text is malformed, or is not the record that was asked for. It never quotes the text.
class DecodingError : public std::exception {
public:
    enum class Kind {
        keyNotFound,    ///< A required member is absent.
        valueNotFound,  ///< A required value is null.
        typeMismatch,   ///< A value has another JSON type.
        dataCorrupted,  ///< Not JSON, or a value of the right type that means nothing here.
    };

    DecodingError(Kind kind, std::string reason, std::string codingPath = {});

    Kind kind() const { return kind_; }

    /// The member at fault, such as `documents[2].pageCount`; empty when it is the text as a whole.
    const std::string& codingPath() const { return codingPath_; }

    /// The same error as seen from one level up, where its value is the member or `[index]` named by `step`.
    DecodingError inside(std::string_view step) const;

    const char* what() const noexcept override { return description_.c_str(); }

private:
    Kind kind_;
    std::string reason_;
    std::string codingPath_;
    std::string description_;
};

/// A value has no JSON form: a number is not finite, or a text is not UTF-8.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace penvale
