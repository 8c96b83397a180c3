/*
 * Draws a card with a title, a picture and a button over a dimmed background, with a second button
 * below the card. One number, the progress, drives both transitions: it sets the opacity of card
 * and background and, through a full layout pass, how far the card sits below its final place.
 * Both buttons and Escape lead to a single report, which passes the controller along so that the
 * callback can dismiss it.
 */
#include "ui/screens/BiometrySuggestionViewController.h"

#include <algorithm>

#include "core/Localization.h"
#include "ui/kit/ImageView.h"
#include "ui/views/DynamicStylizableButton.h"
#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr QMargins cardMargins(24, 44, 24, 52);
constexpr int inset = 16;
constexpr int titleTop = 32;
constexpr int buttonHeight = 44;
constexpr qreal pictureShareOfWidth = 0.44;

constexpr Seconds transitionDuration(0.3);
constexpr int cardRise = 25;

const std::optional<QIcon>& picture(BiometryType type) {
    const auto& images = Penvale::appearance().images;
    // Every type other than Face ID gets the Touch ID picture. The result refers to the shared
    // appearance and is not a copy.
    return type == BiometryType::faceID ? images.faceIDSuggestionImage : images.touchIDSuggestionImage;
}

/// Along the lower edge of `area`.
QRect buttonFrame(const QRect& area) {
    return {area.left() + inset, area.top() + area.height() - buttonHeight, area.width() - 2 * inset, buttonHeight};
}

}  // namespace

BiometrySuggestionViewController::BiometrySuggestionViewController(BiometryType biometryType, ActionCallback callback)
    : callback_(std::move(callback)),
      dimmingView_(makeView(Penvale::appearance().views.dimmingView, this)),
      modalView_(makeView(Penvale::appearance().views.modal, this)),
      modalTitleLabel_(makeLabel(formatted(localized("biometry_prompt"), {rawValue(biometryType)}),
                                 Penvale::appearance().labels.h1, Qt::AlignCenter)),
      modalImageView_(new ImageView(picture(biometryType), ContentMode::scaleAspectFit, modalView_)),
      modalButton_(
          new DynamicStylizableButton(localized("biometry_enable"), Penvale::appearance().buttons.primary, modalView_)),
      dimmingButton_(
          new DynamicStylizableButton(localized("action_not_now"), Penvale::appearance().buttons.overlay, this)) {
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    modalTitleLabel_->setParent(modalView_);
    modalButton_->setAction([this] { report(Action::confirmed); });
    dimmingButton_->setAction([this] { report(Action::declined); });
}

void BiometrySuggestionViewController::viewDidLayoutSubviews() {
    dimmingView_->setGeometry(rect());
    dimmingButton_->setGeometry(buttonFrame(safeArea()));
    // The card starts 25 lower and rises as the progress grows: halfway it is still 13 below its
    // place. Once there, its lower margin of 52 leaves a gap of 8 above the button, which is 44
    // high.
    modalView_->setGeometry(safeArea().marginsRemoved(cardMargins).translated(0, qRound(cardRise * (1 - progress_))));
    layOutCard();
}

void BiometrySuggestionViewController::layOutCard() {
    // The card's size must already be set, as everything inside it is measured from that.
    const QSize card = modalView_->size();
    const int titleWidth = card.width() - 2 * inset;
    modalTitleLabel_->setGeometry(inset, titleTop, titleWidth, modalTitleLabel_->heightForWidth(titleWidth));
    // Moving the area up by the inset before taking its lower edge leaves 16 free under the
    // button: in a card 704 high it starts at 644.
    modalButton_->setGeometry(buttonFrame(modalView_->rect().translated(0, -inset)));

    // In a wide window the picture gives way to the title and the button.
    const int taken = std::max(titleTop + modalTitleLabel_->height(), inset + buttonHeight) + inset;
    // The picture is centred, so the larger of the bands at top and bottom is kept free at both
    // ends. With a title 60 high that band is 108: a window 375 wide gives a side of 165 in a card
    // 704 high, but only 84 in one 300 high.
    const int side = std::max(0, std::min(qRound(pictureShareOfWidth * width()), card.height() - 2 * taken));
    modalImageView_->setGeometry((card.width() - side) / 2, (card.height() - side) / 2, side, side);
}

Animation BiometrySuggestionViewController::presentationAnimation() {
    return {transitionDuration, [this](qreal progress) { setProgress(progress); }};
}

Animation BiometrySuggestionViewController::dismissalAnimation() {
    // Runs the same steps backwards, so the card sinks and fades the way it came.
    return {transitionDuration, [this](qreal progress) { setProgress(1 - progress); }};
}

void BiometrySuggestionViewController::setProgress(qreal progress) {
    progress_ = progress;
    setAlpha(*dimmingView_, progress);
    setAlpha(*modalView_, progress);
    // The position of the card depends on the progress, so each step needs a layout pass.
    viewDidLayoutSubviews();
}

void BiometrySuggestionViewController::report(Action action) {
    // A second tap or Escape during the dismissal is ignored, so the callback does not get another
    // answer while the card fades.
    if (callback_ && !isBeingDismissed()) callback_(*this, action);
}

}  // namespace penvale
