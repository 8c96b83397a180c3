/*
 * Supplies what several scenes share: sample text in the language of the pictures and a navigation
 * controller with a filled action bar.
 */
#include "ui/screenshots/Scene.h"

#include "core/Localization.h"
#include "ui/screens/ActionBarViewController.h"
#include "ui/screens/ProcessingNavigationController.h"

namespace penvale::test {

std::string sample(const std::string& english, const std::string& russian) {
    // Only the start is compared, so "ru" and "ru_RU" both give Russian; every other locale gives
    // English.
    return currentLocaleIdentifier().starts_with("ru") ? russian : english;
}

std::unique_ptr<NavigationController> makeProcessingNavigation(const std::string& badge) {
    auto bar = std::make_unique<ActionBarViewController>(false, !badge.empty());
    bar->setPrimaryActionTitle(localized("action_confirm"));
    bar->setSecondaryActionTitle(localized("action_decline"));
    bar->updateSelectionBadgeText(badge);
    return std::make_unique<ProcessingNavigationController>(std::move(bar));
}

}  // namespace penvale::test
