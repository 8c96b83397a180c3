#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <penvale/CodingErrors.h>
#include <penvale/RawValue.h>
#include <penvale/URL.h>

#include "core/Base64.h"
#include "core/Json.h"
#include "core/RecordAccess.h"

namespace penvale {

/// The JSON form of `T`: `static T decode(JsonValue)` and `static void encode(const T&, JsonWriter)`.
template <class T>
struct Coding;

/// Gives a record its JSON form by naming its members, once for both directions and in the order of the wire:
///
///     template <>
///     struct Fields<Point> {
///         static void of(auto& point, auto& field) {
///             field("x", point.x);
///             field("label", point.label);
///         }
///     };
///
/// A `std::optional` member may be absent or null, and is left out when it is empty. Every other member is required.
template <class Record>
struct Fields;

/// Throws `DecodingError`.
template <class T>
T decode(JsonValue value) {
    return Coding<T>::decode(value);
}

/// Throws `DecodingError`.
template <class T>
T decodeJson(std::string_view text) {
    const JsonDocument document(text);
    return decode<T>(document.root());
}

/// Throws `EncodingError`.
template <class T>
std::string encodeJson(const T& value) {
    return JsonWriter::text([&](JsonWriter writer) { Coding<T>::encode(value, writer); });
}

/// Decodes the value of the member `key`, which an error then names.
template <class T>
T decodeMember(std::string_view key, JsonValue value) {
    try {
        return decode<T>(value);
    } catch (const DecodingError& error) {
        throw error.inside(key);
    }
}

/// The value that a text or number stands for, or a `DecodingError` when it stands for none.
template <class T>
T meaningful(std::optional<T> value, const char* otherwise) {
    if (!value) throw DecodingError(DecodingError::Kind::dataCorrupted, otherwise);
    return *std::move(value);
}

/// A value that is empty, rather than an error, when it does not decode.
template <class T>
struct FailableDecodable {
    std::optional<T> element;
};

class FieldReader {
public:
    explicit FieldReader(JsonValue object) : object_(object) {}

    template <class T>
    void operator()(std::string_view key, T& field) const {
        const auto value = object_.member(key);
        if (!value) throw DecodingError(DecodingError::Kind::keyNotFound, "missing", std::string(key));
        field = decodeMember<T>(key, *value);
    }

    template <class T>
    void operator()(std::string_view key, std::optional<T>& field) const {
        if (const auto value = object_.member(key)) field = decodeMember<std::optional<T>>(key, *value);
    }

    /// Leaves the field as it is when the member is absent or malformed.
    template <class T>
    void lenient(std::string_view key, T& field) const {
        const auto value = object_.member(key);
        if (!value) return;
        if (auto decoded = decode<FailableDecodable<T>>(*value).element) field = *std::move(decoded);
    }

    /// As `lenient`, and a malformed element costs only itself.
    template <class T>
    void lenientElements(std::string_view key, std::vector<T>& field) const {
        std::vector<FailableDecodable<T>> entries;
        lenient(key, entries);
        for (auto& entry : entries) {
            if (entry.element) field.push_back(*std::move(entry.element));
        }
    }

private:
    JsonValue object_;
};

class FieldWriter {
public:
    explicit FieldWriter(JsonWriter object) : object_(object) { object_.beginObject(); }

    template <class T>
    void operator()(std::string_view key, const T& field) {
        Coding<T>::encode(field, object_.addMember(key));
    }

    template <class T>
    void operator()(std::string_view key, const std::optional<T>& field) {
        if (field) (*this)(key, *field);
    }

private:
    JsonWriter object_;
};

/// Whatever has no form of its own is a record with `Fields`.
template <class Record>
struct Coding {
    static Record decode(JsonValue value) {
        auto record = blankRecord<Record>();
        FieldReader reader(value);
        Fields<Record>::of(record, reader);
        return record;
    }

    static void encode(const Record& record, JsonWriter json) {
        FieldWriter writer(json);
        Fields<Record>::of(record, writer);
    }
};

template <>
struct Coding<bool> {
    static bool decode(JsonValue value) { return value.boolean(); }
    static void encode(bool value, JsonWriter json) { json.boolean(value); }
};

template <>
struct Coding<std::int64_t> {
    static std::int64_t decode(JsonValue value) { return value.integer(); }
    static void encode(std::int64_t value, JsonWriter json) { json.integer(value); }
};

template <>
struct Coding<double> {
    static double decode(JsonValue value) { return value.number(); }
    static void encode(double value, JsonWriter json) { json.number(value); }
};

template <>
struct Coding<std::string> {
    static std::string decode(JsonValue value) { return value.string(); }
    static void encode(const std::string& text, JsonWriter json) { json.string(text); }
};

template <>
struct Coding<Bytes> {
    static Bytes decode(JsonValue value) { return meaningful(base64Decoded(value.string()), "not Base64"); }
    static void encode(const Bytes& bytes, JsonWriter json) { json.string(base64Encoded(bytes)); }
};

template <>
struct Coding<URL> {
    static URL decode(JsonValue value) { return meaningful(URL::parse(value.string()), "not a URL"); }
    static void encode(const URL& url, JsonWriter json) { json.string(url.absoluteString()); }
};

template <TextEnum Enum>
struct Coding<Enum> {
    static Enum decode(JsonValue value) { return meaningful(fromRawValue<Enum>(value.string()), "unknown value"); }
    static void encode(Enum value, JsonWriter json) { json.string(rawValue(value)); }
};

template <class T>
struct Coding<std::optional<T>> {
    static std::optional<T> decode(JsonValue value) {
        if (value.isNull()) return std::nullopt;
        return penvale::decode<T>(value);
    }
};

template <class T>
struct Coding<FailableDecodable<T>> {
    static FailableDecodable<T> decode(JsonValue value) {
        try {
            return {penvale::decode<T>(value)};
        } catch (const DecodingError&) {
            return {};
        }
    }
};

template <class T>
struct Coding<std::vector<T>> {
    static std::vector<T> decode(JsonValue value) {
        const auto elements = value.elements();
        std::vector<T> list;
        list.reserve(elements.size());
        try {
            for (const JsonValue element : elements) list.push_back(penvale::decode<T>(element));
        } catch (const DecodingError& error) {
            throw error.inside('[' + std::to_string(list.size()) + ']');
        }
        return list;
    }

    static void encode(const std::vector<T>& list, JsonWriter json) {
        json.beginArray();
        for (const T& element : list) Coding<T>::encode(element, json.addElement());
    }
};

template <class T>
struct Coding<std::map<std::string, T>> {
    static std::map<std::string, T> decode(JsonValue value) {
        std::map<std::string, T> map;
        for (const auto& [key, member] : value.members()) map.emplace(key, decodeMember<T>(key, member));
        return map;
    }

    static void encode(const std::map<std::string, T>& map, JsonWriter json) {
        json.beginObject();
        for (const auto& [key, member] : map) Coding<T>::encode(member, json.addMember(key));
    }
};

}  // namespace penvale
