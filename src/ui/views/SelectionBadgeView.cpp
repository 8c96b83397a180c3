/*
 * Nests a label in a styled badge and centres the badge, which therefore keeps to the size of its
 * text in a wider view; the layouts give the label and the badge their parents.
 */
#include "ui/views/SelectionBadgeView.h"

#include <QHBoxLayout>

#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr QMargins labelInsets(12, 6, 12, 6);

}  // namespace

SelectionBadgeView::SelectionBadgeView(QWidget* parent)
    : QWidget(parent), badgeLabel_(makeLabel({}, Penvale::appearance().labels.selectedDocuments, Qt::AlignCenter)) {
    View* badgeView = makeView(Penvale::appearance().views.selectedDocumentsBadge);
    makeLayout<QHBoxLayout>(badgeView, labelInsets)->addWidget(badgeLabel_);
    makeLayout<QHBoxLayout>(this)->addWidget(badgeView, 0, Qt::AlignCenter);
}

void SelectionBadgeView::setText(std::string_view text) {
    badgeLabel_->setText(text);
}

}  // namespace penvale
