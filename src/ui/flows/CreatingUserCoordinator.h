#pragma once

#include <memory>
#include <string_view>

#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoUser.h>

#include "ui/flows/Coordinator.h"
#include "ui/flows/NewUser.h"

namespace penvale {

/// Registers this device, has a password chosen where one is needed, and stores the user. A further device of an
/// account then shows its QR code until it is approved. However the flow ends, it leaves no key open.
class CreatingUserCoordinator final : public CoordinatorOf<SigvoUser> {
public:
    CreatingUserCoordinator(ViewController& rootVC, CreationType creationType, NewUser newUser,
                            Callback<SigvoUser> callback);

    void start() override;

private:
    /// A record whose open keys are freed when the last step that needs them has run or has been dropped.
    template <class Record>
    using Held = std::shared_ptr<const Record>;

    /// For a record with open keys, which are held from the moment they arrive: `thenOnSuccess` for a service, and
    /// `onSuccessfulAnswer` for a server call.
    template <class Record>
    Callback<Record> thenHolding(void (CreatingUserCoordinator::*step)(const Held<Record>&));
    template <class Record>
    Callback<Record> onHeldAnswer(void (CreatingUserCoordinator::*step)(const Held<Record>&));

    void createUser(const CreateOn& type);
    void createUser(const CreateFor& type);
    void createUser(const KInit& type);

    void activateIfNeeded(const Held<SigvoQRCodeKinit>& qrCode);
    void createUserWithKInit(const Held<SigvoQRCodeKinit>& qrCode);

    void requestPassword(const Held<SigvoUser>& user);
    void store(const SigvoUser& user, std::string_view password);

    CreationType creationType_;
    NewUser newUser_;
};

}  // namespace penvale
