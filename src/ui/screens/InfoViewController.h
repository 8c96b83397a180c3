#pragma once

#include <functional>
#include <string_view>

#include <penvale/KeyValueRow.h>

#include "ui/kit/ViewController.h"

namespace penvale {

class ScrollView;

/// A heading over rows that fade out as they scroll beneath it.
class InfoViewController : public ViewController {
public:
    InfoViewController(std::string_view heading, const KeyValueRows& dictionary);

    /// Says so on the standard output, whatever the log level.
    ~InfoViewController() override;

    /// Called by the close button. The screen does not dismiss itself.
    std::function<void()> cancelAction;

protected:
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    ScrollView* tableView_;
    QWidget* headerView_;
};

}  // namespace penvale
