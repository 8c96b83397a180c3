#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QIcon>

namespace penvale {

/// The theme of the SDK's screens, reached through `Penvale::appearance()` on the main thread:
///
///     Penvale::appearance().buttons.primary.backgroundColor = QColor("#0050D8");
///
/// A screen reads the theme when it is built, so a change leaves those on display as they are. Lengths are logical
/// pixels. A field without a value is not set: nothing is drawn for a background, a border or an image, and text falls
/// back on black and on the system font.
class SigvoAppearance {
public:
    struct ViewAppearance {
        std::optional<QColor> backgroundColor;
        std::optional<QColor> borderColor;
        qreal borderWidth = 0;
        qreal cornerRadius = 0;
    };

    struct LabelAppearance {
        std::optional<QColor> color;
        std::optional<QFont> font;
    };

    struct ButtonAppearance {
        std::optional<QFont> titleFont;
        std::optional<QColor> titleColor;
        std::optional<QColor> titleColorPressed;
        std::optional<QColor> titleColorDisabled;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> backgroundColorPressed;
        std::optional<QColor> backgroundColorDisabled;
        qreal cornerRadius = 0;
        /// Colours the image of a button that has one.
        std::optional<QColor> tintColor;
    };

    struct NavigationControllerAppearance {
        /// The line under the bar. Not set gives a hairline, a null icon gives no line.
        std::optional<QIcon> shadowImage;
        std::optional<QIcon> backgroundImage;
        std::optional<QColor> barTintColor;
        /// Colours the bar's buttons.
        std::optional<QColor> tintColor;
    };

    /// An icon that is a mask (`QIcon::setIsMask`) is drawn in the tint colour of its button.
    struct Images {
        std::optional<QIcon> passedInputImage;
        std::optional<QIcon> faceIDSuggestionImage;
        std::optional<QIcon> touchIDSuggestionImage;
        std::optional<QIcon> backButton;
        std::optional<QIcon> operationInfoIcon;
        std::optional<QIcon> documentCellMore;
        std::optional<QIcon> panIndicator;
        std::optional<QIcon> num0Button;
        std::optional<QIcon> num1Button;
        std::optional<QIcon> num2Button;
        std::optional<QIcon> num3Button;
        std::optional<QIcon> num4Button;
        std::optional<QIcon> num5Button;
        std::optional<QIcon> num6Button;
        std::optional<QIcon> num7Button;
        std::optional<QIcon> num8Button;
        std::optional<QIcon> num9Button;
        std::optional<QIcon> deleteButton;
        std::optional<QIcon> faceIdButton;
        std::optional<QIcon> touchIdButton;
        std::optional<QIcon> checkedCheckboxImage;
        std::optional<QIcon> uncheckedCheckboxImage;
    };

    struct Views {
        /// The background of most screens.
        ViewAppearance main;
        /// What covers the host's window while the SDK works.
        ViewAppearance overlay;
        /// Lies behind a sheet, a card or a page preview.
        ViewAppearance dimmingView;
        /// The card of the biometry offer.
        ViewAppearance modal;
        ViewAppearance documentPreview;
        ViewAppearance pdfDocument;
        /// A page is always white: only the border and the corners count.
        ViewAppearance pdfPage;
        ViewAppearance scannerOverlay;
        ViewAppearance slideUpView;
        ViewAppearance pinDotInactive;
        ViewAppearance pinDotActive;
        ViewAppearance selectedDocumentsBadge;
    };

    struct Buttons {
        ButtonAppearance primary;
        ButtonAppearance secondary;
        /// Stands on the dimming view.
        ButtonAppearance overlay;
        ButtonAppearance documentCellMore;
        ButtonAppearance documentCellDetails;
        ButtonAppearance operationInfo;
        ButtonAppearance forgotPIN;
    };

    struct Labels {
        LabelAppearance h1;
        LabelAppearance h2;
        LabelAppearance subtitle;
        LabelAppearance value;
        LabelAppearance scannerMessage;
        LabelAppearance selectedDocuments;
    };

    struct NavigationControllers {
        NavigationControllerAppearance main;
        /// The bar of the QR scanner.
        NavigationControllerAppearance camera;
    };

    Images images;
    Views views;
    Buttons buttons;
    Labels labels;
    NavigationControllers navigationControllers;

private:
    friend class Penvale;

    /// The default theme.
    SigvoAppearance();
};

}  // namespace penvale
