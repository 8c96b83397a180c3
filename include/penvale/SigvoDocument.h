#pragma once

#include <cstdint>
#include <string>

#include <penvale/Bytes.h>

namespace penvale {

/// A document that the server holds.
struct SigvoDocument {
    std::string id;
    /// For an uploaded document, its title.
    std::string documentInfo;
    /// The SDK hands both hashes back in an approval as they came; it neither computes nor checks them.
    std::string documentHash;
    /// HTML.
    std::string snippet;
    std::string snippetHash;
    std::int64_t fileSize = 0;
    std::int64_t pageCount = 0;
    bool isSnippetViewAvailable = false;
    bool isPrintableViewAvailable = false;
    bool isRawViewAvailable = false;
};

/// Some pages of a document.
struct SigvoRawPDFData {
    /// Of the whole document; 0 when the server does not say.
    std::int64_t totalPageCount = 0;
    /// A PDF of the pages that were asked for.
    Bytes data;
};

}  // namespace penvale
