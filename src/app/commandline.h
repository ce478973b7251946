#pragma once

// Parses the command line and runs the program: a report or picture export
// without a window, or the main window.
int runlamellator(int argc, char** argv);
