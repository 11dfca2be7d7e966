#include "app/start.h"
#include "desktop/desktop.h"

int main(int argc, char** argv) {
    using namespace babbelwin;
    return playOnDesktop(argc, argv,
                         [](const Settings& /*settings*/) -> Application& { return startGame(); });
}
