#include "app/commandline.h"

#include <QCoreApplication>

int runlamellator(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
