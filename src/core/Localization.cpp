/*
 * Turns a key into a text in the user's language. The strings files are parsed once, at the first
 * lookup, into nested maps from language to table to key. Each lookup reads the environment again
 * to choose one language and then searches that language alone, so a key it lacks comes back in
 * asterisks and is not sought in English. Only `localizedError` passes its text through
 * `formatted`.
 */
#include "core/Localization.h"

#include <cstdlib>
#include <map>

#include "core/Immortal.h"
#include "core/Json.h"
#include "core/StringsFiles.h"
#include "core/Text.h"

namespace penvale {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;
using Table = ByName<std::string>;
using Tables = ByName<Table>;

constexpr std::string_view fallbackLanguage = "en";

ByName<Tables> loadLanguages() {
    ByName<Tables> languages;
    for (const StringsFile& file : stringsFiles()) {
        Table& table = languages[std::string(file.language)][std::string(file.table)];
        // Named because its values are good only while it lives, and `root` cannot be called on a
        // temporary.
        const JsonDocument document(file.json);
        // Of duplicate keys the first wins, since `emplace` leaves an existing entry alone.
        for (const auto& [key, text] : document.root().members()) table.emplace(key, text.string());
    }
    return languages;
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

const Tables& preferredTables() {
    static Immortal<const ByName<Tables>> languages(loadLanguages());

    // As with gettext, the list in LANGUAGE comes before the locale, unless that is "C".
    const std::string locale = currentLocaleIdentifier();
    auto preferred = split(locale == "C" ? "" : environment("LANGUAGE"), ':');
    preferred.push_back(locale);
    for (const std::string& identifier : preferred) {
        // Cuts down to the language: "ru_RU" and "ru-RU" both look for "ru".
        const auto found = languages->find(identifier.substr(0, identifier.find_first_of("_-.@")));
        if (found != languages->end()) return found->second;
    }
    // Relies on the strings files holding this language.
    return languages->find(fallbackLanguage)->second;
}

std::string lookUp(std::string_view tableName, std::string_view key) {
    const Tables& tables = preferredTables();
    if (const auto table = tables.find(tableName); table != tables.end()) {
        if (const auto entry = table->second.find(key); entry != table->second.end()) return entry->second;
    }
    return std::string("**").append(key).append("**");
}

}  // namespace

std::string formatted(std::string_view pattern, FormatArguments arguments) {
    std::string text;
    const auto* argument = arguments.begin();
    while (!pattern.empty()) {
        const std::string_view next = pattern.substr(0, 2);
        if ((next == "%@" || next == "%d") && argument != arguments.end()) {
            const auto* number = std::get_if<std::int64_t>(argument);
            // The argument's type decides, not the letter of the placeholder. Its text is not
            // scanned again, so a "%@" inside it stays.
            text += number ? std::to_string(*number) : std::get<std::string_view>(*argument);
            ++argument;
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            // With the argument 5, "%d%%" becomes "5%": the pair goes, one sign is written.
            pattern.remove_prefix(next == "%%" ? 2 : 1);
        }
    }
    return text;
}

std::string localized(std::string_view key) {
    return lookUp("Localizable", key);
}

std::string localizedError(std::string_view key, FormatArguments arguments) {
    return formatted(lookUp("Errors", key), arguments);
}

std::string localizedNetworkError(std::string_view key) {
    return lookUp("NetworkErrors", key);
}

std::string currentLocaleIdentifier() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = environment(name);
        // An empty variable counts as unset, and "ru_RU.UTF-8" gives "ru_RU".
        if (!locale.empty()) return std::string(locale.substr(0, locale.find_first_of(".@")));
    }
    return "C";
}

}  // namespace penvale
