/*
 * Leaves both jobs to OpenSSL; lengths are compared first because `CRYPTO_memcmp` takes a single
 * size.
 */
#include "core/Secrets.h"

#include <openssl/crypto.h>

namespace penvale {

void wipe(void* memory, std::size_t size) {
    OPENSSL_cleanse(memory, size);
}

bool constantTimeEqual(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace penvale
