#include "shell/PenvoryApp.h"

int main(int argc, char** argv)
{
    PenvoryApp app(argc, argv);
    return app.run();
}
