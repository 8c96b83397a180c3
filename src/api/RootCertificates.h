#pragma once

#include <penvale/RootCertificateType.h>

namespace penvale {

/// Replaces what the root store holds by the host's certificates of that type. A missing folder leaves it empty; one
/// that cannot be walked to its end gives the certificates found until then.
///
/// Throws `filesystem_error` for a file with ".crt" in its name that cannot be read, before any is installed, and
/// `installingCertificatesError` with a line for each refused file, after the others are.
void setRootCertificateType(RootCertificateType type);

}  // namespace penvale
