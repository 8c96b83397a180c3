#include <array>
#include <charconv>
#include <string>

#include <penvale/bridge/CSPCertificatesManager.h>

#include "core/Log.h"
#include "provider/ProviderError.h"
#include "provider/RootStore.h"

namespace penvale {
namespace {

std::string hexadecimalCode(const ProviderError& error) {
    std::array<char, 8> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), error.number(), 16).ptr};
}

}  // namespace

std::uint32_t CSPCertificatesManager::addCertificate(ByteView certificate) {
    try {
        RootStore::add(certificate);
    } catch (const ProviderError& error) {
        systemLog("[Certificates] Error " + hexadecimalCode(error));
        return error.number();
    }
    systemLog("[Certificates] Certificate installed");
    return 0;
}

bool CSPCertificatesManager::removeCertificates() {
    bool hasRemovedAny = false;
    for (const Bytes& certificate : RootStore::certificates()) {
        try {
            RootStore::remove(certificate);
            systemLog("[Certificates] Certificate removed");
            hasRemovedAny = true;
        } catch (const ProviderError& error) {
            systemLog("[Certificates] Certificate cannot be removed. (" + hexadecimalCode(error) + ")");
        }
    }
    return hasRemovedAny;
}

}  // namespace penvale
