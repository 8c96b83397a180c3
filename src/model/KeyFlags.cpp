#include "model/KeyFlags.h"

namespace penvale {

bool KeyFlags::fingerprintIsRequired() const {
    return contains(keyFlag::withFingerprint);
}

bool KeyFlags::denyStoreWithOSProtection() const {
    return contains(keyFlag::denyStoreWithOSProtection);
}

bool KeyFlags::weakness() const {
    return contains(keyFlag::weakness);
}

SigvoPasswordPolicy KeyFlags::passPolicy() const {
    using enum SigvoPasswordPolicy;
    const bool first = contains(keyFlag::passwordPolicyFirstFlag);
    if (contains(keyFlag::passwordPolicySecondFlag)) return first ? longWithLettersAndDigits : longWithLetters;
    return first ? short_ : optional;
}

}  // namespace penvale
