/*
 * Puts four document pictures into the shared scene map as the program starts: two of HTML cards
 * in a list and two of a PDF viewer. The functions run later, when main calls them with a fresh
 * stage for each size. The card scenes finish only once the web views' text can be seen in the
 * window's pixels, since that is what gets saved.
 */
#include <algorithm>

#include "core/Bytes.h"
#include "core/Localization.h"
#include "sandbox/Pdf.h"
#include "ui/kit/WebView.h"
#include "ui/screens/ContinuousPDFViewController.h"
#include "ui/screens/DocumentsViewController.h"
#include "ui/screenshots/Scene.h"
#include "ui/views/Factories.h"
#include "ui/views/PDFPageCell.h"

namespace penvale::test {
namespace {

std::shared_ptr<DocumentViewModel> card(const std::string& title, const std::string& text, bool isPrintable,
                                        bool isRaw) {
    // Title and text go into the markup as they are, which is why the samples can use entities
    // such as &nbsp;. The text colour #565b78 is the one isPainted looks for, so the two must
    // change together.
    const std::string snippet = "<body style='margin: 14px 12px; color: #00041b'><b>" + title +
                                "</b><div style='margin-top: 6px; font-size: 14px; line-height: 1.4; color: #565b78'>" +
                                text + "</div>";
    return std::make_shared<DocumentViewModel>(
        SigvoDocument{.snippet = snippet, .isPrintableViewAvailable = isPrintable, .isRawViewAvailable = isRaw}, true);
}

/// The engine paints in a process of its own, some time after it has measured.
bool isPainted(const WebView* view) {
    // A view with no height has not been measured yet, so there is nothing to grab.
    if (view->height() == 0) return false;
    const QImage picture = view->window()->grab(frameOf(*view)).toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // One pixel of exactly the text colour is enough. The title has a different colour,
            // #00041b, and does not count.
            if (picture.pixelColor(x, y) == QColor(0x56, 0x5b, 0x78)) return true;
        }
    }
    return false;
}

void showDocuments(Stage& stage, bool isSelectionEnabled) {
    const std::vector models{
        card(sample("Supply agreement 2041", "Договор поставки №&nbsp;2041"),
             sample("Northwind Timber & Sons Ltd supplies sawn timber for twelve months.",
                    "ООО «Северный лес» поставляет пиломатериалы в течение двенадцати месяцев."),
             true, true),
        card(sample("Invoice 2041-07", "Счёт №&nbsp;2041-07"),
             sample("RUB 184,500.00, due on 12 April", "184 500,00 ₽, оплатить до 12 апреля"), true, false),
        card(sample("Delivery note 518", "Накладная №&nbsp;518"), sample("Pine boards, 14 m³", "Доска сосновая, 14 м³"),
             false, false),
    };
    // The vector is const but its pointers lead to mutable models. The badge text below is given
    // the numbers 2 and 3 by hand, so keep them in step with the cards and this deselection.
    models.back()->isSelected.setWrappedValue(false);

    auto screen = std::make_unique<DocumentsViewController>(
        models, localized(isSelectionEnabled ? "operations_title" : "documents_title"), isSelectionEnabled,
        [](const auto&) {});
    if (isSelectionEnabled) screen->setRightBarButtonItem(makeOperationInfo({}));
    presentThemed(
        stage, std::move(screen),
        makeProcessingNavigation(isSelectionEnabled ? formatted(localized("documents_selected"), {2, 3}) : ""));
    waitUntil([] { return std::ranges::all_of(findAll<WebView>(), isPainted); });
}

/// The second page is asked for and never comes.
void showPages(Stage& stage) {
    auto viewer = std::make_unique<ContinuousPDFViewController>([](const auto&) {});
    viewer->setTitle(localized("operations_title"));
    viewer->add({4, toBytes(sandbox::pdfPages("Supply agreement 2041", "Original", 0, 1, 4))});
    presentThemed(stage, std::move(viewer), makeProcessingNavigation());
    waitFor<PDFPageCell>();
}

const Scene documents("documents", [](Stage& stage) { showDocuments(stage, false); });

const Scene selection("documents-selection", [](Stage& stage) { showDocuments(stage, true); });

// The names also serve as file names and prefixes: "pdf" takes this scene and the next,
// "pdf-pages" only this one.
const Scene pages("pdf-pages", showPages);

const Scene preview("pdf-preview", [](Stage& stage) {
    showPages(stage);
    // showPages has already waited for a page cell, so the click comes after there is one.
    click(stage.host.rect().center());
    settle();
});

}  // namespace
}  // namespace penvale::test
