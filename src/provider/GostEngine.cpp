// GOST TLS exists only as an engine, an interface that OpenSSL 3 marks as deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "provider/GostEngine.h"

#include <openssl/engine.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "core/Log.h"
#include "core/Ownership.h"

namespace penvale {
namespace {

bool registerEngine() {
    OPENSSL_init_ssl(0, nullptr);
    const Owned<ENGINE, ENGINE_free> engine(ENGINE_by_id("gost"));
    if (!engine || !ENGINE_init(engine.get())) return false;
    // OpenSSL's tables take references of their own.
    const ScopeGuard finish([&] { ENGINE_finish(engine.get()); });
    constexpr unsigned methods =
        ENGINE_METHOD_PKEY_METHS | ENGINE_METHOD_PKEY_ASN1_METHS | ENGINE_METHOD_CIPHERS | ENGINE_METHOD_DIGESTS;
    return ENGINE_set_default(engine.get(), methods) == 1;
}

}  // namespace

bool loadGostEngine() {
    static const bool isLoaded = [] {
        // The thread's error queue is shared with the host.
        ERR_set_mark();
        const bool isRegistered = registerEngine();
        ERR_pop_to_mark();
        if (!isRegistered) systemLog("The GOST engine of OpenSSL cannot be loaded");
        return isRegistered;
    }();
    return isLoaded;
}

}  // namespace penvale
