// Starts the application, creates the main window and runs the event loop.
// The program takes no arguments: only its name goes to Qt. Without a
// graphical session it says so and ends with status 1.

#include <cstdio>

#include "ui/application.h"
#include "ui/t_form1.h"

int main(int argc, char* argv[])
{
    if (NoGraphicalSession()) {
        std::fputs(NoGraphicalSessionMessage, stderr);
        return 1;
    }
    Application app(argc > 0 ? argv[0] : nullptr);
    TForm1 window;
    Form1 = &window;
    window.show();
    const int status = Application::exec();
    Form1 = nullptr;
    return status;
}
