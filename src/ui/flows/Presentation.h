#pragma once

#include <functional>
#include <memory>

#include <penvale/Result.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/ui/SigvoAppearance.h>

#include "ui/kit/ViewController.h"

namespace penvale {

/// Runs `step` later on the main queue, unless `screen` has gone by then. Any thread may call it while `screen` lives.
void later(ViewController& screen, std::function<void()> step);

/// Presents `screen` as the root of a full-screen navigation controller.
void presentInNavigationController(std::unique_ptr<ViewController> screen, ViewController& presenter,
                                   const SigvoAppearance::NavigationControllerAppearance& appearance,
                                   Completion completion = {});

/// Calls back when `screen` has gone. Only the first call for a screen counts, so whatever is pressed meanwhile gives
/// no second report.
template <class T>
void dismissAndReport(ViewController& screen, const Callback<T>& callback,
                      const std::type_identity_t<Result<T>>& result) {
    screen.dismiss(true, [callback, result] { callback(result); });
}

/// The same, but frees the payload's open key if the report is never made.
void dismissAndReport(ViewController& screen, const Callback<SigvoQRCodeKinit>& callback,
                      const Result<SigvoQRCodeKinit>& result);

}  // namespace penvale
