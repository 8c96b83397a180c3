/*
 * Opens small generated PDF documents in the list viewer, the viewer that asks for its pages one
 * after another, and the full-screen preview, then reads frames, pixels and recorded requests.
 * PDFViewer::show() adds a finished document, while showContinuous() records each offset asked for
 * and answers with reply if a test has set it. On the telephone a page from pages() is 359 by 508
 * with a gap of 10, so rows are 518 apart and two are in view at the top; several expected counts
 * rest on this. PagePreview opens the cropped page for gestures.
 */
#include <thread>

#include <gmock/gmock.h>

#include <QScrollBar>
#include <QScroller>

#include "core/Bytes.h"
#include "sandbox/Pdf.h"
#include "support/ScreenTest.h"
#include "ui/kit/ActivityIndicatorView.h"
#include "ui/screens/ActionBarViewController.h"
#include "ui/screens/ContinuousPDFViewController.h"
#include "ui/screens/PDFPagePreviewViewController.h"
#include "ui/screens/ProcessingNavigationController.h"
#include "ui/views/PDFPagesView.h"
#include "ui/views/PageImageView.h"

namespace penvale::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

Bytes pages(std::int64_t count) {
    return toBytes(sandbox::pdfPages("Lease", "Original", 0, count, count));
}

/// A document of one page with those entries and that drawing.
Bytes page(const std::string& entries, const std::string& drawing = {}) {
    // There is no cross-reference table, so the reader has to find the objects by itself; the
    // length must match the drawing exactly.
    return toBytes(
        "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n2 0 obj <</Type/Pages/Count 1/Kids[3 0 R]>> endobj\n"
        "3 0 obj <</Type/Page/Parent 2 0 R/Contents 4 0 R" +
        entries + ">> endobj\n4 0 obj <</Length " + std::to_string(drawing.size()) + ">> stream\n" + drawing +
        "\nendstream endobj\ntrailer <</Root 1 0 R>>\n%%EOF\n");
}

/// Black outside a crop box of 100 by 200, which has a red square in its upper left corner and a blue one opposite.
Bytes croppedPage() {
    // PDF counts upwards, so the red square from y 280 to 300 lies at the top of the box. The
    // black stops one unit short of the box, at x 299 and y 99.
    return page("/MediaBox[0 0 500 500]/CropBox[300 100 400 300]",
                "0 0 299 500 re f 0 0 500 99 re f 1 0 0 rg 300 280 20 20 re f 0 0 1 rg 380 100 20 20 re f");
}

void expectCroppedPageIn(const QRect& frame) {
    EXPECT_EQ(colorAt(frame.topLeft() + QPoint(4, 4)), Qt::red);
    EXPECT_EQ(colorAt(frame.bottomRight() - QPoint(4, 4)), Qt::blue);
    EXPECT_EQ(colorAt(frame.center()), Qt::white);
}

bool isSpinning() {
    return !findAll<ActivityIndicatorView>().empty();
}

class PDFViewer : public ScreenTest {
protected:
    PDFViewController& show(Bytes document) {
        PDFViewController& viewer = presentInNavigation(std::make_unique<PDFViewController>());
        viewer.add(std::move(document));
        settle();
        settle();
        return viewer;
    }

    /// Asks and is answered like a flow's viewer, if `reply` is set.
    ContinuousPDFViewController& showContinuous() {
        auto viewer = std::make_unique<ContinuousPDFViewController>();
        // Refers to the screen itself, since the pointer outside is emptied by the move below.
        viewer->onRequestData = [this, &viewer = *viewer](std::int64_t offset) {
            offsets.push_back(offset);
            if (reply) viewer.add(*reply);
        };
        return presentInNavigation(std::move(viewer));
    }

    static void scrollToEnd() {
        QScrollBar& bar = *waitFor<ScrollView>().verticalScrollBar();
        bar.setValue(bar.maximum());
    }

    std::optional<SigvoRawPDFData> reply;
    std::vector<std::int64_t> offsets;
};

TEST_F(PDFViewer, SpinsUntilAPDFComesFromAnyThread) {
    PDFViewController& viewer = show(toBytes("<html>Bad gateway</html>"));
    viewer.add({});
    settle();
    EXPECT_TRUE(isSpinning());
    EXPECT_FALSE(isShown("Page 1"));

    std::jthread([&] { viewer.add(pages(2)); }).join();
    const QRect first = frameOf(waitFor("Page 1"));
    EXPECT_EQ(first, QRect(8, NavigationBar::standardHeight + 8, 359, 508));
    EXPECT_EQ(frameOf(waitFor("Page 2")), first.translated(0, 508 + 10));
    EXPECT_FALSE(isSpinning());
}

