#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "core/Ownership.h"
#include "ui/views/DocumentViewModel.h"

namespace penvale {

/// The card of a document: its snippet, a button that leads to its pages, and a checkbox that is bound to the model.
class DocumentPreviewView : public QWidget {
public:
    enum class RenderMode { moreButton, detailsButton, snippetOnly };

    DocumentPreviewView(std::shared_ptr<DocumentViewModel> model, RenderMode mode, bool isSelectionEnabled);

    std::function<void()> onMore;
    std::function<void()> onDetails;

private:
    QWidget* makeCheckbox();
    QWidget* makeMoreButton();
    QWidget* makeDetailsButton();

    std::shared_ptr<DocumentViewModel> model_;
    Lifetime lifetime_;
};

}  // namespace penvale
