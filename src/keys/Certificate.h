#pragma once

#include <filesystem>

#include <penvale/Bytes.h>

namespace penvale {

/// A PEM file with a root certificate.
struct Certificate {
    Bytes data;
    /// Where `data` was read from.
    std::filesystem::path url;

    /// Throws `SigvoError::unsupportedCertificate` unless the file is nothing but Base64, line ends and the lines that
    /// begin and end a certificate.
    Bytes toDER() const;
};

}  // namespace penvale
