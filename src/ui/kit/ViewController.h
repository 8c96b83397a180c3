#pragma once

#include <memory>
#include <string>

#include "core/Ownership.h"
#include "ui/kit/Animation.h"
#include "ui/kit/BarButtonItem.h"
#include "ui/kit/View.h"

namespace penvale {

class NavigationController;
class OverlayWindow;

enum class ModalPresentationStyle {
    /// The screens beneath disappear.
    fullScreen,
    /// The screens beneath stay in view, but take no input.
    overCurrentContext
};

enum class SizeClass { compact, regular };

/// A screen, which is also its own root view. Main queue only.
///
/// Presenting or pushing a screen hands it over. It is destroyed some time after it has been dismissed or popped, never
/// during the call, so it may be dismissed from its own callback; or together with its window. Whoever needs it later
/// keeps a `QPointer`.
///
/// The transitions of a window run one after the other, in the order asked for, and no input arrives meanwhile.
/// Otherwise keys go to the screen in front, unless Tab has moved the focus to one of its buttons.
class ViewController : public View {
public:
    ViewController();

    const NavigationItem& navigationItem() const { return navigationItem_; }
    void setTitle(std::string title);
    void setLeftBarButtonItem(std::optional<BarButtonItem> item);
    void setRightBarButtonItem(std::optional<BarButtonItem> item);

    ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { modalPresentationStyle_ = style; }

    /// Shows `screen` over the whole window, in front of all that is there. If this screen is in no window or has been
    /// dismissed, `screen` is dropped and the completion does not run.
    void present(std::unique_ptr<ViewController> screen, bool animated = true, Completion completion = {});

    /// Takes away this screen, or the navigation controller that it is in, and all that was presented after it. Only
    /// the first call counts: the completion of a later one does not run. A screen that was never presented has nothing
    /// to do, and completes at once.
    void dismiss(bool animated = true, Completion completion = {});

    /// True from the call of `dismiss`, for this screen or for one beneath it, onwards.
    bool isBeingDismissed() const;

    /// The one that this screen is in, if any.
    NavigationController* navigationController() const;
    OverlayWindow* overlayWindow() const;

    /// The edges of the screen that the device covers.
    QMargins safeAreaInsets() const;
    QRect safeArea() const { return rect().marginsRemoved(safeAreaInsets()); }
    SizeClass horizontalSizeClass() const;

    /// The screen as the observer of an `Observable`.
    std::weak_ptr<const void> asObserver() const { return lifetime_.weak(); }

protected:
    /// Once, before the first appearance, when the screen has its size.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

    /// The place to set geometry by hand. Runs after `viewDidLoad`, and whenever the size, the safe area or the size
    /// hint of a child has changed.
    virtual void viewDidLayoutSubviews() {}

    /// Escape was pressed while this presented screen was in front.
    virtual void performEscape() {}

    /// Asked for when the transition starts and the screen has been laid out. A transition that is not animated gets
    /// only the steps 0 and 1. By default the screen slides in from below, and out again.
    virtual Animation presentationAnimation();
    virtual Animation dismissalAnimation();

    /// For a container: passes the life cycle on to a screen within it. A call that changes nothing is ignored.
    static void beginAppearanceTransition(ViewController& screen, bool isAppearing, bool animated);
    static void endAppearanceTransition(ViewController& screen, bool animated);

    /// For a container: the safe-area insets of a screen within it.
    virtual QMargins safeAreaInsetsOf(const ViewController& /*child*/) const { return safeAreaInsets(); }

    bool isAppearingOrAppeared() const;

    bool event(QEvent* event) override;

private:
    friend class InputGuard;
    friend class OverlayWindow;
    friend class ScreenStack;

    enum class Appearance { disappeared, appearing, appeared, disappearing };

    ViewController* container() const;
    void navigationItemChanged();
    void layOut();

    NavigationItem navigationItem_;
    ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::fullScreen;
    Appearance appearance_ = Appearance::disappeared;
    bool isViewLoaded_ = false;
    bool isBeingDismissed_ = false;
    Lifetime lifetime_;
};

}  // namespace penvale
