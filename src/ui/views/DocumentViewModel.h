#pragma once

#include <utility>

#include <penvale/SigvoDocument.h>

#include "core/Observable.h"

namespace penvale {

/// A document and whether it is selected, shared by its card and the flow that shows it. Main queue only.
struct DocumentViewModel {
    DocumentViewModel(SigvoDocument document, bool isSelected)
        : document(std::move(document)), isSelected(isSelected) {}

    bool isPrintableViewAvailable() const { return document.isPrintableViewAvailable; }
    bool isRawViewAvailable() const { return document.isRawViewAvailable; }

    SigvoDocument document;
    Observable<bool> isSelected;
};

}  // namespace penvale
