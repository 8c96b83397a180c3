#pragma once

#include <penvale/OptionSet.h>

namespace penvale {

/// The server's rule for the password of a user's keys. Any but `optional` makes registration ask for one.
enum class SigvoPasswordPolicy { optional, short_, longWithLetters, longWithLettersAndDigits };

/// The protection flags that the server gave a key.
class KeyFlags : public OptionSet<KeyFlags> {
public:
    using OptionSet::OptionSet;

    /// Whether the device's fingerprint is part of everything that the key signs.
    bool fingerprintIsRequired() const;
    /// Whether the password must not be kept for biometric unlocking.
    bool denyStoreWithOSProtection() const;
    bool weakness() const;
    SigvoPasswordPolicy passPolicy() const;
};

}  // namespace penvale
