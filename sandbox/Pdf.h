#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace penvale::sandbox {

/// `count` made-up A4 pages out of `total`, after the first `offset`. Each has the title, the name of the view and
/// its number. What is not ASCII in the title shows as question marks.
std::string pdfPages(std::string_view title, std::string_view view, std::int64_t offset, std::int64_t count,
                     std::int64_t total);

}  // namespace penvale::sandbox
