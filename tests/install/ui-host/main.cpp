#include <iostream>

#include <QApplication>

#include <penvale/PenvaleSDK.h>
#include <penvale/ui/SigvoAppearance.h>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    [[maybe_unused]] const penvale::SigvoAppearance theme = penvale::Penvale::appearance();
    std::cout << "Penvale SDK " << penvale::Penvale::version() << '\n';
}
