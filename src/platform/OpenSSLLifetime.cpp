#include <openssl/crypto.h>

namespace penvale {
namespace {

// Unless its first user says otherwise, OpenSSL tears itself down at exit, under a queue's thread that is still at
// work.
[[maybe_unused]] const int outlivesExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

}  // namespace
}  // namespace penvale
