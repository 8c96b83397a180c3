/*
 * Turns a status into text for people: `message` looks up the sentence, and `description` adds the
 * number or, without a sentence, gives the number alone.
 */
#include "platform/OSStatus.h"

namespace penvale {
namespace {

const char* message(OSStatus status) {
    // There is no default case, so compilers can warn when a new enumerator lacks its text.
    switch (status) {
        case errSecSuccess: return "No error.";
        case errSecUnimplemented: return "Function or operation not implemented.";
        case errSecDiskFull: return "The disk is full.";
        case errSecIO: return "The keyring could not be read or written.";
        case errSecParam: return "One or more parameters passed to a function were not valid.";
        case errSecAllocate: return "Failed to allocate memory.";
        case errSecUserCanceled: return "User canceled the operation.";
        case errSecBadReq: return "Bad parameter or invalid state for operation.";
        case errSecInternalComponent: return "errSecInternalComponent";
        case errSecCoreFoundationUnknown: return "errSecCoreFoundationUnknown";
        case errSecNotAvailable: return "No Secret Service is running.";
        case errSecDuplicateItem: return "The keyring already holds the item.";
        case errSecItemNotFound: return "The keyring does not hold the item.";
        case errSecNoDefaultKeychain: return "There is no default keyring.";
        case errSecInteractionNotAllowed: return "The keyring is locked.";
        case errSecDecode: return "The item is damaged.";
        case errSecTimestampRevocationNotification: return "A timestamp authority revocation notification was issued.";
    }
    // Reached by numbers without an enumerator, which the enum can hold because its underlying
    // type is fixed.
    return nullptr;
}

}  // namespace

std::string description(OSStatus status) {
    const std::string code = std::to_string(status);
    const char* text = message(status);
    // The inner parentheses build a `std::string` first, as two plain character pointers cannot be
    // added. An unlisted -1 becomes "OSStatus: -1".
    return text ? text + (" (" + code + ')') : "OSStatus: " + code;
}

}  // namespace penvale
