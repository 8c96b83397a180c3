/*
 * Builds the default look of the screens: pictures, colours, fonts and corner radii. The
 * constructor fills each group of the theme from a function of its own, which looks up colours and
 * pictures by name; a name that the resources lack leaves its field empty instead of failing.
 * `Penvale::appearance()` hands out one shared theme by reference, so a change made through it is
 * seen by whatever reads the theme afterwards.
 */
#include <string>

#include <penvale/Penvale.h>
#include <penvale/ui/SigvoAppearance.h>

#include "core/Immortal.h"
#include "ui/kit/Font.h"
#include "ui/theme/Assets.h"

namespace penvale {
namespace {

// A mask tells Qt that the picture may be recoloured where it is shown, which a tint needs. A
// picture that was not found stays absent.
std::optional<QIcon> namedMask(std::string_view name) {
    auto image = namedImage(name);
    if (image) image->setIsMask(true);
    return image;
}

// The pictures for more and for operation info are masks because their colours come from the tints
// in `makeDefaultButtons`. Designated initialisers must follow the order in which the fields are
// declared, so a new picture goes in the same place here as in the struct.
SigvoAppearance::Images makeDefaultImages() {
    return {
        .passedInputImage = namedImage("passed"),
        .faceIDSuggestionImage = namedImage("popup_face_id"),
        .touchIDSuggestionImage = namedImage("popup_touch_id"),
        .backButton = namedMask("button_back"),
        .operationInfoIcon = namedMask("icon_operation_info"),
        .documentCellMore = namedMask("button_more"),
        .panIndicator = namedImage("pan_indicator"),
        .num0Button = namedImage("num_0"),
        .num1Button = namedImage("num_1"),
        .num2Button = namedImage("num_2"),
        .num3Button = namedImage("num_3"),
        .num4Button = namedImage("num_4"),
        .num5Button = namedImage("num_5"),
        .num6Button = namedImage("num_6"),
        .num7Button = namedImage("num_7"),
        .num8Button = namedImage("num_8"),
        .num9Button = namedImage("num_9"),
        .deleteButton = namedImage("num_del"),
        .faceIdButton = namedImage("num_face_id"),
        .touchIdButton = namedImage("num_touch_id"),
        .checkedCheckboxImage = namedImage("checkbox_checked"),
        .uncheckedCheckboxImage = namedImage("checkbox_unchecked"),
    };
}

SigvoAppearance::Views makeDefaultViews() {
    // Shared by the main view, the overlay, the scanner overlay and the slide-up view, which
    // therefore start out alike.
    const auto background = namedColor("main_background");
    const auto documentBackground = namedColor("document_cell_background");
    return {
        .main = {.backgroundColor = background},
        .overlay = {.backgroundColor = background},
        .dimmingView = {.backgroundColor = namedColor("dimming_background")},
        .modal = {.backgroundColor = namedColor("modal_background"), .cornerRadius = 26},
        .documentPreview = {.backgroundColor = documentBackground, .cornerRadius = 16},
        .pdfDocument = {.backgroundColor = documentBackground},
        .pdfPage = {.borderColor = namedColor("pdf_page_border"), .borderWidth = 0.5, .cornerRadius = 2},
        .scannerOverlay = {.backgroundColor = background},
        .slideUpView = {.backgroundColor = background, .cornerRadius = 12},
        .pinDotInactive = {.backgroundColor = namedColor("text_placeholder")},
        .pinDotActive = {.backgroundColor = namedColor("text_primary")},
        .selectedDocumentsBadge = {.backgroundColor = documentBackground, .cornerRadius = 14},
    };
}

/// A button with the six colours that the catalogue has for `group`.
SigvoAppearance::ButtonAppearance textButton(const std::string& group, int fontSize, qreal cornerRadius) {
    // The names are put together from the group: "primary" leads to "button_title_primary",
    // "button_title_primary_pressed" and "button_title_primary_disabled", and to the same three
    // with "button_background". A new group needs all six in the catalogue, or the colours it
    // lacks stay empty.
    const std::string title = "button_title_" + group;
    const std::string background = "button_background_" + group;
    return {
        .titleFont = systemFont(fontSize, QFont::Medium),
        .titleColor = namedColor(title),
        .titleColorPressed = namedColor(title + "_pressed"),
        .titleColorDisabled = namedColor(title + "_disabled"),
        .backgroundColor = namedColor(background),
        .backgroundColorPressed = namedColor(background + "_pressed"),
        .backgroundColorDisabled = namedColor(background + "_disabled"),
        .cornerRadius = cornerRadius,
    };
}

// The radius is an upper limit, because the button cuts it to half of its shorter side when it
// paints: 25 gives fully round ends up to a height of 50. The button for a forgotten PIN uses the
// colours of the secondary group, with square corners.
SigvoAppearance::Buttons makeDefaultButtons() {
    return {
        .primary = textButton("primary", 16, 25),
        .secondary = textButton("secondary", 16, 25),
        .overlay = textButton("overlay", 16, 25),
        .documentCellMore = {.tintColor = namedColor("document_cell_more")},
        .documentCellDetails = textButton("details", 14, 20),
        .operationInfo = {.tintColor = namedColor("operation_info_tint")},
        .forgotPIN = textButton("secondary", 16, 0),
    };
}

// These records are filled by position, the colour first and then the font.
SigvoAppearance::Labels makeDefaultLabels() {
    const auto primary = namedColor("text_primary");
    const auto secondary = namedColor("text_secondary");
    return {
        .h1 = {primary, systemFont(24, QFont::Bold)},
        .h2 = {primary, systemFont(18, QFont::Bold)},
        .subtitle = {secondary, systemFont(12, QFont::Normal)},
        .value = {primary, systemFont(16, QFont::Medium)},
        .scannerMessage = {primary, systemFont(18, QFont::Medium)},
        .selectedDocuments = {secondary, systemFont(12, QFont::Bold)},
    };
}

SigvoAppearance::NavigationControllers makeDefaultNavigationControllers() {
    const SigvoAppearance::NavigationControllerAppearance plainBar = {
        .shadowImage = QIcon(),
        .backgroundImage = QIcon(),
        .barTintColor = namedColor("main_background"),
        .tintColor = namedColor("text_primary"),
    };
    // Each controller gets a copy, so changing the bar of one later leaves the other as it is.
    return {.main = plainBar, .camera = plainBar};
}

}  // namespace

// None of these functions reads another group, so their order does not matter. They must not call
// `Penvale::appearance()` either: its static object is still being made when this constructor
// first runs for it, and entering that initialisation again is undefined behaviour.
SigvoAppearance::SigvoAppearance()
    : images(makeDefaultImages()),
      views(makeDefaultViews()),
      buttons(makeDefaultButtons()),
      labels(makeDefaultLabels()),
      navigationControllers(makeDefaultNavigationControllers()) {}

SigvoAppearance& Penvale::appearance() {
    // Made at the first call; if several threads come at once, one makes it and the others wait.
    // That covers only the making, not later changes to the theme.
    static Immortal<SigvoAppearance> theme{SigvoAppearance()};
    return *theme;
}

}  // namespace penvale
