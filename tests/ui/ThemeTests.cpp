/*
 * Checks the theme from the parsing of a colour up to the pixels on screen. The first tests work
 * on values and resources alone: hexadecimal colours, brightness, and whether named colours and
 * images exist and can be drawn. The later ones put styled views on a screen and read colours back
 * from it, since that shows what was really painted. The last one follows the position of a shaken
 * view.
 */
#include <QDir>

#include "support/ScreenTest.h"
#include "ui/theme/Assets.h"
#include "ui/theme/Color.h"
#include "ui/theme/Styling.h"
#include "ui/views/DynamicStylizableButton.h"
#include "ui/views/Extensions.h"
#include "ui/views/Factories.h"

namespace penvale::test {
namespace {

TEST(Color, IsReadFromSixHexadecimalDigits) {
    // All of these give 00, 04 and 1B, that is 0, 4 and 27. Spaces, number signs wherever they
    // stand and a 0x prefix are dropped before the digits are counted.
    for (const char* text : {"#00041B", "00041b", " #00041B\n", "##0004#1B", "0x041B", "#0X041b"}) {
        EXPECT_EQ(colorFromHex(text), QColor(0, 4, 27)) << text;
    }
    // The last one has six characters, but a sign is no digit; a parser for signed numbers would
    // let it through.
    for (const char* text : {"", "#FFF", "#FFFFFFFF", "purple", "-00041"}) EXPECT_FALSE(colorFromHex(text)) << text;
}

TEST(Color, IsLightByItsLuminanceAlone) {
    // The border lies between the grays 127 and 128. Transparency plays no part: the last name is
    // white with an alpha of zero and still light.
    for (const char* name : {"white", "#00FF00", "#808080", "#00FFFFFF"}) EXPECT_TRUE(isLight(QColor(name))) << name;
    // The last name is no valid colour, and such a colour counts as dark.
    for (const char* name : {"black", "#FF0000", "#7F7F7F", "no colour"}) EXPECT_FALSE(isLight(QColor(name))) << name;
    EXPECT_FALSE(isLight(QColor::fromRgbF(0.5, 0.5, 0.5)));
}

TEST(Theme, FindsEveryAssetThatItNames) {
    const SigvoAppearance& theme = Penvale::appearance();
    const auto isSet = [](const auto&... fields) { return (fields.has_value() && ...); };

    // A structured binding must name each field, so a new image in the theme stops this from
    // compiling until it is added here. The letters a to v stand for 22 images, the number of
    // files expected further down.
    const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v] = theme.images;
    EXPECT_TRUE(isSet(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v));

