#include "ui/flows/PasswordsService.h"

#include <QPointer>

#include <penvale/SigvoError.h>
#include <penvale/SigvoUsersManagerNonQual.h>

#include "core/Catching.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/RecordAccess.h"
#include "keys/Biometry.h"
#include "platform/Application.h"
#include "platform/HostConfiguration.h"
#include "ui/flows/Presentation.h"
#include "ui/kit/Button.h"
#include "ui/screens/BiometrySuggestionViewController.h"
#include "ui/screens/PasswordViewController.h"
#include "ui/theme/Styling.h"

namespace penvale {
namespace {

using Keypad = PasswordViewController;

constexpr int passwordLength = 6;

struct KeypadHandlers {
    std::function<void(Keypad&, const SecureString& password)> onProvided;
    std::function<void(Keypad&)> onBiometryKey;
    std::function<void(Keypad&)> onPresented;
};

/// The ways out of the keypad fail `callback`; success is up to the handlers.
template <class T>
void presentKeypad(const Keypad::Options& options, ViewController& presenter, const Callback<T>& callback,
                   const KeypadHandlers& handlers) {
    auto screen = std::make_unique<Keypad>(options, [callback, handlers](Keypad& keypad, const Keypad::Action& action) {
        if (const auto* provided = std::get_if<Keypad::Provided>(&action)) {
            handlers.onProvided(keypad, provided->password);
        } else if (std::holds_alternative<Keypad::Canceled>(action)) {
            dismissAndReport(keypad, callback, SigvoError::canceled());
        } else if (std::holds_alternative<Keypad::ForgotPIN>(action)) {
            dismissAndReport(keypad, callback, SigvoError::forgotPIN());
        } else if (handlers.onBiometryKey) {
            handlers.onBiometryKey(keypad);
        }
    });
    const auto onPresented = [&keypad = *screen, handler = handlers.onPresented] {
        if (handler) handler(keypad);
    };
    presentInNavigationController(std::move(screen), presenter, Penvale::appearance().navigationControllers.main,
                                  onPresented);
}

/// Tries each entry with `open`, which throws for a wrong one, until it can report what `open` returns.
template <class T, class Open>
auto tryingEntries(const Callback<T>& callback, Open open) {
    return [callback, open](Keypad& keypad, const SecureString& entry) {
        const Result<T> result = catching([&] { return open(entry); });
        if (!result) return keypad.reset();
        dismissAndReport(keypad, callback, result);
    };
}

bool opensWithoutAsking(const SigvoUser& user) {
    const auto submitDefault = [&] {
        SigvoUsersManagerNonQual::submitPassword(user, hostConfiguration().defaultPassword);
    };
    return user.isReadyToSign() || catching(submitDefault).isSuccess();
}

void fillFromBiometry(Keypad& keypad, const SigvoUser& user,
                      const std::function<void(Keypad&, const Biometry::BiometryResult&)>& otherwise = {}) {
    Biometry::retrievePassword(internal(user).storageId, [keypad = QPointer(&keypad), otherwise](const auto& result) {
        onMainQueue([keypad, otherwise, result] {
            if (!keypad) return;
            if (const auto* retrieved = std::get_if<Biometry::Retrieved>(&result)) {
                keypad->prefill(retrieved->password);
            } else if (otherwise) {
                otherwise(*keypad, result);
            }
        });
    });
}

void offerBiometry(Keypad& keypad, const SigvoUser& user) {
    if (user.keyFlags.denyStoreWithOSProtection()) return;
    fillFromBiometry(keypad, user, [](Keypad& unfilled, const Biometry::BiometryResult& result) {
        if (const auto* error = std::get_if<Error>(&result)) {
            log(OSLog::unmanaged, "Couldn't get biometry secured password. (" + error->localizedDescription());
        } else if (std::holds_alternative<Biometry::Missing>(result)) {
            log(OSLog::unmanaged, "Couldn't find biometry secured password.");
        } else if (Button* key = unfilled.keyboardView().buttonBiometry()) {
            key->show();
        }
    });
}

void suggestBiometry(ViewController& presenter, BiometryType type, const SigvoUser& user, const SecureString& password,
                     const Completion& completion) {
    using Offer = BiometrySuggestionViewController;
    const auto onAnswer = [account = internal(user).storageId, password, completion](Offer& offer,
                                                                                     Offer::Action action) {
        if (action == Offer::Action::confirmed) {
            Biometry::store(password, account);
            return offer.dismiss(true, completion);
        }
        offer.dismiss(true, [account, completion] {
            Biometry::removePassword(account);
            completion();
        });
    };
    presenter.present(std::make_unique<Offer>(type, onAnswer));
}

}  // namespace

void PasswordsService::requestPassword(const SigvoUser& user, ViewController& presenter, Callback<void> callback) {
    later(presenter, [user, &presenter, callback = std::move(callback)] {
        if (opensWithoutAsking(user)) return callback({});

        const Keypad::Options options{.prompt = localized("enter_password_title"),
                                      .substring = localized("enter_password_length"),
                                      .length = passwordLength,
                                      .biometryType = Biometry::availableType(),
                                      .showForgotPin = true};
        const auto submit = [user](std::string_view password) {
            SigvoUsersManagerNonQual::submitPassword(user, password);
        };
        presentKeypad(options, presenter, callback,
                      {.onProvided = tryingEntries(callback, submit),
                       .onBiometryKey = [user](Keypad& keypad) { fillFromBiometry(keypad, user); },
                       .onPresented = [user](Keypad& keypad) { offerBiometry(keypad, user); }});
    });
}

void PasswordsService::requestNewPassword(const SigvoUser& user, ViewController& presenter,
                                          Callback<SecureString> callback) {
    later(presenter, [user, &presenter, callback = std::move(callback)] {
        const Keypad::Options options{.prompt = localized("enter_new_password_title"),
                                      .substring = localized("enter_password_length"),
                                      .mode = Keypad::Mode::creation,
                                      .length = passwordLength};
        const auto accept = [user, callback](Keypad& keypad, const SecureString& password) {
            const auto finish = [&keypad, callback, password] { dismissAndReport(keypad, callback, password); };
            const auto type =
                user.keyFlags.denyStoreWithOSProtection() ? BiometryType::none : Biometry::availableType();
            if (type == BiometryType::none) return finish();
            suggestBiometry(keypad, type, user, password, finish);
        };
        presentKeypad(options, presenter, callback, {.onProvided = accept});
    });
}

void PasswordsService::activate(const SigvoQRCodeKinit& qrCode, std::int64_t codeLength, ViewController& presenter,
                                Callback<SigvoQRCodeKinit> callback) {
    later(presenter, [qrCode, codeLength, &presenter, callback = std::move(callback)] {
        if (codeLength < 1 || codeLength > Keypad::maximumLength) return callback(SigvoError::missingRequiredData());

        const Keypad::Options options{.prompt = localized("activation_enter_code_title"),
                                      .length = static_cast<int>(codeLength)};
        const auto open = [qrCode](std::string_view code) { return Penvale::activate(qrCode, code); };
        presentKeypad(options, presenter, callback, {.onProvided = tryingEntries(callback, open)});
    });
}

}  // namespace penvale
