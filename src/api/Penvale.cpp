#include <filesystem>
#include <utility>

#include <penvale/Penvale.h>
#include <penvale/bridge/CSPRNG.h>

#include "api/DevelopmentAlert.h"
#include "api/RootCertificates.h"
#include "core/Immortal.h"
#include "core/Locked.h"
#include "core/Log.h"
#include "keys/HandlesManager.h"
#include "keys/SecureEnclave.h"
#include "network/APIInteractor.h"
#include "network/SigvoURLSession.h"
#include "platform/Files.h"
#include "platform/HostConfiguration.h"
#include "platform/TimeManager.h"

namespace penvale {
namespace {

namespace fs = std::filesystem;

constexpr int timeSamples = 4;

Locked<std::string>& currentVersion() {
    static Immortal<Locked<std::string>> version(PENVALE_VERSION);
    return *version;
}

void configureForDevelopment() {
    showDevAlertWhenPossible();
    SigvoURLSession::shouldVerify = false;
}

std::vector<fs::path> cachedFiles() {
    return {fs::directory_iterator(cacheFolder()), fs::directory_iterator()};
}

}  // namespace

void Penvale::configure(Configuration configuration) {
    setHostConfiguration(std::move(configuration));
}

Configuration Penvale::configuration() {
    return hostConfiguration();
}

void Penvale::initialize(RootCertificateType rootCertificateType) {
    // Before anything that can fail: a host that has asked for production must never talk to an unverified server.
    if (rootCertificateType == RootCertificateType::production) SigvoURLSession::shouldVerify = true;

    log(OSLog::common, "Initializing Penvale SDK");
    log(OSLog::common, "Version: " + version());
    TimeManager::main().synchronize(hostConfiguration().ntpServer, timeSamples);
    SecureEnclave::local().createLocalKeyPairIfNeeded();
    setRootCertificateType(rootCertificateType);
    if (rootCertificateType == RootCertificateType::development) configureForDevelopment();
    HandlesManager::main().prepare();
}

std::string Penvale::version() {
    return currentVersion().load();
}

void Penvale::setVersion(std::string version) {
    currentVersion().exchange(std::move(version));
}

double Penvale::handlesBackgroundTimeout() {
    return HandlesManager::main().handlesBackgroundTimeout();
}

void Penvale::setHandlesBackgroundTimeout(double seconds) {
    HandlesManager::main().setHandlesBackgroundTimeout(seconds);
}

void Penvale::setLogLevel(LogLevels level) {
    Logger::level = level;
}

void Penvale::clearCache() {
    const auto files = catching(cachedFiles);
    if (!files) return;
    std::error_code skipped;
    for (const fs::path& file : files.value()) fs::remove_all(file, skipped);
}

void Penvale::getAvailableAPIVersions(const URL& serviceURL, SigvoEndpoint endpoint,
                                      Callback<std::vector<std::string>> callback) {
    APIInteractor::getAvailableAPIVersions(serviceURL, endpoint).observe(std::move(callback));
}

void Penvale::initRNG() {
    CSPRNG::initRNG();
}

}  // namespace penvale
