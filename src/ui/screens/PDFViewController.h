#pragma once

#include <penvale/Bytes.h>

#include "ui/kit/ViewController.h"

namespace penvale {

class PDFPageCell;
class PDFPagesView;

/// Shows the pages of the PDF documents that it is given, and a loading row until the first has come. A tap on a page
/// opens its preview.
class PDFViewController : public ViewController {
public:
    PDFViewController();

    /// Appends the pages later, on the main queue; data that is not a PDF is dropped. Any thread may call it, if it
    /// knows that the screen is still there.
    void add(Bytes data);

protected:
    /// `add`, at once.
    void append(ByteView data);

    PDFPagesView& pagesView() const { return *pagesView_; }

    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void showPreview(const PDFPageCell& cell);

    PDFPagesView* pagesView_;
};

}  // namespace penvale
