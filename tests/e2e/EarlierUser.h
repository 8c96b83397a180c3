#pragma once

#include <filesystem>
#include <string>

#include "support/HostFixture.h"
#include "support/PrivateKeyring.h"

namespace penvale::test {

/// For tests of what a fault must not cost. An earlier launch has stored one user, with a real keyring, and the sandbox
/// holds one document. The test's own process has not started the SDK.
class WithEarlierUser : public KeyringTest {
protected:
    explicit WithEarlierUser(std::size_t documentSize = 20'000);
    void SetUp() override;

    TrustedSandbox server;
};

// These serve the test and its launches alike.

void startHost();
URL sandboxURL();
SigvoUser earlierUser();

/// Expects that the password opens the user's key, and that the server accepts a signature.
void expectToSign(const SigvoUser& user, std::string_view password);

Result<std::filesystem::path> download(const SigvoUser& user);
bool holdsWholeDocument(const std::filesystem::path& file);

}  // namespace penvale::test
