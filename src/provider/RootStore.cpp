/*
 * Keeps root certificates in a PEM file that is read afresh on each call, with nothing cached.
 * Changes go through `changeStore`, which reads, edits and rewrites the whole file under a lock.
 * Readers take no lock and rely on the file being replaced in one step.
 */
#include "provider/RootStore.h"

#include <functional>

#include <openssl/err.h>
#include <openssl/x509.h>

#include "core/Base64.h"
#include "core/Bytes.h"
#include "core/Ownership.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view beginLine = "-----BEGIN CERTIFICATE-----";
constexpr std::string_view endLine = "-----END CERTIFICATE-----";
constexpr std::size_t pemLineLength = 64;

fs::path storeFile() {
    return dataFolder() / "RootCertificates.pem";
}

bool isOneCertificate(ByteView der) {
    if (der.empty()) return false;
    // The thread's error queue is shared with the host.
    ERR_set_mark();
    const std::uint8_t* end = der.data();
    // The parser moves `end` past what it has read, so comparing it with the end of the data
    // refuses trailing bytes: a certificate with one extra byte leaves it one short.
    const Owned<X509, X509_free> certificate(d2i_X509(nullptr, &end, static_cast<long>(der.size())));
    // Removes only the errors added since the mark; older ones stay for whoever put them there.
    ERR_pop_to_mark();
    return certificate && end == der.data() + der.size();
}

std::string toPem(const std::vector<Bytes>& certificates) {
    std::string pem;
    for (const Bytes& certificate : certificates) {
        const std::string base64 = base64Encoded(certificate);
        pem.append(beginLine).append("\n");
        for (std::size_t start = 0; start < base64.size(); start += pemLineLength) {
            // `append` stops at the end of the string, so the last line may be shorter: 136
            // characters give lines of 64, 64 and 8.
            pem.append(base64, start, pemLineLength).append("\n");
        }
        pem.append(endLine).append("\n");
    }
    return pem;
}

std::vector<Bytes> readStore() {
    const fs::path file = storeFile();
    if (!fs::exists(file)) return {};

    std::vector<Bytes> certificates;
    std::string base64;
    for (const std::string& line : split(asText(readFile(file)), '\n')) {
        if (line == beginLine) {
            // Also drops any text that stood between two certificates.
            base64.clear();
        } else if (line != endLine) {
            base64 += line;
        } else if (auto certificate = base64Decoded(base64)) {
            certificates.push_back(std::move(*certificate));
        }
    }
    return certificates;
}

void changeStore(const std::function<void(std::vector<Bytes>&)>& change) {
    try {
        // The lock is on the folder, because every change replaces the file.
        const FileLock turn(dataFolder());
        // Read under the lock, so that a change made meanwhile by another process is not
        // overwritten. If reading fails nothing is written, so an unreadable store is not replaced
        // by a nearly empty one.
        auto certificates = readStore();
        change(certificates);
        writeFileAtomically(storeFile(), asBytes(toPem(certificates)), turn);
    } catch (const fs::filesystem_error&) {
        throw ProviderError(ProviderError::Code::fileError);
    }
}

}  // namespace

void RootStore::add(ByteView certificate) {
    require(isOneCertificate(certificate), ProviderError::Code::badEncoding);
    changeStore([&](std::vector<Bytes>& certificates) {
        // Erasing first keeps the list free of duplicates; a certificate that is added again moves
        // to the end.
        std::erase(certificates, toBytes(certificate));
        certificates.push_back(toBytes(certificate));
    });
}

void RootStore::remove(ByteView certificate) {
    changeStore([&](std::vector<Bytes>& certificates) { std::erase(certificates, toBytes(certificate)); });
}

std::vector<Bytes> RootStore::certificates() {
    try {
        return readStore();
    } catch (const fs::filesystem_error&) {
        return {};
    }
}

std::string RootStore::pem() {
    return toPem(certificates());
}

}  // namespace penvale
