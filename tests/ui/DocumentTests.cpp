/*
 * Shows documents in real web views on a stage and checks them from the outside: by pixels,
 * frames, clicks and scripts. The fixture's `show` puts the models on a screen, waits until the
 * cards have a height and collects the actions that the screen reports. Page loading, layout and
 * drawing happen in their own time, so most expectations about them are conditions to wait for
 * rather than single looks.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QScreen>
#include <QScrollBar>
#include <QTcpServer>
#include <QWebEngineView>

#include "platform/HostConfiguration.h"
#include "support/Environment.h"
#include "support/ScreenTest.h"
#include "ui/kit/ConfinedWebPage.h"
#include "ui/kit/ScrollView.h"
#include "ui/kit/WebView.h"
#include "ui/screens/ActionBarViewController.h"
#include "ui/screens/DocumentsViewController.h"
#include "ui/screens/ProcessingNavigationController.h"
#include "ui/views/DocumentPreviewView.h"

namespace penvale::test {
namespace {

using Action = DocumentsViewController::Action;
using Model = std::shared_ptr<DocumentViewModel>;

/// Stands for the last line of a snippet, at its right end.
const std::string lastLine = "<div style='height: 20px; width: 20px; margin-left: auto; background: #f00'></div>";

// Both views are off by default, which gives a document without a button.
Model model(std::string snippet, bool isPrintable = false, bool isRaw = false) {
    return std::make_shared<DocumentViewModel>(
        SigvoDocument{
            .snippet = std::move(snippet), .isPrintableViewAvailable = isPrintable, .isRawViewAvailable = isRaw},
        true);
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

class Documents : public ScreenTest {
protected:
    // The action handler refers to the fixture, and `actions` grows across repeated calls within
    // one test.
    DocumentsViewController& show(
        std::vector<Model> models, bool isSelectionEnabled = false,
        std::unique_ptr<NavigationController> navigation = std::make_unique<NavigationController>()) {
        auto& screen = presentInNavigation(
            std::make_unique<DocumentsViewController>(std::move(models), "Documents", isSelectionEnabled,
                                                      [this](const Action& action) { actions.push_back(action); }),
            std::move(navigation));
        // A card gets its height only once its page has been laid out, so a height of 0 means that
        // it is still loading.
        waitUntil([] { return std::ranges::all_of(findAll<WebView>(), &QWidget::height); });
        settle();
        return screen;
    }

    static ConfinedWebPage& page() { return dynamic_cast<ConfinedWebPage&>(*waitFor<QWebEngineView>().page()); }

    // The value comes through a callback. A script without a result still counts as answered and
    // gives an empty string.
    static std::string evaluate(const QString& script) {
        std::optional<QVariant> result;
        page().evaluate(script, [&](const QVariant& value) { result = value; });
        waitUntil([&] { return result.has_value(); });
        return result->toString().toStdString();
    }

    /// Scrolls to the end and waits until `lastLine` is in the lower right corner of the card, clear of its edges.
    void waitForLastLine() {
        waitUntil([&] {
            QScrollBar& bar = *waitFor<ScrollView>().verticalScrollBar();
            // Set again at each look, because the range grows when a card gets higher.
            bar.setValue(bar.maximum());
            const QPoint corner = frameOf(waitFor<WebView>()).bottomRight();
            // The first pixel lies inside the red box and the second just above the card's lower
            // edge. Red in both would mean that the box touches the edge or is cut off by it.
            return colorAt(corner - QPoint(10, 10)) == Qt::red && colorAt(corner - QPoint(10, 1)) != Qt::red;
        });
    }

    std::vector<Action> actions;
};

TEST_F(Documents, OfferAButtonByTheViewsThatADocumentHas) {
    const std::vector models{model("both", true, true), model("printable", true), model("raw", false, true),
                             model("none")};
    DocumentsViewController& screen = show(models);
    EXPECT_FALSE(isShown("Select the document"));

    std::vector<std::size_t> buttonCounts;
    for (const auto* card : findAll<DocumentPreviewView>()) {
        const auto buttons = findAll<QAbstractButton>(card);
        buttonCounts.push_back(buttons.size());
        for (const auto* button : buttons) click(*button);
        // A click on the snippet itself must not cause an action. The count below would show one.
        click(*findAll<WebView>(card).at(0));
    }
    tap("Close");

    EXPECT_THAT(buttonCounts, testing::ElementsAre(1, 1, 1, 0));
    // Three buttons and Close make four. With both views available the one button gives `More`,
    // with a single view `Details`.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(std::get<DocumentsViewController::More>(actions[0]).model, models[0]);
    EXPECT_EQ(std::get<DocumentsViewController::Details>(actions[1]).model, models[1]);
    EXPECT_EQ(std::get<DocumentsViewController::Details>(actions[2]).model, models[2]);
    EXPECT_EQ(&std::get<DocumentsViewController::Canceled>(actions[3]).vc, &screen);
    // Close only reports `Canceled`. Taking the screen away is left to whoever receives it.
    EXPECT_FALSE(screen.isBeingDismissed());
}

TEST_F(Documents, KeepTheCheckboxAndTheModelInStep) {
    const Model document = model("text");
    DocumentsViewController& screen = show({document}, true);
    const auto& checkbox = dynamic_cast<QAbstractButton&>(waitFor("Select the document"));
    // This one pixel, 7 above the center, tells the states apart: green when ticked and white when
    // not.
    const QPoint tick = frameOf(checkbox).center() - QPoint(0, 7);
    const QColor ticked(0x19, 0xbb, 0x4f);
    EXPECT_EQ(colorAt(tick), ticked);

    click(frameOf(checkbox).topLeft() + QPoint(8, 8));
    // Both the model and the checkbox must be off for this to pass.
    EXPECT_FALSE(document->isSelected.wrappedValue() || checkbox.isChecked());
    EXPECT_EQ(colorAt(tick), Qt::white);

    // Now the other direction: a change in the model has to reach the checkbox.
    document->isSelected.setWrappedValue(true);
    EXPECT_TRUE(checkbox.isChecked());
    EXPECT_EQ(colorAt(tick), ticked);

    const QPointer gone = &screen;
    screen.dismiss();
    waitUntil([&] { return !gone; });
    // The test still holds the model. An observer left behind by the screen would now act on a
    // destroyed checkbox.
    document->isSelected.setWrappedValue(false);
}

TEST_F(Documents, FitACardToItsSnippetAtEveryWidth) {
    // At phone width the three boxes stand one below the other, 3 × 100 and 8 more, which is 308.
    // At desktop width they share a row, 100 and 8 more, which is 108. Going back checks that a
    // card shrinks and grows alike.
    show({model(repeated("<div style='float: left; width: 300px; height: 100px'></div>", 3))});
    const WebView& view = waitFor<WebView>();
    EXPECT_EQ(view.height(), 308);
    resize(desktopSize);
    waitUntil([&] { return view.height() == 108; });
    resize(phoneSize);
    waitUntil([&] { return view.height() == 308; });
    EXPECT_EQ(evaluate("document.querySelector('meta[name=viewport]').content"), "width=device-width");
}

TEST_F(Documents, LetACardOutOfSightRestYetFitAndDrawItAgain) {
    const std::string boxes =
        repeated("<div style='float: left; width: 300px; height: 100px; background: #f00'></div>", 3);
    // The first card, 2000 high, pushes the second out of sight.
    show({model("<div style='height: 2000px'></div>"), model(boxes)});
    const WebView& view = *findAll<WebView>().at(1);
    const QWebEnginePage& itsPage = *view.findChild<QWebEngineView*>()->page();
    waitUntil([&] { return !itsPage.isVisible(); });

    resize(desktopSize);
    // The hidden page has to take its new height without becoming visible for it.
    waitUntil([&] { return view.height() == 108 && !itsPage.isVisible(); });

    QScrollBar& bar = *waitFor<ScrollView>().verticalScrollBar();
    bar.setValue(bar.maximum());
    // Red in the center shows that the page is drawn again and not just given its place.
    waitUntil([&] { return colorAt(frameOf(view).center()) == Qt::red; });
}

TEST_F(Documents, CutOffNoLineOfAnySnippet) {
    // Each beginning strains the measured height in its own way: margins at the edge of the body,
    // a body that clips, a height that depends on the viewport, content wider than the card, a
    // word without a break, and sheer size. The red box appended to each must still come into
    // view.
    const std::map<std::string, std::string> beginnings{
        {"margins", "<!doctype html><h1 style='margin: 60px'>Договор</h1>"},
        {"a clipping body",
         "<style>html, body { height: 100%; overflow: hidden }</style>" + repeated("<p>line</p>", 9)},
        {"as high as the viewport", "<div style='height: 100vh'></div>"},
        {"too wide", "<body style='width: 500px'><p>wide</p>"},
        {"a long word", repeated("0123456789abcdef", 20)},
        {"3 MB", "<!--" + std::string(3'000'000, '%') + "-->" + repeated("<p>line</p>", 2000)},
    };
    for (const auto& [name, beginning] : beginnings) {
        SCOPED_TRACE(name);
        DocumentsViewController& screen = show({model(beginning + lastLine)});
        // The wait throws when it gives up. Catching that here reports the snippet by name and
        // lets the others run.
        EXPECT_NO_THROW(waitForLastLine());
        // The old screen goes first, so that the next round does not find its web view.
        screen.dismiss();
        settle();
    }
}

TEST_F(Documents, KeepASnippetWithinTheCornersOfItsCard) {
    show({model("<body style='background: #f00'><div style='height: 100px'></div>")});
    const QRect frame = frameOf(waitFor<WebView>());
    // The center has to be red first, or the white corners below could come from a page that is
    // not drawn yet.
    waitUntil([&] { return colorAt(frame.center()) == Qt::red; });
    // The page is red up to its edges, so white two pixels in from a corner means that the
    // rounding of the card cuts it.
    EXPECT_EQ(colorAt(frame.topLeft() + QPoint(2, 2)), Qt::white);
    EXPECT_EQ(colorAt(frame.bottomRight() - QPoint(2, 2)), Qt::white);
}

TEST_F(Documents, LeaveTheHostsWindowAloneAndFadeWithTheirOwn) {
    host.setPalette(QPalette(Qt::black));
    // Adding a web view can make Qt replace the native window around it, which would give the host
    // a new id.
    const WId hostWindow = host.winId();
    show({model("<body style='background: #f00'><div style='height: 100px'></div>")});
    const QPoint center = frameOf(waitFor<WebView>()).center();
    // Reads the pixel from the screen, as composed on the display, and not from a widget's own
    // drawing.
    const auto redOnDisplay = [&] {
        return host.screen()->grabWindow(host.winId()).toImage().pixelColor(center).red();
    };
    waitUntil([&] { return colorAt(center) == Qt::red; });
    EXPECT_EQ(host.winId(), hostWindow);

    setAlpha(overlay, 0.5);
    // Red at half alpha over the black host is 255 × 0.5, about 128, and 2 either way allow for
    // rounding. Green above 0 would mean that something lighter shines through.
    waitUntil([&] { return std::abs(redOnDisplay() - 128) <= 2 && colorAt(center).green() == 0; });
}

TEST_F(Documents, ScrollTheLastCardClearOfTheActionBar) {
    auto bar = std::make_unique<ActionBarViewController>(false, false);
    // Taken before the bar is moved into the navigation controller, which owns it from then on.
    const ActionBarViewController& actionBar = *bar;
    // The vector repeats one pointer, so the three cards share a model.
    show(std::vector(3, model("<div style='height: 400px'></div>")), false,
         std::make_unique<ProcessingNavigationController>(std::move(bar)));
    waitUntil([&] {
        turnWheel(host.rect().center(), -3);
        // QRect's bottom is the last row inside, so one more is the first row below. The card must
        // end exactly where the bar begins, neither under it nor with a gap.
        return frameOf(waitFor<DocumentPreviewView>()).bottom() + 1 == frameOf(actionBar).top();
    });
}

TEST_F(Documents, ShowASnippetAgainWhenTheEngineHasCrashed) {
    show({model("<p>text</p>" + lastLine)});
    const qint64 process = page().renderProcessPid();
    // Stops the test before the kill below, since an id of 0 would signal the test's own process
    // group.
    ASSERT_GT(process, 0);
    kill(static_cast<pid_t>(process), SIGKILL);
    // Between the crash and the new start there may be no process, so a different id is not
    // enough: it must also be above 0.
    waitUntil([&] { return page().renderProcessPid() != process && page().renderProcessPid() > 0; });
    waitForLastLine();
}

// The snippet tries many ways out at once: refreshes, preloads, styles, fonts, scripts, event
// handlers, media, frames and a link. A local server stands at the address they use and would
// notice a connection.
TEST_F(Documents, LetASnippetNeitherRunNorNavigateNorReachTheNetwork) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QString snippet = R"(
        <meta http-equiv=refresh content="0; url=about:blank">
        <link rel=preconnect href=URL><link rel=prefetch href=URL><link rel=stylesheet href=URL><link rel=icon href=URL>
        <style>@import 'URL'; @font-face { font-family: f; src: url(URL) } p { font-family: f; background: url(URL) }</style>
        <body onload="document.title = 'ran'"><p>text</p>
        <script>document.title = 'ran'</script><script src=URL></script>
        <img src=URL onerror="document.title = 'ran'"><video src=URL autoplay height=9></video><object data=URL></object>
        <iframe src=URL height=9></iframe>
        <iframe height=9 srcdoc="<link rel=preconnect href=URL><meta http-equiv=refresh content='0; url=URL'>
                                 <script>top.document.title = 'ran'</script>"></iframe>
        <a href=URL style="position: absolute; inset: 0"></a>)";
    // The replacement minds case, so the lower-case `url` of CSS and of the refreshes stays as it
    // is.
    snippet.replace("URL", QString("http://127.0.0.1:%1/").arg(server.serverPort()));
    show({model(snippet.toStdString() + lastLine)});
    // The link covers the whole card, so this click lands on it. The next line tries the same link
    // by script.
    click(waitFor<WebView>());
    evaluate("document.querySelector('a').click()");
    // The red box shows that the snippet is still there after both clicks.
    waitForLastLine();

    // A script of the snippet would have set the title to "ran", and after a navigation the
    // paragraph would be gone. Just "text" rules out both.
    EXPECT_EQ(evaluate("document.title + document.querySelector('p').textContent"), "text");
    // The test accepts no connection, so one opened without a request, as by preconnect, would be
    // pending too.
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(Documents, LetASnippetReadOnlyTheBundleFolderAndLeaveNothingOnDisk) {
    Configuration configuration = hostConfiguration();
    // The space and the # must be escaped in a file URL. The name is also the beginning of "app
    // #10", so comparing paths as plain text would take that folder for a part of this one.
    configuration.bundleFolder = home() / "app #1";
    setHostConfiguration(configuration);
    for (const char* path : {"app #1/art/logo.svg", "app #10/logo.svg", "logo.svg"}) {
        writeFile(home() / path, "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='300'/>");
    }
    // The link lies in the bundle folder but leads out of it, so its own path does not tell where
    // the content comes from.
    std::filesystem::create_symlink(home() / "logo.svg", configuration.bundleFolder / "link.svg");

    const std::string secret = "a secret of the document";
    const QPointer screen =
        &show({model("<img src=art/logo.svg><img src=../logo.svg><img src=link.svg>"
                     "<img src='../app %2310/logo.svg'><img src='file://" +
                     (home() / "logo.svg").string() + "'>" + secret)});
    // The image is 300 high, so a greater height shows that the first one has loaded.
    waitUntil([] { return waitFor<WebView>().height() > 300; });
    // An image counts as complete when it has failed too, so this waits for all five to be
    // decided.
    waitUntil([] { return evaluate("[...document.images].every(image => image.complete)") == "true"; });
    // A loaded image has the width 7, a refused one 0. Only the file inside the folder loads; the
    // parent folder, the link, the neighbor with the similar name and the absolute address do not.
    EXPECT_EQ(evaluate("[...document.images].map(image => image.naturalWidth).join()"), "7,0,0,0,0");

    screen->dismiss();
    // The files are searched only after the screen has been destroyed, so that what remains on
    // disk is what it left behind.
    waitUntil([&] { return !screen; });
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home())) {
        if (!entry.is_regular_file()) continue;
        std::stringstream content;
        content << std::ifstream(entry.path()).rdbuf();
        EXPECT_EQ(content.str().find(secret), std::string::npos) << entry.path();
        EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr("QtWebEngine")));
    }
}

}  // namespace
}  // namespace penvale::test
