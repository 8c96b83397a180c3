#pragma once

#include <cstdint>
#include <functional>

#include <penvale/SigvoDocument.h>

#include "ui/screens/PDFViewController.h"

namespace penvale {

/// Loads a document page by page: the first when it appears, the next whenever the last one comes into view.
class ContinuousPDFViewController : public PDFViewController {
public:
    /// The screen has a close button only if there is a handler for it. It never dismisses itself.
    explicit ContinuousPDFViewController(std::function<void(ContinuousPDFViewController&)> onCloseHandler = {});

    /// Asks for the one page at a zero-based offset. Nothing more is asked until `add` is called.
    std::function<void(std::int64_t offset)> onRequestData;

    /// Answers `onRequestData`, from any thread, as the base class's `add` does.
    void add(const SigvoRawPDFData& reply);

protected:
    void viewDidAppear(bool animated) override;

private:
    std::int64_t loadedPagesCount() const;
    void requestNextPage();

    std::int64_t totalPagesCount_ = 0;
    bool requested_ = false;
};

}  // namespace penvale
