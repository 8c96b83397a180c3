#pragma once

#include <memory>
#include <vector>

#include "ui/kit/NavigationBar.h"
#include "ui/kit/ViewController.h"

namespace penvale {

/// A stack of screens, of which the top one shows, under a navigation bar. Escape presses the bar's left button.
class NavigationController : public ViewController {
public:
    /// Without a root, the first screen pushed becomes it.
    explicit NavigationController(std::unique_ptr<ViewController> rootViewController = nullptr);

    NavigationBar& navigationBar() const { return *navigationBar_; }

    /// Null without a root. A push or a pop counts from the start of its transition.
    ViewController* topViewController() const;

    /// Takes effect at once while the controller has not been presented.
    void pushViewController(std::unique_ptr<ViewController> screen, bool animated = true);

    /// Never pops the root.
    void popViewController(bool animated = true);

protected:
    /// Before and after a screen comes into view: by a push, by a pop, or because the controller itself appears.
    virtual void willShow(ViewController& /*screen*/) {}
    virtual void didShow(ViewController& /*screen*/) {}

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void performEscape() override;
    QMargins safeAreaInsetsOf(const ViewController& child) const override;

private:
    friend class ViewController;

    enum class Direction { forward, back };

    void enqueue(std::function<void(Completion done)> transition);
    void showTop(ViewController* previous, Direction direction, bool animated, Completion done);
    void updateBar();

    NavigationBar* navigationBar_;
    QWidget* contentView_;
    std::vector<ViewController*> viewControllers_;
    Animator slide_;
};

}  // namespace penvale
