#pragma once

#include <penvale/KeyFlags.h>

namespace penvale::keyFlag {

inline constexpr KeyFlags withFingerprint{1};
inline constexpr KeyFlags collectEvents{2};
inline constexpr KeyFlags collectDeviceInfo{4};
inline constexpr KeyFlags collectSIMInfo{8};
inline constexpr KeyFlags collectLocation{16};
inline constexpr KeyFlags passwordPolicyFirstFlag{32};
inline constexpr KeyFlags passwordPolicySecondFlag{64};
inline constexpr KeyFlags denyStoreWithOSProtection{128};
inline constexpr KeyFlags denyRenewPublicKey{256};
inline constexpr KeyFlags weakness{512};

}  // namespace penvale::keyFlag
