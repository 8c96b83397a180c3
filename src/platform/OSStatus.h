#pragma once

#include <cstdint>
#include <string>

namespace penvale {

/// The result of a keychain operation. Hosts see these numbers in error texts, so they never change.
enum OSStatus : std::int32_t {
    errSecSuccess = 0,
    errSecUnimplemented = -4,
    errSecDiskFull = -34,
    errSecIO = -36,
    errSecParam = -50,
    errSecAllocate = -108,
    errSecUserCanceled = -128,
    errSecBadReq = -909,
    errSecInternalComponent = -2070,
    errSecCoreFoundationUnknown = -4960,
    /// There is no Secret Service.
    errSecNotAvailable = -25291,
    errSecDuplicateItem = -25299,
    errSecItemNotFound = -25300,
    /// The Secret Service has no keyring to put an item into.
    errSecNoDefaultKeychain = -25307,
    /// The keyring is locked.
    errSecInteractionNotAllowed = -25308,
    /// The item does not hold what it should.
    errSecDecode = -26275,
    errSecTimestampRevocationNotification = -67898,
};

/// An English text and the code: "The disk is full. (-34)".
std::string description(OSStatus status);

}  // namespace penvale
