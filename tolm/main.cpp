/*
 * Passes the command line to tolm::Run, whose status becomes the exit code.
 */
#include "tolm/run.h"

int main(int argc, char** argv) { return tolm::Run(argc, argv); }
