#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The JSON library stays behind these classes: it is slow to compile, and its errors quote the text.

namespace penvale {

/// A view of one value of a `JsonDocument`. Asking for a type that the value does not have throws `DecodingError`.
class JsonValue {
public:
    bool isNull() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool boolean() const;
    /// A number without a fraction that fits.
    std::int64_t integer() const;
    double number() const;
    const std::string& string() const;
    std::vector<JsonValue> elements() const;
    /// In the order of the text.
    std::vector<std::pair<std::string_view, JsonValue>> members() const;
    /// The first member of that name.
    std::optional<JsonValue> member(std::string_view key) const;

private:
    friend class JsonDocument;

    explicit JsonValue(const nlohmann::ordered_json& node) : node_(&node) {}
    void require(bool hasType, std::string_view typeName) const;

    const nlohmann::ordered_json* node_;
};

/// A parsed JSON text. Copies share it, and its values are good for as long as one of them lives.
class JsonDocument {
public:
    /// Throws `DecodingError` for a text that is malformed, not UTF-8 or absurdly nested.
    explicit JsonDocument(std::string_view text);

    JsonValue root() const& { return JsonValue(*root_); }
    JsonValue root() const&& = delete;

private:
    std::shared_ptr<const nlohmann::ordered_json> root_;
};

/// The place of one value in a text that is being written. It is good until the next member or element of its parent
/// is added.
class JsonWriter {
public:
    /// The compact text of what `write` wrote; the same calls give the same bytes. Throws `EncodingError`.
    static std::string text(const std::function<void(JsonWriter)>& write);

    void boolean(bool value);
    void integer(std::int64_t value);
    /// A whole number is written without a fraction.
    void number(double value);
    void string(std::string_view value);

    void beginArray();
    JsonWriter addElement();

    void beginObject();
    JsonWriter addMember(std::string_view key);

private:
    explicit JsonWriter(nlohmann::ordered_json& node) : node_(&node) {}

    nlohmann::ordered_json* node_;
};

}  // namespace penvale
