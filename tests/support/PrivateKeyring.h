#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "support/Processes.h"

namespace penvale::test {

/// A real keyring on a bus of its own, which the test and its launches use from now on, and which it may lock and end.
/// It starts unlocked and empty.
class PrivateKeyring {
public:
    PrivateKeyring();

    /// Both restart the service, which keeps its items.
    void lock();
    void unlock();

    /// Leaves the bus without a Secret Service.
    void stop();

    /// Ends the bus under the service and its clients. `lock` and `unlock` start another at the same address.
    void stopBus();

private:
    void restart(bool unlocked);

    std::string address_;
    std::optional<ChildProcess> bus_;
    std::optional<ChildProcess> service_;
};

/// For tests that need a `PrivateKeyring`. They are skipped under ThreadSanitizer.
class KeyringTest : public testing::Test {
protected:
    void SetUp() override;

    std::optional<PrivateKeyring> keyring;
};

}  // namespace penvale::test
