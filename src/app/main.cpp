#include "app/ui/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return lomira::runProgram();
}
