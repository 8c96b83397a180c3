/*
 * Presents and dismisses the window's screens through a queue that runs one transition at a time.
 * There are two lists: planned_ changes as soon as a call is made, shown_ when its transition
 * runs, so a screen can be dismissed while its presentation still waits. A transition has to call
 * done when it ends, since that is what starts the next one. Closing drops whatever waits, without
 * its completions.
 */
#include "ui/kit/ScreenStack.h"

#include <algorithm>
#include <utility>

#include <QPointer>

namespace penvale {

void ScreenStack::present(std::unique_ptr<ViewController> screen, bool animated, Completion completion) {
    if (isClosed_) return;
    ViewController* adopted = screen.release();
    adopted->setParent(&window_);
    adopted->hide();
    planned_.push_back(adopted);
    enqueue([=, this](Completion done) { runPresentation(*adopted, animated, std::move(done)); },
            std::move(completion));
}

void ScreenStack::dismiss(ViewController& screen, bool animated, Completion completion) {
    if (screen.isBeingDismissed_) return;
    // Dismissing a screen takes along those above it, and the root stays. With root, A and B
    // planned, dismissing A removes A and B, and so does dismissing the root, because the search
    // result is raised to the second place.
    const auto lowest = std::max(std::ranges::find(planned_, &screen), planned_.begin() + 1);
    if (lowest == planned_.end()) {
        // Nothing has to go, but the completion still waits its turn behind earlier transitions.
        enqueue([](const Completion& done) { done(); }, std::move(completion));
        return;
    }

    ViewController* leaving = *lowest;
    std::for_each(lowest, planned_.end(), [](ViewController* each) { each->isBeingDismissed_ = true; });
    planned_.erase(lowest, planned_.end());
    enqueue([=, this](Completion done) { runDismissal(*leaving, animated, std::move(done)); }, std::move(completion));
}

void ScreenStack::enqueue(Transition transition, Completion completion) {
    if (isClosed_) return;
    waiting_.push_back({std::move(transition), std::move(completion)});
    runNext();
}

void ScreenStack::close() {
    // Set first, because the appearance calls below may run code of the screens that asks for more
    // transitions, which must come to nothing.
    isClosed_ = true;
    waiting_.clear();
    animator_.stop();
    for (ViewController* screen : planned_) screen->isBeingDismissed_ = true;
    for (ViewController* screen : shown_) {
        ViewController::beginAppearanceTransition(*screen, false, false);
        ViewController::endAppearanceTransition(*screen, false);
    }
}

void ScreenStack::layOut() {
    for (ViewController* screen : shown_) screen->resize(window_.size());
}

void ScreenStack::runNext() {
    if (isTransitioning_ || waiting_.empty()) return;
    // Taken out of the queue before it runs, since the transition may add to the queue or finish
    // at once.
    const Waiting next = std::move(waiting_.front());
    waiting_.pop_front();

    isTransitioning_ = true;
    next.transition([this, completion = next.completion] {
        if (isClosed_) return;
        // Cleared before the completion, so that a transition enqueued there can start. The
        // runNext below then finds it under way and returns.
        isTransitioning_ = false;
        // The completion may destroy the window, and this stack with it.
        const QPointer<QWidget> window = &window_;
        if (completion) completion();
        if (window) runNext();
    });
}

void ScreenStack::runPresentation(ViewController& screen, bool animated, Completion done) {
    std::vector<ViewController*> covered;
    // Only a full-screen screen hides what is below; under any other style those screens stay in
    // view and get no calls.
    if (!shown_.empty() && screen.modalPresentationStyle() == ModalPresentationStyle::fullScreen) {
        covered = inViewWith(front());
    }
    shown_.push_back(&screen);
    screen.setGeometry(window_.rect());
    screen.raise();

    for (ViewController* each : covered) ViewController::beginAppearanceTransition(*each, false, animated);
    ViewController::beginAppearanceTransition(screen, true, animated);
    screen.setFocus();
    animate(screen.presentationAnimation(), animated, [&screen, covered, animated, done = std::move(done)] {
        for (ViewController* each : covered) ViewController::endAppearanceTransition(*each, animated);
        ViewController::endAppearanceTransition(screen, animated);
        done();
    });
}

void ScreenStack::runDismissal(ViewController& screen, bool animated, Completion done) {
    while (&front() != &screen) discardFront();
    // There is a screen below, because dismiss never picks the root.
    const std::vector<ViewController*> uncovered = inViewWith(*shown_[shown_.size() - 2]);

    ViewController::beginAppearanceTransition(screen, false, animated);
    for (ViewController* each : uncovered) ViewController::beginAppearanceTransition(*each, true, animated);
    animate(screen.dismissalAnimation(), animated, [this, &screen, uncovered, animated, done = std::move(done)] {
        ViewController::endAppearanceTransition(screen, animated);
        discardFront();
        for (ViewController* each : uncovered) ViewController::endAppearanceTransition(*each, animated);
        done();
    });
}

// Takes the front screen off and gives the focus to the one below, which must exist. If A is
// dismissed from under B, B goes first without animation and A gets the focus until its own turn
// comes. The deletion is deferred, as code of the screen may still be running.
void ScreenStack::discardFront() {
    ViewController& screen = front();
    shown_.pop_back();
    ViewController::beginAppearanceTransition(screen, false, false);
    ViewController::endAppearanceTransition(screen, false);
    screen.deleteLater();
    front().setFocus();
}

void ScreenStack::animate(Animation animation, bool animated, Completion completion) {
    if (!animated) animation.duration = {};
    // One animator is enough, as transitions do not overlap.
    animator_.start(std::move(animation), std::move(completion));
}

// Walks down from the screen to the nearest full-screen one, or to the root. With root, a
// full-screen F and a sheet S on top, S gives F and S. The screen must be in shown_, or the range
// would run past the end.
std::vector<ViewController*> ScreenStack::inViewWith(const ViewController& screen) const {
    const auto last = std::ranges::find(shown_, &screen);
    auto first = last;
    while (first != shown_.begin() && (*first)->modalPresentationStyle() != ModalPresentationStyle::fullScreen) --first;
    return {first, last + 1};
}

}  // namespace penvale
