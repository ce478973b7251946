/*
 * Hands the process's arguments to runLamellator() and exits with its result.
 */
#include "app/commandline.h"

int main(int argc, char** argv)
{
    return runLamellator(argc, argv);
}
