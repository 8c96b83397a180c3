#pragma once

#include <span>
#include <string_view>

namespace penvale {

/// One strings table in one language: a JSON object from key to text.
struct StringsFile {
    std::string_view language;
    std::string_view table;
    std::string_view json;
};

/// The files of resources/strings, which the build compiles in.
std::span<const StringsFile> stringsFiles();

}  // namespace penvale
