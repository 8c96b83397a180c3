#pragma once

#include <functional>

#include <penvale/KeyValueRow.h>

#include "ui/screens/PullUpViewController.h"

namespace penvale {

class Label;
class ScrollView;

/// The sheet that describes the operation being confirmed.
class OperationInfoViewController : public PullUpViewController {
public:
    /// Called whenever the person asks the sheet to leave. The sheet does not dismiss itself.
    using DismissHandler = std::function<void(OperationInfoViewController&)>;

    OperationInfoViewController(const KeyValueRows& dictionary, DismissHandler dismissHandler);

protected:
    int contentHeight() const override;
    int contentBottomInset() const override;
    void tryToDismiss() override;

private:
    Label* titleLabel_;
    ScrollView* infoTableView_;
    DismissHandler dismissHandler_;
};

}  // namespace penvale
