#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/kit/ViewController.h"
#include "ui/views/DocumentViewModel.h"

namespace penvale {

class ScrollView;

/// A column of document cards, in the order given. It only reports what is tapped, and never dismisses itself.
class DocumentsViewController : public ViewController {
public:
    struct Canceled {
        DocumentsViewController& vc;
    };
    /// For a document that has both a printable and a raw view.
    struct More {
        std::shared_ptr<DocumentViewModel> model;
    };
    /// For a document that has one of the two.
    struct Details {
        std::shared_ptr<DocumentViewModel> model;
    };
    using Action = std::variant<Canceled, More, Details>;

    DocumentsViewController(std::vector<std::shared_ptr<DocumentViewModel>> documentsViewModels, std::string title,
                            bool isSelectionEnabled, std::function<void(const Action&)> callback);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    std::vector<std::shared_ptr<DocumentViewModel>> documentsViewModels_;
    bool isSelectionEnabled_;
    std::function<void(const Action&)> callback_;
    ScrollView* scrollView_;
};

}  // namespace penvale