TEST_F(PDFViewer, DrawsTheCropBoxUprightInTheListAndInThePreview) {
    show(croppedPage());
    const QRect frame = frameOf(waitFor("Page 1"));
    // The crop box of 100 by 200 is scaled by 3.59 to the row's width.
    EXPECT_EQ(frame.size(), QSize(359, 718));
    expectCroppedPageIn(frame);

    tap("Page 1");
    waitFor<PDFPagePreviewViewController>();
    // At the full width of 375 the page is 750 high, which leaves (812 - 750) / 2 = 31 above it.
    expectCroppedPageIn({0, 31, 375, 750});
}

TEST_F(PDFViewer, SurvivesHugeAndEmptyPages) {
    // The last crop box lies wholly outside its media box, so the two have no area in common.
    for (const char* boxes : {"/MediaBox[0 0 14400 14400]", "/MediaBox[0 0 1 900000000]", "/MediaBox[0 0 900000000 1]",
                              "/MediaBox[0 0 9 9]/CropBox[20 20 30 30]"}) {
        SCOPED_TRACE(boxes);
        const PDFPage odd = PDFPage::pagesOf(page(boxes)).at(0);
        const QSize size = odd.render(5).size();
        EXPECT_LE(size.width() * size.height(), PDFPage::maxPixelCount);

        PDFViewController& viewer = show(page(boxes));
        viewer.add(pages(1));
        waitUntil([] {
            // Repeated, because the maximum may change while the pages are laid out.
            scrollToEnd();
            return isShown("Page 2");
        });
        present(std::make_unique<PDFPagePreviewViewController>(odd, QRect()));
        viewer.dismiss();
        settle();
    }
}

TEST_F(PDFViewer, HoldsOnlyThePagesInViewAndKeepsItsPlaceWhenResized) {
    show(pages(500));
    EXPECT_EQ(host.findChildren<QAbstractButton*>().size(), 2);

    // Passes 299 rows of 518 and goes 100 into page 300, which has to stay in view when a resize
    // changes the height of the rows.
    waitFor<ScrollView>().verticalScrollBar()->setValue(299 * 518 + 100);
    waitFor("Page 300");
    EXPECT_LE(host.findChildren<QAbstractButton*>().size(), 3);
    resize(desktopSize);
    EXPECT_EQ(waitFor("Page 300").width(), 1008);
    resize(phoneSize);
    EXPECT_EQ(waitFor("Page 300").width(), 359);

    scrollToEnd();
    waitFor("Page 500");
}

TEST_F(PDFViewer, FollowsAFingerAndOpensAPageOnlyOnATap) {
    show(pages(500));
    const QScrollBar& bar = *waitFor<ScrollView>().verticalScrollBar();
    for (int stroke = 0; stroke < 3; ++stroke) {
        const int before = bar.value();
        touch({180, 780}, {0, -700});
        waitUntil([&] { return bar.value() > before + 500; });
        // Ends the glide, so that it does not run into the next stroke.
        QScroller::scroller(waitFor<ScrollView>().viewport())->stop();
    }
    EXPECT_FALSE(isShown("Page 1"));
    EXPECT_THAT(findAll<PDFPagePreviewViewController>(), testing::IsEmpty());

    waitFor<ScrollView>().verticalScrollBar()->setValue(0);
    touch(frameOf(waitFor("Page 1")).center());
    waitFor<PDFPagePreviewViewController>();
}

