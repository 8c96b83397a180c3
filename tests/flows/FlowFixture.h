#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "support/Desktop.h"
#include "support/HostFixture.h"
#include "support/Input.h"

namespace penvale::test {

/// Waits for the keypad to take input, and types `digits`.
void typePin(std::string_view digits = pin);

/// Waits for the keypad that asks for a new PIN, and types `digits` twice.
void choosePin(std::string_view digits = pin);

/// A host that has started and shows a window. However a test's flows end, it checks that each has reported once, on
/// the main queue, that the host's window is usable again, and that no coordinator and no key handle is left.
class FlowFixture : public HostFixture {
protected:
    FlowFixture();
    void TearDown() override;

    /// Starts a flow: `start<SigvoUser>([&](auto done) { member(user, done); })`.
    template <class T>
    Outcome<T> start(const std::function<void(Callback<T>)>& call) {
        const Outcome<T> outcome;
        flowsHaveReported_.emplace_back([outcome] { return outcome.isReported(); });
        call([report = Callback<T>(outcome)](const Result<T>& result) {
            expectMainQueue();
            report(result);
        });
        return outcome;
    }

    /// The same for a member that has no overload: `start(SigvoUsersManager::revoke, user)`.
    template <class... Parameters, class... Arguments>
    auto start(void (*member)(Parameters...), Arguments&&... arguments) {
        using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
        using Value = typename decltype(outcomeFor(std::declval<Last>()).wait())::Value;
        return start<Value>([&](const Last& done) { member(arguments..., done); });
    }

    /// Whether the SDK's window covers the host's.
    bool isCovered() const;

    /// Whether a click reaches the host's own button, which fills its window.
    bool isHostUsable();

    /// Waits until the server has read a request whose target contains `targetPart`.
    void waitForRequest(std::string_view targetPart) const;
    std::vector<sandbox::Exchange> requestsTo(std::string_view targetPart) const;

    /// A test may close or destroy it.
    std::unique_ptr<HostWindow> host;

private:
    static void expectMainQueue();

    std::vector<std::function<bool()>> flowsHaveReported_;
    int hostClicks_ = 0;
};

}  // namespace penvale::test
