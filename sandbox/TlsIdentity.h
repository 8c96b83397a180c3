#pragma once

#include <string>

#include <openssl/ssl.h>

#include "core/Ownership.h"

namespace penvale::sandbox {

/// A server context for GOST TLS 1.2 and nothing else, and the new root that its certificate comes from.
struct TlsIdentity {
    Owned<SSL_CTX, SSL_CTX_free> context;
    std::string rootPEM;
};

/// `alternativeNames` in OpenSSL's notation: "IP:127.0.0.1,DNS:localhost".
TlsIdentity makeTlsIdentity(const std::string& alternativeNames);

}  // namespace penvale::sandbox
