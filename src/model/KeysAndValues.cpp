#include "model/KeysAndValues.h"

#include <set>

#include "core/Coding.h"

namespace penvale {

namespace {

/// The texts of an object in the order in which they were written. Of a repeated name, the first counts.
template <class Text>
struct OrderedTexts {
    std::vector<std::pair<std::string, std::string>> entries;
};

template <class Text>
std::vector<std::pair<std::string, std::string>> readTexts(JsonValue object, std::string_view key) {
    OrderedTexts<Text> texts;
    const FieldReader field(object);
    field(key, texts);
    return std::move(texts.entries);
}

}  // namespace

template <class Text>
struct Coding<OrderedTexts<Text>> {
    static OrderedTexts<Text> decode(JsonValue object) {
        OrderedTexts<Text> texts;
        std::set<std::string_view> seen;
        for (const auto& [name, member] : object.members()) {
            std::optional<std::string> text = decodeMember<Text>(name, member);
            if (seen.insert(name).second && text) texts.entries.emplace_back(name, *std::move(text));
        }
        return texts;
    }
};

KeysAndValues::KeysAndValues(JsonValue object, NullTexts nullTexts) {
    const auto read = nullTexts == NullTexts::dropped ? readTexts<std::optional<std::string>> : readTexts<std::string>;
    titles_ = read(object, "keys");
    for (auto& entry : read(object, "values")) values_.insert(std::move(entry));
}

KeyValueRows KeysAndValues::rows() const {
    KeyValueRows rows;
    for (const auto& [identifier, title] : titles_) {
        if (auto text = value(identifier)) rows.push_back({title, *std::move(text)});
    }
    return rows;
}

std::optional<std::string> KeysAndValues::value(const std::string& identifier) const {
    const auto found = values_.find(identifier);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

}  // namespace penvale
