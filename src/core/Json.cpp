#include "core/Json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include <penvale/CodingErrors.h>

#include "core/Localization.h"

namespace penvale {
namespace {

using Json = nlohmann::ordered_json;
using Kind = DecodingError::Kind;

constexpr std::size_t maximumDepth = 512;

/// Whether `value` is whole, and small enough that no other integer was rounded to it.
bool isExactInteger(double value) {
    constexpr double limit = 0x1p53;
    return std::abs(value) < limit && std::trunc(value) == value;
}

/// Builds the tree in place of the library's own builder, which has no limit on depth, searches an object for every
/// member that it adds and copies all members whenever one grows.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    Json takeRoot() { return std::move(values_.front()); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        keys_.push_back(name);
        return true;
    }

    bool start_array(std::size_t) override { return open(); }
    bool end_array() override {
        const auto first = firstValueOfInnermost();
        return close(Json::array_t(std::make_move_iterator(first), std::make_move_iterator(values_.end())));
    }

    bool start_object(std::size_t) override { return open(); }
    bool end_object() override {
        auto value = firstValueOfInnermost();
        const auto count = values_.end() - value;
        Json::object_t object;
        object.reserve(count);
        for (auto name = keys_.end() - count; name != keys_.end(); ++name, ++value) {
            object.emplace_back(std::move(*name), std::move(*value));
        }
        keys_.resize(keys_.size() - count);
        return close(std::move(object));
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw DecodingError(Kind::dataCorrupted, "not valid JSON at byte " + std::to_string(position));
    }

private:
    bool add(Json value) {
        values_.push_back(std::move(value));
        return true;
    }

    bool open() {
        if (starts_.size() == maximumDepth) throw DecodingError(Kind::dataCorrupted, "nested too deeply");
        starts_.push_back(values_.size());
        return true;
    }

    bool close(Json container) {
        values_.resize(starts_.back());
        starts_.pop_back();
        return add(std::move(container));
    }

    std::vector<Json>::iterator firstValueOfInnermost() {
        return values_.begin() + static_cast<std::ptrdiff_t>(starts_.back());
    }

    /// The finished values and the keys of all open containers, and where each container's values start.
    std::vector<Json> values_;
    std::vector<std::string> keys_;
    std::vector<std::size_t> starts_;
};

EncodingError encodingError(std::string_view reason) {
    return EncodingError(localizedError("encoding_error", {reason}));
}

}  // namespace

JsonDocument::JsonDocument(std::string_view text) {
    // The parser would take a NUL for the end of the text and ignore what follows.
    if (text.find('\0') != std::string_view::npos) throw DecodingError(Kind::dataCorrupted, "not valid JSON");
    TreeBuilder builder;
    Json::sax_parse(text, &builder);
    root_ = std::make_shared<const Json>(builder.takeRoot());
}

bool JsonValue::isNull() const {
    return node_->is_null();
}

bool JsonValue::isString() const {
    return node_->is_string();
}

bool JsonValue::isArray() const {
    return node_->is_array();
}

bool JsonValue::isObject() const {
    return node_->is_object();
}

void JsonValue::require(bool hasType, std::string_view typeName) const {
    if (hasType) return;
    throw DecodingError(isNull() ? Kind::valueNotFound : Kind::typeMismatch,
                        std::string("expected ").append(typeName).append(", found ").append(node_->type_name()));
}

bool JsonValue::boolean() const {
    require(node_->is_boolean(), "boolean");
    return node_->get<bool>();
}

std::int64_t JsonValue::integer() const {
    require(node_->is_number(), "integer");
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    const bool fits = node_->is_number_float() ? isExactInteger(node_->get<double>())
                                               : !node_->is_number_unsigned() || node_->get<std::uint64_t>() <= largest;
    if (!fits) throw DecodingError(Kind::dataCorrupted, "not a 64-bit integer");
    return node_->get<std::int64_t>();
}

double JsonValue::number() const {
    require(node_->is_number(), "number");
    return node_->get<double>();
}

const std::string& JsonValue::string() const {
    require(isString(), "string");
    return node_->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::elements() const {
    require(isArray(), "array");
    std::vector<JsonValue> elements;
    elements.reserve(node_->size());
    for (const Json& element : *node_) elements.push_back(JsonValue(element));
    return elements;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::members() const {
    require(isObject(), "object");
    std::vector<std::pair<std::string_view, JsonValue>> members;
    members.reserve(node_->size());
    for (const auto& [key, value] : node_->get_ref<const Json::object_t&>())
        members.emplace_back(key, JsonValue(value));
    return members;
}

std::optional<JsonValue> JsonValue::member(std::string_view key) const {
    require(isObject(), "object");
    for (const auto& [name, value] : node_->get_ref<const Json::object_t&>()) {
        if (name == key) return JsonValue(value);
    }
    return std::nullopt;
}

std::string JsonWriter::text(const std::function<void(JsonWriter)>& write) {
    Json root;
    write(JsonWriter(root));
    try {
        return root.dump();
    } catch (const Json::type_error&) {
        throw encodingError("a text is not UTF-8");
    }
}

void JsonWriter::boolean(bool value) {
    *node_ = value;
}

void JsonWriter::integer(std::int64_t value) {
    *node_ = value;
}

void JsonWriter::number(double value) {
    if (!std::isfinite(value)) throw encodingError("a number is not finite");
    *node_ = isExactInteger(value) ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

void JsonWriter::string(std::string_view value) {
    *node_ = value;
}

void JsonWriter::beginArray() {
    *node_ = Json::array();
}

JsonWriter JsonWriter::addElement() {
    return JsonWriter(node_->emplace_back());
}

void JsonWriter::beginObject() {
    *node_ = Json::object();
}

JsonWriter JsonWriter::addMember(std::string_view key) {
    return JsonWriter((*node_)[std::string(key)]);
}

}  // namespace penvale
