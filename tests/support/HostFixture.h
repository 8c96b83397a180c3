#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <penvale/PenvaleSDK.h>

#include "support/Matchers.h"
#include "support/SandboxFixture.h"
#include "support/Waiting.h"

namespace penvale::test {

inline constexpr std::string_view pin = "135790";
inline constexpr std::string_view newPin = "975310";

template <class T>
Outcome<T> outcomeFor(Callback<T>);

/// The result of a manager's member that has no overload: `await(SigvoDevicesManager::listDevices, user)`.
template <class... Parameters, class... Arguments>
auto await(void (*member)(Parameters...), Arguments&&... arguments) {
    using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    const decltype(outcomeFor(std::declval<Last>())) outcome;
    member(std::forward<Arguments>(arguments)..., outcome);
    return outcome.wait();
}

/// A user of a new account who is registered and not yet stored.
SigvoUser createUser(const URL& serviceURL);

/// Stores the user under `pin`, and confirms the registration.
SigvoUser storeUser(const SigvoUser& created);

Result<void> submit(const SigvoUser& user, std::string_view password);

/// Signs no documents, which the server checks with both keys all the same.
Result<std::vector<SigvoSignResult>> sign(const SigvoUser& user);

/// A host that has started for production and trusts a running sandbox.
class HostFixture : public SandboxFixture {
protected:
    HostFixture() { Penvale::initialize(RootCertificateType::production); }

    /// A stored user whose password has not been submitted.
    SigvoUser registerUser() { return storeUser(createUser(server.url())); }

    /// A stored user who is ready to sign.
    SigvoUser registerSigner();
};

}  // namespace penvale::test
