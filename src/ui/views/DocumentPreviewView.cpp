/*
 * Builds the card of one document: a themed background, content clipped to its corners and,
 * depending on the mode, a button beside or below the snippet. The constructor lays everything out
 * once. A tap on the checkbox only writes to the model, and the observer added in `makeCheckbox`
 * then changes the tick and its picture, so a selection made elsewhere shows in the same way.
 */
#include "ui/views/DocumentPreviewView.h"

#include <algorithm>

#include <QBoxLayout>
#include <QPainterPath>

#include "core/Localization.h"
#include "ui/kit/Strings.h"
#include "ui/views/DocumentWebView.h"
#include "ui/views/DynamicStylizableButton.h"
#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr QMargins cardMargins(16, 0, 16, 0);
constexpr int checkboxSpacing = 12;
constexpr QMargins checkboxInsets(12, 12, 12, 12);
constexpr QSize moreButtonSize(32, 32);
constexpr QMargins moreButtonMargins(0, 8, 8, 0);
constexpr QMargins detailsButtonMargins(10, 20, 0, 20);
constexpr QMargins detailsTitleInsets(24, 10, 24, 12);

/// Only the model changes the tick, so that the two cannot disagree.
class Checkbox : public ImageButton {
public:
    explicit Checkbox(std::string_view accessibleName) : ImageButton(std::nullopt, accessibleName) {
        // Without this `setChecked` would have no effect.
        setCheckable(true);
    }

protected:
    // Qt calls this on a click, and the inherited version would flip the tick by itself.
    void nextCheckState() override {}
};

/// Keeps a snippet with a background of its own within the card's corners.
class RoundedClip : public QWidget {
public:
    explicit RoundedClip(qreal radius) : radius_(radius) {}

protected:
    void resizeEvent(QResizeEvent*) override {
        // A larger radius would make the caps higher than the widget: with a radius of 16 and a
        // height of 20, 10 is used.
        const qreal radius = std::min(radius_, height() / 2.0);
        // A polygon as high as a long snippet is too much for a region, and only the corners need one.
        const QRect top(0, 0, width(), qCeil(2 * radius));
        QPainterPath cap;
        cap.addRoundedRect(top, radius, radius);
        const QRegion ends(cap.toFillPolygon().toPolygon());
        // Overlaps both caps so that no gap is left. With a radius of 16 and a height of 200, the
        // caps cover rows 0 to 31 and 168 to 199, and this covers rows 16 to 183.
        const QRect middle = rect().adjusted(0, qFloor(radius), 0, -qFloor(radius));
        // A mask also cuts off child widgets, which rounded painting in this widget would not do.
        setMask(ends + middle + ends.translated(0, height() - top.height()));
    }

private:
    qreal radius_;
};

// The space goes into a wrapper because a button may need its own contents margins for the room
// around its title, as the details button does.
QWidget* padded(QWidget* widget, const QMargins& margins) {
    auto* wrapper = new QWidget;
    makeLayout<QHBoxLayout>(wrapper, margins)->addWidget(widget);
    return wrapper;
}

}  // namespace

DocumentPreviewView::DocumentPreviewView(std::shared_ptr<DocumentViewModel> model, RenderMode mode,
                                         bool isSelectionEnabled)
    : model_(std::move(model)) {
    const SigvoAppearance::ViewAppearance& appearance = Penvale::appearance().views.documentPreview;
    View* background = makeView(appearance);
    auto* content = new RoundedClip(appearance.cornerRadius);
    makeLayout<QHBoxLayout>(background)->addWidget(content);
    makeLayout<QHBoxLayout>(this, cardMargins)->addWidget(background);
    // The card keeps the height that its content asks for, even where there is room to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* row = makeLayout<QHBoxLayout>(content);
    if (isSelectionEnabled) {
        row->addWidget(makeCheckbox(), 0, Qt::AlignTop);
        row->addSpacing(checkboxSpacing);
    }

    auto* column = makeLayout<QVBoxLayout>(nullptr);
    // The stretch factor gives the snippet's column the width that the checkbox and the more
    // button leave.
    row->addLayout(column, 1);
    column->addWidget(new DocumentWebView(model_->document.snippet));
    if (mode == RenderMode::detailsButton) column->addWidget(makeDetailsButton(), 0, Qt::AlignLeft);
    // Takes up spare height, so that the snippet stays at the top.
    column->addStretch();

    // Beside the snippet rather than over it, where it would hide the end of the first line.
    if (mode == RenderMode::moreButton) row->addWidget(makeMoreButton(), 0, Qt::AlignTop);
}

QWidget* DocumentPreviewView::makeCheckbox() {
    auto* checkbox = new Checkbox(localized("accessibility_select_document"));
    checkbox->setAccessibleDescription(toQString(model_->document.documentInfo));
    checkbox->setAction([this] { model_->isSelected.setWrappedValue(!model_->isSelected.wrappedValue()); });

    const SigvoAppearance::Images& images = Penvale::appearance().images;
    // The pictures are copied into the closure, so a card keeps those of the theme it was made
    // with.
    const auto show = [checkbox, checked = images.checkedCheckboxImage, unchecked = images.uncheckedCheckboxImage](
                          bool isSelected, ObservableOptions) {
        checkbox->setChecked(isSelected);
        checkbox->setImage(isSelected ? checked : unchecked);
        // Adds 12 on each side for easier tapping: a hint of 24 by 24 becomes 48 by 48. It is done
        // again for each state because the picture has changed.
        checkbox->setFixedSize(checkbox->sizeHint().grownBy(checkboxInsets));
    };
    // The model is shared and can outlive the card, so the observer is tied to `lifetime_`, which
    // ends before the base class deletes the checkbox. The initial option gives the checkbox its
    // first tick and picture.
    model_->isSelected.addObserver(lifetime_.weak(), true, ObservableOptions::initial | ObservableOptions::new_, show);
    return checkbox;
}

QWidget* DocumentPreviewView::makeMoreButton() {
    auto* button = new ImageButton(Penvale::appearance().images.documentCellMore, localized("accessibility_more"));
    button->setTintColor(Penvale::appearance().buttons.documentCellMore.tintColor);
    button->setFixedSize(moreButtonSize);
    // The handler is looked up at the tap, so it may be set after the card is made, or not at all.
    button->setAction([this] {
        if (onMore) onMore();
    });
    return padded(button, moreButtonMargins);
}

QWidget* DocumentPreviewView::makeDetailsButton() {
    DynamicStylizableButton* button = DynamicStylizableButton::makeDetails();
    button->setContentsMargins(detailsTitleInsets);
    button->setAction([this] {
        if (onDetails) onDetails();
    });
    return padded(button, detailsButtonMargins);
}

}  // namespace penvale
