#pragma once

#include <string>

#include <penvale/SigvoError.h>
#include <penvale/SigvoNetworkError.h>

#include "keys/SecureEnclave.h"
#include "network/APIInteractor.h"
#include "provider/KeyTable.h"
#include "storage/StorageManager.h"
#include "storage/UserKeys.h"
#include "support/Matchers.h"
#include "support/SandboxFixture.h"
#include "support/Users.h"
#include "support/Waiting.h"

namespace penvale::test {

/// A sandbox and an active user. A test fails when it leaves any key open but the user's `confirmKey`, or closes that.
class CallFixture : public SandboxFixture {
protected:
    static constexpr std::string_view password = "482916";

    void TearDown() override {
        EXPECT_TRUE(isOpen(confirmKey));
        EXPECT_EQ(KeyTable::count(), 1);
    }

    Future<SigvoUser> create(const std::optional<std::string>& uid = std::nullopt) {
        return APIInteractor::createSigvoUser(server.url(), std::nullopt, "Laptop", std::nullopt, std::nullopt, uid);
    }

    static SigvoUser store(const Future<SigvoUser>& created) {
        SecureEnclave::local().createLocalKeyPairIfNeeded();
        return StorageManager::store(await(created).value(), "Name", password);
    }

    static Result<SigvoUser> confirm(const SigvoUser& stored) {
        return await(APIInteractor::confirm(stored, getAuthKeyHandle(stored)));
    }

    KeyDataHandle authKey() const { return getAuthKeyHandle(user); }

    /// The method and target of the last request.
    std::string sent() const { return server.lastRequest().method + ' ' + server.lastRequest().target; }

    SigvoUser user = confirm(store(create())).value();
    const KeyDataHandle confirmKey = getConfirmKeyHandle(user, password);
};

}  // namespace penvale::test
