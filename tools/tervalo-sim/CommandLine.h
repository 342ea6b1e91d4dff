// tervalo-sim's command line, read with getopt_long: options may stand
// anywhere among the steps, and "--" ends them. Used by main.cpp alone.
#pragma once

#include "SimulationPlan.h"

namespace tervalo {

struct CommandLine
{
    bool Help = false;
    bool Version = false;
    SimulationPlan Plan; // OutputPath "-": standard output
};

// Reads the options and steps of argv. Throws UsageError naming the first
// word that cannot be used, unless --help or --version is given anywhere:
// those two win over any error.
CommandLine ReadCommandLine(int argc, char *argv[]);

} // namespace tervalo
