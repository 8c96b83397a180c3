#include "ui/flows/Presentation.h"

#include "keys/Activation.h"
#include "ui/kit/NavigationController.h"
#include "ui/theme/Styling.h"

namespace penvale {

void later(ViewController& screen, std::function<void()> step) {
    QMetaObject::invokeMethod(&screen, std::move(step), Qt::QueuedConnection);
}

void presentInNavigationController(std::unique_ptr<ViewController> screen, ViewController& presenter,
                                   const SigvoAppearance::NavigationControllerAppearance& appearance,
                                   Completion completion) {
    auto navigation = std::make_unique<NavigationController>(std::move(screen));
    apply(appearance, *navigation);
    presenter.present(std::move(navigation), true, std::move(completion));
}

void dismissAndReport(ViewController& screen, const Callback<SigvoQRCodeKinit>& callback,
                      const Result<SigvoQRCodeKinit>& result) {
    auto freeKey = [result] {
        if (result) freeKeys(result.value());
    };
    screen.dismiss(true, [callback, result, unreported = std::make_shared<ScopeGuard<decltype(freeKey)>>(freeKey)] {
        unreported->dismiss();
        callback(result);
    });
}

}  // namespace penvale