TEST_F(PDFViewer, AsksForEachPageOnceWhenTheOneBeforeComesIntoView) {
    reply = {5, pages(1)};
    showContinuous();
    // Pages 1 and 2 are in view, and the second makes the viewer ask for offset 2; page 3 lies
    // below, so it asks no further.
    waitUntil([&] { return offsets.size() == 3 && !isSpinning(); });
    settle();
    EXPECT_THAT(offsets, ElementsAre(0, 1, 2));

    present(std::make_unique<ViewController>()).dismiss();
    settle();
    waitUntil([&] {
        turnWheel(host.rect().center(), -3);
        return isShown("Page 5");
    });
    // The reply gives a total of 5, so there is no request after offset 4.
    EXPECT_THAT(offsets, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_FALSE(isSpinning());
}

TEST_F(PDFViewer, AsksForNothingWhileAPageIsAwaitedAndAgainAfterABadOne) {
    ContinuousPDFViewController& viewer = showContinuous();
    present(std::make_unique<ViewController>()).dismiss();
    settle();
    EXPECT_THAT(offsets, ElementsAre(0));

    // After a bad answer the viewer asks for the same offset 0 again rather than for the next one.
    viewer.add({3, toBytes("not a PDF")});
    present(std::make_unique<ViewController>()).dismiss();
    settle();
    EXPECT_THAT(offsets, ElementsAre(0, 0));

    viewer.add({3, pages(1)});
    waitFor("Page 1");
    // The resize lays the page out anew but must not repeat the request for offset 1, which is
    // still open.
    resize(desktopSize);
    EXPECT_THAT(offsets, ElementsAre(0, 0, 1));
    EXPECT_TRUE(isSpinning());
}

TEST_F(PDFViewer, ScrollsItsLastRowClearOfTheActionBar) {
    auto bar = std::make_unique<ActionBarViewController>(false, false);
    const ActionBarViewController& actionBar = *bar;
    presentInNavigation(std::make_unique<PDFViewController>(),
                        std::make_unique<ProcessingNavigationController>(std::move(bar)))
        .add(pages(4));
    waitFor("Page 1");
    EXPECT_EQ(waitFor<ScrollView>().contentInset(), QMargins(8, 4, 8, actionBar.height()));
}

TEST_F(PDFViewer, HasACloseButtonOnlyWithAHandler) {
    showContinuous();
    EXPECT_FALSE(isShown("Close"));

    const ViewController* closed = nullptr;
    const auto& viewer = presentInNavigation(
        std::make_unique<ContinuousPDFViewController>([&](ContinuousPDFViewController& screen) { closed = &screen; }));
    tap("Close");
    EXPECT_EQ(closed, &viewer);
    EXPECT_FALSE(viewer.isBeingDismissed());
}

class PagePreview : public ScreenTest {
protected:
    static QRectF pageFrame() { return waitFor<PageImageView>().imageFrame(); }

    const QPoint center = host.rect().center();
    QPointer<PDFPagePreviewViewController> preview = &present(
        std::make_unique<PDFPagePreviewViewController>(PDFPage::pagesOf(croppedPage()).at(0), QRect(8, 52, 359, 718)));
};

TEST_F(PagePreview, SpringsBackFromASlowDragAndLeavesOnAFlick) {
    const QWidget& dimming = *findAll<View>(preview).at(0);
    drag(center, {30, 100}, 1s);
    // The dimming fades with the vertical distance alone, over a quarter of the height: 812 / 4 =
    // 203.
    EXPECT_NEAR(alpha(dimming), 1 - 100 / 203.0, 0.001);
    waitUntil([&] { return pageFrame() == host.rect() && alpha(dimming) == 1; });

    // A drag of 300 pixels in 200 ms is not enough to leave; 320 in the same time is, here
    // upwards.
    drag(center, {0, 300}, 200ms);
    EXPECT_FALSE(preview->isBeingDismissed());
    drag(center, {0, -320}, 200ms);
    waitUntil([&] { return !preview; });
}

TEST_F(PagePreview, ZoomsUpToFiveTimesAndIsThenMovedInsteadOfFlickedAway) {
    turnWheel(center, 1);
    EXPECT_EQ(pageFrame(), host.rect());
    pinch(center, 2);
    EXPECT_NEAR(pageFrame().width(), 2 * host.width(), 40);
    turnWheel(center, 20, Qt::ControlModifier);
    EXPECT_EQ(pageFrame().size(), phoneSize * 5);

    // Eight strokes offer 1200 by 2400 of movement, more than the page can use, so it stops with
    // its upper left corner in that of the window. There the red square measures 20 * 3.75 * 5 =
    // 375, so (370, 380) lies just below it.
    for (int flick = 0; flick < 8; ++flick) drag(center, {150, 300}, 20ms);
    EXPECT_FALSE(preview->isBeingDismissed());
    EXPECT_EQ(colorAt({1, 1}), Qt::red);
    EXPECT_EQ(colorAt({370, 380}), Qt::white);

    turnWheel(center, -20, Qt::ControlModifier);
    EXPECT_EQ(pageFrame(), host.rect());
    press(Qt::Key_Escape);
    waitUntil([&] { return !preview; });
}

}  // namespace
}  // namespace penvale::test