    const SigvoAppearance::Buttons& buttons = theme.buttons;
    for (const auto& button : {buttons.primary, buttons.secondary, buttons.overlay, buttons.documentCellDetails}) {
        EXPECT_TRUE(isSet(button.titleColor, button.titleColorPressed, button.titleColorDisabled,
                          button.backgroundColor, button.backgroundColorPressed, button.backgroundColorDisabled));
    }
    EXPECT_TRUE(isSet(buttons.documentCellMore.tintColor, buttons.operationInfo.tintColor, theme.labels.h1.color,
                      theme.labels.subtitle.color, theme.views.main.backgroundColor, theme.views.modal.backgroundColor,
                      theme.views.pdfDocument.backgroundColor, theme.views.pdfPage.borderColor,
                      theme.views.pinDotInactive.backgroundColor));
    // HexArgb puts alpha first: b3 is 179 of 255, about 70 percent opaque, over the colour 00041b.
    EXPECT_EQ(theme.views.dimmingView.backgroundColor.value().name(QColor::HexArgb), "#b300041b");
    // An unknown name gives an empty result, not an exception or a substitute.
    EXPECT_FALSE(namedColor("missing") || namedImage("missing"));
}

TEST(Theme, DrawsEveryImageAtAnyScale) {
    const QFileInfoList files = QDir(":/penvale/images").entryInfoList();
    ASSERT_EQ(files.size(), 22);
    for (const QFileInfo& file : files) {
        const std::string name = file.baseName().toStdString();
        const QIcon image = namedImage(name).value();
        // QIcon may return a pixmap smaller than requested but not a larger one, so three times
        // the natural size reveals an image that does not scale.
        const QSize size = naturalSize(image) * 3;
        // Comparing two QImages includes their format. A blank in another format would differ from
        // any drawing, even an empty one. It is filled because a new QImage starts with undefined
        // pixels.
        QImage blank(size, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        const QImage drawn = image.pixmap(size).toImage();
        EXPECT_EQ(drawn.size(), size) << name;
        EXPECT_NE(drawn, blank) << name;
    }
}

using ThemedViews = ScreenTest;

TEST_F(ThemedViews, AButtonShowsItsStateInTheColoursThatItWasBuiltWith) {
    SigvoAppearance::ButtonAppearance& appearance = Penvale::appearance().buttons.documentCellDetails;
    appearance.backgroundColor = Qt::red;
    appearance.backgroundColorPressed = Qt::green;
    appearance.backgroundColorDisabled = Qt::blue;
    auto screen = std::make_unique<ViewController>();
    screen->setBackgroundColor(Qt::white);
    DynamicStylizableButton* button = DynamicStylizableButton::makeDetails();
    button->setParent(screen.get());
    button->setGeometry(0, 0, 300, 50);
    present(std::move(screen));
    // This comes after the button was built, so red must remain: the button keeps the colours it
    // was made with.
    appearance.backgroundColor = Qt::yellow;

    constexpr QPoint inside(25, 25);
    EXPECT_EQ(colorAt(inside), Qt::red);
    // The background shows through here because the button's corner is rounded.
    EXPECT_EQ(colorAt({2, 2}), Qt::white);
    button->setDown(true);
    EXPECT_EQ(colorAt(inside), Qt::green);
    // The button is still held down, so this shows that disabled wins over pressed. Enabled again,
    // it returns to red: the pressed state does not come back.
    button->setEnabled(false);
    EXPECT_EQ(colorAt(inside), Qt::blue);
    button->setEnabled(true);
    EXPECT_EQ(colorAt(inside), Qt::red);
}

TEST_F(ThemedViews, ANavigationBarTintsItsButtonsButNotItsTitle) {
    auto screen = std::make_unique<ViewController>();
    screen->setTitle("Documents");
    screen->setLeftBarButtonItem(BarButtonItem{"Close", [] {}});
    auto navigation = std::make_unique<NavigationController>();
    // A copy, so the red tint reaches this navigation controller and leaves the shared theme
    // alone.
    SigvoAppearance::NavigationControllerAppearance appearance = Penvale::appearance().navigationControllers.main;
    appearance.tintColor = Qt::red;
    apply(appearance, *navigation, ModalPresentationStyle::fullScreen);
    presentInNavigation(std::move(screen), std::move(navigation));

    // On a white bar the ink is where green is least.
    const auto inkOf = [](std::string_view text) {
        const QImage image = keyWindow()->grab(frameOf(*findWidget(text))).toImage();
        QColor ink = Qt::white;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.green() < ink.green()) ink = pixel;
            }
        }
        return ink;
    };
    EXPECT_EQ(inkOf("Close"), QColor(Qt::red));
    EXPECT_EQ(inkOf("Documents"), QColor(Qt::black));
}

TEST_F(ThemedViews, AShakeThatReplacesAnotherStillEndsWhereTheViewWas) {
    QWidget view(&overlay);
    view.move(100, 0);
    shake(view);
    EXPECT_EQ(view.x(), 92);
    // The first shake has moved the view to 92. The second must start from the resting place at
    // 100 and reach 92 again; starting from where the view is would give 84 and leave it out of
    // place.
    shake(view);
    EXPECT_EQ(view.x(), 92);

    bool isOver = false;
    after(Seconds(1), view, [&] { isOver = true; });
    waitUntil([&] { return isOver && view.x() == 100; });
}

}  // namespace
}  // namespace penvale::test
