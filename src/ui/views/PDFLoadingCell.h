#pragma once

#include <QWidget>

namespace penvale {

class ActivityIndicatorView;

/// The row after the last page. It keeps its room when its spinner is stopped.
class PDFLoadingCell : public QWidget {
public:
    PDFLoadingCell();

    /// Whether the spinner turns, as it does at first.
    void setActive(bool isActive);

private:
    ActivityIndicatorView* activityIndicator_;
};

}  // namespace penvale
