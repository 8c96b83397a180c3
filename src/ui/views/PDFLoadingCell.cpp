/*
 * Centres a spinner in a row and starts it at once; the layout makes the row its parent, so the
 * plain pointer stays valid as long as the row.
 */
#include "ui/views/PDFLoadingCell.h"

#include <QHBoxLayout>

#include "ui/kit/ActivityIndicatorView.h"
#include "ui/kit/View.h"

namespace penvale {

PDFLoadingCell::PDFLoadingCell() : activityIndicator_(new ActivityIndicatorView) {
    makeLayout<QHBoxLayout>(this)->addWidget(activityIndicator_, 0, Qt::AlignCenter);
    setActive(true);
}

void PDFLoadingCell::setActive(bool isActive) {
    if (isActive) {
        activityIndicator_->startAnimating();
    } else {
        activityIndicator_->stopAnimating();
    }
}

}  // namespace penvale
