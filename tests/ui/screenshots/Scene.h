#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/ScreenTest.h"
#include "ui/theme/Styling.h"

namespace penvale::test {

/// Registers a picture to take: `const Scene alert("alert", [](Stage& stage) { stage.present(...); });`
class Scene {
public:
    /// Puts screens on the stage, and waits for whatever they load.
    using Arrange = std::function<void(Stage&)>;

    Scene(const std::string& name, Arrange arrange) { all().emplace(name, std::move(arrange)); }

    static std::map<std::string, Arrange>& all() {
        static std::map<std::string, Arrange> scenes;
        return scenes;
    }
};

/// Sample content in the language of the pictures.
std::string sample(const std::string& english, const std::string& russian);

/// Presents `screen` under a navigation bar in the theme's style.
template <class Screen>
Screen& presentThemed(Stage& stage, std::unique_ptr<Screen> screen,
                      std::unique_ptr<NavigationController> navigation = std::make_unique<NavigationController>()) {
    apply(Penvale::appearance().navigationControllers.main, *navigation);
    return stage.presentInNavigation(std::move(screen), std::move(navigation));
}

/// The navigation controller of a flow, with the action bar's "Confirm" and "Decline" and, unless it is empty, `badge`.
std::unique_ptr<NavigationController> makeProcessingNavigation(const std::string& badge = {});

}  // namespace penvale::test
