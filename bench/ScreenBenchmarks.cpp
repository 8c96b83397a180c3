/*
 * Measures how memory grows with the number of document cards and of PDF pages. Each probe builds
 * a desktop and a stage in a fresh process, shows its content and scrolls until every card or page
 * has really been drawn, since content that was never drawn would make the figure too low. The
 * benchmark bodies then compare a large count with a small one, so the floor is the same screen
 * with less in it.
 */
#include <QScrollBar>

#include "bench/Memory.h"
#include "core/Bytes.h"
#include "sandbox/Pdf.h"
#include "support/ScreenTest.h"
#include "ui/kit/ScrollView.h"
#include "ui/kit/WebView.h"
#include "ui/screens/ContinuousPDFViewController.h"
#include "ui/screens/DocumentsViewController.h"

namespace penvale::bench {
namespace {

using namespace test;

QScrollBar& scrollBar() {
    return *waitFor<ScrollView>().verticalScrollBar();
}

/// Scrolls a spot of `widget` to the middle of the window, and waits until it is drawn in that colour.
void waitUntilDrawn(const QWidget& widget, QPointF relativeSpot, QColor color) {
    // Each attempt works out the spot again, because scrolling moves the widget and its size may
    // still change. The colour is read after the scroll, at the new position.
    waitUntil([&] {
        const auto spot = [&] {
            const QPointF offset(relativeSpot.x() * widget.width(), relativeSpot.y() * widget.height());
            return frameOf(widget).topLeft() + offset.toPoint();
        };
        // With a spot at 900 and a window 800 high, the bar moves on by 900 - 400 = 500. Qt keeps
        // the value within the bar's range, so spots near either end stay off the middle.
        scrollBar().setValue(scrollBar().value() + spot().y() - desktopSize.height() / 2);
        return colorAt(spot()) == color;
    });
}

std::shared_ptr<DocumentViewModel> invoice(int number) {
    std::string snippet = "<body style='background: #fed'><h3>Invoice " + std::to_string(number) + "</h3><table>";
    for (const char* row : {"Payee<td>Northwind Ltd", "Account<td>40702810", "Amount<td>1,250.00", "Due<td>30 days"}) {
        snippet.append("<tr><th>").append(row);
    }
    return std::make_shared<DocumentViewModel>(SigvoDocument{.snippet = snippet, .isRawViewAvailable = true}, true);
}

double memoryWithCards(int count) {
    const Desktop desktop;
    Stage stage(desktopSize);
    std::vector<std::shared_ptr<DocumentViewModel>> models;
    for (int number = 1; number <= count; ++number) models.push_back(invoice(number));
    stage.presentInNavigation(std::make_unique<DocumentsViewController>(models, "Documents", true, [](const auto&) {}));

    const auto cards = findAll<WebView>();
    require(std::ssize(cards) == count, "Cards are missing");
    // The colour is the `#fed` background of `invoice`, written out in full. Change both together,
    // or this waits for a colour that does not come.
    for (const WebView* card : cards) waitUntilDrawn(*card, {0.9, 0.5}, QColor(0xff, 0xee, 0xdd));
    // Read while the stage and its cards still exist. The sum covers child processes, so what a
    // web view keeps in processes of its own counts too.
    return memoryOfAllProcesses();
}

Bytes pages(std::int64_t offset, std::int64_t count, std::int64_t total) {
    return toBytes(sandbox::pdfPages("Lease", "Original", offset, count, total));
}

void showWhole(Stage& stage, int pageCount) {
    stage.presentInNavigation(std::make_unique<PDFViewController>()).add(pages(0, pageCount, pageCount));
}

void showPageByPage(Stage& stage, int pageCount) {
    auto viewer = std::make_unique<ContinuousPDFViewController>();
    // Captures the viewer itself and not the `unique_ptr`, which is empty once the stage has taken
    // it. Each request is answered at once with the single page at that offset.
    viewer->onRequestData = [pageCount, &viewer = *viewer](std::int64_t offset) {
        viewer.add({pageCount, pages(offset, 1, pageCount)});
    };
    stage.presentInNavigation(std::move(viewer));
}

// Visits the pages in order, so that each has been drawn by the time the peak is read. The peak
// covers the whole life of the process, which is why this has to run in a fresh one.
double peakAfterScrolling(void (*show)(Stage&, int), int pageCount) {
    // The line under the heading of each page.
    constexpr QPointF rule(0.5, 121.0 / 842);
    constexpr QColor ruleColor(31, 59, 115);

    const Desktop desktop;
    Stage stage(desktopSize);
    show(stage, pageCount);
    for (int number = 1; number <= pageCount; ++number) {
        const std::string page = "Page " + std::to_string(number);
        waitUntil([&] {
            // Scrolls on by one page step for each attempt that does not find the page's text.
            if (isShown(page)) return true;
            scrollBar().triggerAction(QScrollBar::SliderPageStepAdd);
            return false;
        });
        waitUntilDrawn(waitFor(page), rule, ruleColor);
    }
    return peakResidentMemory();
}

// One probe's peak cannot raise another's, because each sample has a process to itself.
const FreshProcess oneCard("oneCard", [] { return memoryWithCards(1); });
const FreshProcess twentyCards("twentyCards", [] { return memoryWithCards(20); });
const FreshProcess shortWhole("shortWhole", [] { return peakAfterScrolling(showWhole, 5); });
const FreshProcess longWhole("longWhole", [] { return peakAfterScrolling(showWhole, 500); });
const FreshProcess shortPaged("shortPaged", [] { return peakAfterScrolling(showPageByPage, 5); });
const FreshProcess longPaged("longPaged", [] { return peakAfterScrolling(showPageByPage, 500); });

void cardsMemory(benchmark::State& state) {
    compare(state, twentyCards, oneCard);
}

void pdfMemory(benchmark::State& state) {
    compare(state, longWhole, shortWhole);
}

void pagedPDFMemory(benchmark::State& state) {
    compare(state, longPaged, shortPaged);
}

// A limit of 1.5 lets twenty cards take half as much again as one card, and 500 pages half as much
// again as five.
const Comparison comparisons[] = {
    {"cards-memory", cardsMemory, {.limit = 1.5, .unit = "MB", .rounds = 3}},
    {"pdf-memory", pdfMemory, {.limit = 1.5, .unit = "MB", .rounds = 1}},
    {"pdf-memory-paged", pagedPDFMemory, {.limit = 1.5, .unit = "MB", .rounds = 1}},
};

}  // namespace
}  // namespace penvale::bench
