#include <cstdio>
#include <string>

#include <penvale/bridge/CSPRNG.h>

#include "core/Log.h"
#include "platform/Application.h"
#include "provider/ProviderContext.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

auto during(const std::string& call, const auto& work) {
    try {
        return work();
    } catch (const ProviderError& error) {
        const auto signedCode = static_cast<std::int32_t>(error.number());
        throw CSPException("Error during " + call + ". Error code: " + std::to_string(signedCode));
    }
}

void reseed() {
    try {
        const auto context = during("CryptAcquireContext", [] { return ProviderContext(); });
        during("CryptSetProvParam", [&] { context.reseed(); });
        std::puts("CryptSetProvParam succeeded.");
    } catch (const CSPException& failure) {
        systemLog(std::string("RNG Error: ") + failure.what());
    }
}

}  // namespace

void CSPRNG::initRNG() {
    systemLog("Showing RNG");
    onMainQueue(reseed);
}

}  // namespace penvale
