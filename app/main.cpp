// Starts the application, creates the main window and runs the event loop.

#include <QApplication>

#include "t_form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm1 window;
    Form1 = &window;
    window.show();
    const int status = QApplication::exec();
    Form1 = nullptr;
    return status;
}
