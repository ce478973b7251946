#pragma once

// Runs what the command line asks (read by parseCommandLine()): a report,
// cut list or picture export without a window, or the main window.
int runLamellator(int argc, char** argv);
