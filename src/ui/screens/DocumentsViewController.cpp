/*
 * Builds one card for each document when the view loads and turns taps into actions for the single
 * callback. Which views a document offers decides the button on its card, and so whether More or
 * Details is reported. The list runs on beneath the bottom bar, whose height is passed to it as an
 * inset.
 */
#include "ui/screens/DocumentsViewController.h"

#include <QBoxLayout>

#include "ui/kit/ScrollView.h"
#include "ui/screens/BottomBarViewController.h"
#include "ui/views/DocumentPreviewView.h"
#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr int cardSpacing = 10;

DocumentPreviewView::RenderMode renderMode(const DocumentViewModel& model) {
    using enum DocumentPreviewView::RenderMode;
    // Both views need a choice, hence the button for more; just one can be opened directly.
    if (model.isPrintableViewAvailable() && model.isRawViewAvailable()) return moreButton;
    return model.isPrintableViewAvailable() || model.isRawViewAvailable() ? detailsButton : snippetOnly;
}

}  // namespace

DocumentsViewController::DocumentsViewController(std::vector<std::shared_ptr<DocumentViewModel>> documentsViewModels,
                                                 std::string title, bool isSelectionEnabled,
                                                 std::function<void(const Action&)> callback)
    : documentsViewModels_(std::move(documentsViewModels)),
      isSelectionEnabled_(isSelectionEnabled),
      callback_(std::move(callback)),
      scrollView_(new ScrollView(this)) {
    setTitle(std::move(title));
    setLeftBarButtonItem(makeClose([this] { callback_(Canceled{*this}); }));
}

void DocumentsViewController::viewDidLoad() {
    setBackgroundColor(Penvale::appearance().views.main.backgroundColor);
    scrollView_->column().setSpacing(cardSpacing);
    for (const auto& model : documentsViewModels_) {
        auto* card = new DocumentPreviewView(model, renderMode(*model), isSelectionEnabled_);
        // Each closure shares ownership of its model, so the model handed to the callback is alive
        // whatever becomes of the list.
        card->onMore = [this, model] { callback_(More{model}); };
        card->onDetails = [this, model] { callback_(Details{model}); };
        scrollView_->column().addWidget(card);
    }
}

void DocumentsViewController::viewWillAppear(bool) {
    followBottomBar(*this, [this](int height) { scrollView_->setBottomInset(height); });
}

void DocumentsViewController::viewDidLayoutSubviews() {
    QRect frame = safeArea();
    // The safe area is kept on the other sides, but the list reaches the lower edge so that cards
    // scroll behind the bar. The bottom inset lets the last one be scrolled clear of it.
    frame.setBottom(rect().bottom());
    scrollView_->setGeometry(frame);
}

}  // namespace penvale
