/*
 * Makes a sandbox server's root certificate known to the client, both in memory and as a file in
 * the bundle folder.
 */
#include "support/SandboxFixture.h"

#include "core/Base64.h"
#include "core/Bytes.h"
#include "core/Text.h"
#include "platform/HostConfiguration.h"
#include "provider/RootStore.h"
#include "support/Environment.h"

namespace penvale::test {

void trust(const sandbox::Server& server) {
    const auto pem = server.rootCertificate();
    auto content = lines(pem);
    // Drops the BEGIN and END lines of the PEM text, which start with a dash, and leaves the
    // base64.
    std::erase_if(content, [](const std::string& line) { return line.starts_with('-'); });
    const auto certificate = base64Decoded(joined(content, "")).value();

    RootStore::add(certificate);
    // The name is the SHA-256 of the decoded certificate, not of the PEM text that the file holds.
    writeFile(hostConfiguration().bundleFolder / "root-certs" / "prod" / (hexadecimal(sha256(certificate)) + ".crt"),
              pem);
}

URL TrustedSandbox::url() const {
    return URL::parse(serviceURL()).value();
}

}  // namespace penvale::test
