#pragma once

#include <gtest/gtest.h>

#include <penvale/URL.h>

#include "sandbox/Server.h"

namespace penvale::test {

/// Puts the server's root into the provider's root store, and into the bundle's root-certs/prod, from where a
/// production start installs it again.
void trust(const sandbox::Server& server);

/// A running sandbox that the client trusts. For a fixture that has another base.
class TrustedSandbox : public sandbox::Server {
public:
    explicit TrustedSandbox(const sandbox::Options& options = {}) : Server(options) { trust(*this); }

    URL url() const;
};

class SandboxFixture : public testing::Test {
protected:
    TrustedSandbox server;
};

}  // namespace penvale::test
