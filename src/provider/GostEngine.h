#pragma once

namespace penvale {

/// Teaches OpenSSL the GOST keys, digests and TLS cipher suites, once for the process. Call it before making a TLS
/// context. False when the engine is not installed.
bool loadGostEngine();

}  // namespace penvale
