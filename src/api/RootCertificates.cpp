#include "api/RootCertificates.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <penvale/SigvoError.h>
#include <penvale/bridge/CSPCertificatesManager.h>

#include "core/Catching.h"
#include "core/Text.h"
#include "keys/Certificate.h"
#include "model/ConnectionErrors.h"
#include "platform/Files.h"
#include "platform/HostConfiguration.h"

namespace penvale {
namespace {

namespace fs = std::filesystem;

fs::path certFolder(RootCertificateType type) {
    return hostConfiguration().bundleFolder / "root-certs" / (type == RootCertificateType::production ? "prod" : "dev");
}

bool namesCertificate(const fs::path& relativePath) {
    return relativePath.native().find(".crt") != std::string::npos;
}

std::vector<Certificate> getSertificates(RootCertificateType type) {
    const fs::path folder = certFolder(type);
    std::vector<Certificate> certificates;
    // An error of the walk itself ends it with what it has found: only a file that cannot be read concerns the host.
    std::error_code walkError;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, walkError), end;
         entry != end; entry.increment(walkError)) {
        // The name first: an entry that does not match may not even have a status.
        if (!namesCertificate(entry->path().lexically_relative(folder))) continue;
        // A folder is only the way to its files, also when it is its name that makes them match. One whose status
        // cannot be read is taken for a file, whose reading then says what is wrong.
        std::error_code unknownStatus;
        if (entry->is_directory(unknownStatus)) continue;
        certificates.push_back({.data = readFile(entry->path()), .url = entry->path()});
    }
    return certificates;
}

/// Gives the reason when the certificate is refused.
std::optional<std::string> install(const Certificate& certificate) {
    const auto der = catching([&] { return certificate.toDER(); });
    if (!der) return der.error().localizedDescription();

    const auto code = CSPCertificatesManager::addCertificate(der.value());
    if (code == 0) return std::nullopt;
    std::string reason = std::to_string(code);
    if (const auto error = errorFromWinCode(code)) reason += ": " + error->errorDescription();
    return reason;
}

}  // namespace

void setRootCertificateType(RootCertificateType type) {
    CSPCertificatesManager::removeCertificates();

    std::vector<std::string> errorLines;
    for (const Certificate& certificate : getSertificates(type)) {
        if (const auto reason = install(certificate)) {
            errorLines.push_back("Не удалось установить сертификат " + certificate.url.string() +
                                 " для взаимодействия с сервером. " + *reason);
        }
    }
    if (!errorLines.empty()) throw SigvoError::installingCertificatesError(joined(errorLines, "\n"));
}

}  // namespace penvale
