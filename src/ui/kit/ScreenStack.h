#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/ViewController.h"

namespace penvale {

/// The root screen of a window with the screens presented over it, and the queue of the window's transitions.
class ScreenStack {
public:
    /// Calls `done` when it has ended.
    using Transition = std::function<void(Completion done)>;

    /// `window` becomes the parent of the screens.
    explicit ScreenStack(QWidget& window) : window_(window) {}

    ViewController& root() const { return *shown_.front(); }
    ViewController& front() const { return *shown_.back(); }
    bool isTransitioning() const { return isTransitioning_; }

    /// The first screen becomes the root.
    void present(std::unique_ptr<ViewController> screen, bool animated, Completion completion);

    /// The root stays, and loses all that is over it.
    void dismiss(ViewController& screen, bool animated, Completion completion);

    /// Runs `transition` when those before it have ended, which may be at once, and then `completion`.
    void enqueue(Transition transition, Completion completion = {});

    /// Tells the screens in view that they disappear, and drops every transition from now on.
    void close();

    void layOut();

private:
    struct Waiting {
        Transition transition;
        Completion completion;
    };

    void runNext();
    void runPresentation(ViewController& screen, bool animated, Completion done);
    void runDismissal(ViewController& screen, bool animated, Completion done);
    void discardFront();
    void animate(Animation animation, bool animated, Completion completion);

    /// The screens in view if `screen` were in front, lowest first.
    std::vector<ViewController*> inViewWith(const ViewController& screen) const;

    QWidget& window_;
    /// In the order of presentation: as it is now, and as it will be when the queue has run dry.
    std::vector<ViewController*> shown_;
    std::vector<ViewController*> planned_;
    std::deque<Waiting> waiting_;
    Animator animator_;
    bool isTransitioning_ = false;
    bool isClosed_ = false;
};

}  // namespace penvale
