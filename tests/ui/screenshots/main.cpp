/*
 * Takes the registered scenes in order of name and saves each as a PNG at phone and desktop size,
 * in one language per run. The first error ends the run with a failure code, and pictures already
 * saved stay.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/Environment.h"
#include "ui/kit/Strings.h"
#include "ui/screenshots/Scene.h"

using namespace penvale;
using namespace penvale::test;

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: screenshots FOLDER LOCALE [PREFIX]");
    const std::filesystem::path folder = argv[1];
    const std::string locale = argv[2];
    const std::string prefix = argc > 3 ? argv[3] : "";

    const IsolatedEnvironment environment;
    const Desktop desktop;
    // Must come before any scene is arranged, because sample() picks its text by the current
    // locale.
    setenv("LC_ALL", (locale + ".UTF-8").c_str(), 1);
    std::filesystem::create_directories(folder);

    for (const auto& [name, arrange] : Scene::all()) {
        // An empty prefix matches every name.
        if (!name.starts_with(prefix)) continue;
        for (const QSize size : {phoneSize, desktopSize}) {
            Stage stage(size);
            arrange(stage);
            settle();
            // Only two letters of the locale are kept: "ru_RU" gives "-ru.png".
            const std::string file = folder / (name + "-" + std::to_string(size.width()) + "x" +
                                               std::to_string(size.height()) + "-" + locale.substr(0, 2) + ".png");
            if (!stage.host.grab().save(toQString(file))) throw std::runtime_error("Cannot write " + file);
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
