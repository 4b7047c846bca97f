// Starts the application, creates the main window and runs the event loop.
// The program takes no arguments: only its name goes to Qt.

#include "ui/application.h"
#include "ui/t_form1.h"

using kelmora::qt::Application;
using kelmora::qt::Form1;
using kelmora::qt::TForm1;

int main(int argc, char* argv[])
{
    Application app(argc > 0 ? argv[0] : nullptr);
    TForm1 window;
    Form1 = &window;
    window.show();
    const int status = Application::exec();
    Form1 = nullptr;
    return status;
}
