/*
 * Registers the pictures of operation details and of what is presented over them. Apart from the
 * bare overlay, each scene starts with showInformation, and the sheet and alerts are then
 * presented on the same stage, so the details form their background. No waiting is done here; main
 * settles the stage before it takes the picture.
 */
#include "core/Localization.h"
#include "ui/kit/AlertController.h"
#include "ui/screens/InfoViewController.h"
#include "ui/screens/OperationInfoViewController.h"
#include "ui/screens/OverlayViewController.h"
#include "ui/screenshots/Scene.h"

namespace penvale::test {
namespace {

// Labels and most values follow the language of the pictures, while the account number is the same
// in both. The rows are built anew on each call, so the details screen and the operation sheet
// show equal content without sharing it.
KeyValueRows payment() {
    return {
        {sample("Recipient", "Получатель"), sample("Northwind Timber & Sons Ltd", "ООО «Северный лес»")},
        {sample("Account", "Счёт"), "40702810938000012345"},
        {sample("Amount", "Сумма"), sample("RUB 184,500.00", "184 500,00 ₽")},
        {sample("Purpose", "Назначение платежа"),
         sample("Payment of invoice 2041 of 12 March for sawn timber, including VAT at 20%",
                "Оплата по счёту № 2041 от 12 марта за пиломатериалы, в том числе НДС 20%")},
    };
}

void showInformation(Stage& stage) {
    presentThemed(stage, std::make_unique<InfoViewController>(localized("operation_info_title"), payment()),
                  makeProcessingNavigation());
}

const Scene overlay("overlay", [](Stage& stage) { stage.present(std::make_unique<OverlayViewController>()); });

const Scene information("information", showInformation);

const Scene sheet("operation-sheet", [](Stage& stage) {
    showInformation(stage);
    stage.present(std::make_unique<OperationInfoViewController>(payment(), nullptr));
});

// The title is empty and only the message is given. The first action keeps the default style; the
// second is marked as cancel.
const Scene alert("alert", [](Stage& stage) {
    showInformation(stage);
    stage.present(std::make_unique<AlertController>(
        "", localized("decline_warning_message"), AlertController::Style::alert,
        std::vector<AlertAction>{{localized("decline_warning_action")},
                                 {localized("action_cancel"), AlertAction::Style::cancel}}));
});

// Title and message are both empty, which leaves the three actions as the sheet's only content.
const Scene actionSheet("action-sheet", [](Stage& stage) {
    showInformation(stage);
    stage.present(std::make_unique<AlertController>(
        "", "", AlertController::Style::actionSheet,
        std::vector<AlertAction>{{localized("action_more_print")},
                                 {localized("action_more_raw")},
                                 {localized("action_cancel"), AlertAction::Style::cancel}}));
});

}  // namespace
}  // namespace penvale::test
