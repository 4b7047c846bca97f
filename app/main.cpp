// Starts the application, creates the main window and runs the event loop.
// The program takes no arguments: only its name goes to Qt. Without a
// graphical session it says so and ends with status 1.

#include <cstdio>

#include "ui/application.h"
#include "ui/t_form1.h"

using kelmora::qt::Application;
using kelmora::qt::NoGraphicalSession;
using kelmora::qt::NoGraphicalSessionMessage;
using kelmora::qt::TForm1;

int main(int argc, char* argv[])
{
    if (NoGraphicalSession()) {
        std::fputs(NoGraphicalSessionMessage, stderr);
        return 1;
    }
    Application app(argc > 0 ? argv[0] : nullptr);
    // The program's one main window, as the form names it.
    TForm1 Form1;
    Form1.show();
    return Application::exec();
}
