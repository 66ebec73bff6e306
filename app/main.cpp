// The desktop atlas: the application object, then the start-up of app/app.h.
#include "app/app.h"
#include "app/application.h"

int main(int argc, char **argv) {
    varn2a::Application app(argc, argv);
    varn2a::Application::setApplicationName(QStringLiteral("Varnholt"));
    return varn2a::runApp();
}
