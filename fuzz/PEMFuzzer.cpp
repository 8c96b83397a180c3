/*
 * Converts each input to DER as a certificate, offers the result to the root store, and compares
 * the store with what it said it accepted.
 */
#include <penvale/SigvoError.h>
#include <penvale/bridge/CSPCertificatesManager.h>

#include "fuzz/Fuzzing.h"
#include "keys/Certificate.h"
#include "provider/RootStore.h"

namespace penvale::test {

Target makeTarget() {
    return [](ByteView input) {
        const auto der = catching([&] { return Certificate{.data = toBytes(input)}.toDER(); });
        expectOnly(der, SigvoError::unsupportedCertificate());
        if (!der) return;

        std::vector<Bytes> accepted;
        if (CSPCertificatesManager::addCertificate(der.value()) == 0) accepted.push_back(der.value());
        expect(RootStore::certificates() == accepted, "the store holds what it accepted, and nothing else");
        // The comparison above counts on an empty store, so each input has to leave it empty.
        CSPCertificatesManager::removeCertificates();
    };
}

}  // namespace penvale::test
