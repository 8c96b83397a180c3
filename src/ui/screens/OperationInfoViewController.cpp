/*
 * Puts a title over a table that takes all the remaining room, and computes from the current width
 * how high the whole content is. Dismissal is left to the handler, which receives the controller.
 */
#include "ui/screens/OperationInfoViewController.h"

#include <utility>

#include <QVBoxLayout>

#include "core/Localization.h"
#include "ui/kit/ScrollView.h"
#include "ui/views/Factories.h"
#include "ui/views/KeyValueCell.h"

namespace penvale {
namespace {

constexpr QMargins titleMargins(16, 12, 40, 12);
constexpr int extraContentHeight = 20;
constexpr int bottomInset = 40;

}  // namespace

OperationInfoViewController::OperationInfoViewController(const KeyValueRows& dictionary, DismissHandler dismissHandler)
    : titleLabel_(makeLabel(localized("operation_info_title"), Penvale::appearance().labels.h2, Qt::AlignLeft)),
      infoTableView_(makeKeyValueTable(dictionary)),
      dismissHandler_(std::move(dismissHandler)) {
    infoTableView_->setBottomInset(bottomInset);

    // Has no parent widget because it is nested in the column, which gives the title margins of
    // its own while the table keeps the full width.
    auto* header = makeLayout<QVBoxLayout>(nullptr, titleMargins);
    header->addWidget(titleLabel_);
    auto* column = makeLayout<QVBoxLayout>(&contentView());
    column->addLayout(header);
    column->addWidget(infoTableView_, 1);
}

int OperationInfoViewController::contentHeight() const {
    // Measures the title at the width its margins leave, 319 of 375, since a narrower title may
    // wrap onto more lines.
    const int titleHeight = titleLabel_->heightForWidth(rect().marginsRemoved(titleMargins).width());
    return titleHeight + infoTableView_->columnHeight(width()) + extraContentHeight;
}

int OperationInfoViewController::contentBottomInset() const {
    // The same value as the table's own bottom inset, so the two stay equal when it changes.
    return bottomInset;
}

void OperationInfoViewController::tryToDismiss() {
    if (dismissHandler_) dismissHandler_(*this);
}

}  // namespace penvale
