#include "storage/UserEntity.h"

#include <penvale/SigvoError.h>

#include "core/RecordAccess.h"

namespace penvale {
namespace {

/// Copies what a row and a user hold in the same form.
void copyPlainFields(const auto& from, auto& to) {
    to.codeExpirationInterval = from.codeExpirationInterval;
    to.sigvoUserId = from.sigvoUserId;
    to.penvaleKeyId = from.penvaleKeyId;
    to.notAfter = from.notAfter;
    to.notBefore = from.notBefore;
    to.alias = from.alias;
    to.externalId = from.externalId;
    to.name = from.name;
    to.profile = from.profile;
    to.userName = from.userName;
    to.qrCode = from.qrCode;
    to.qrCodeContent = from.qrCodeContent;
}

template <class T>
T recognized(std::optional<T> value) {
    if (!value) throw SigvoError::internalError();
    return *std::move(value);
}

}  // namespace

UserEntity UserEntity::describing(const SigvoUser& user) {
    UserEntity entity;
    copyPlainFields(user, entity);
    entity.keyFlags = user.keyFlags.rawValue();
    entity.serviceURL = user.serviceURL.absoluteString();
    entity.state = rawValue(user.state);
    entity.storageId = internal(user).storageId;
    entity.verification = rawValue(user.verification);
    return entity;
}

SigvoUser UserEntity::user() const {
    auto user = blankRecord<SigvoUser>();
    copyPlainFields(*this, user);
    user.keyFlags = KeyFlags(keyFlags);
    user.serviceURL = recognized(URL::parse(serviceURL));
    user.state = recognized(fromRawValue<SigvoDevice::State>(state));
    internal(user).storageId = storageId;
    user.verification = recognized(fromRawValue<SigvoUser::VerificationType>(verification));
    return user;
}

}  // namespace penvale
