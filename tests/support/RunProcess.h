// Runs a program through the shell as a user types it, for the tests that
// drive the built tervalo-sim.
#pragma once

#include <string>

struct ProcessResult
{
    int ExitStatus = -1; // -1 when the program did not exit by itself
    std::string Output;  // what it wrote to standard output
};

// Runs program with arguments (shell words, so redirections work too) after
// the variable assignments in environment; standard error goes to errorFile.
ProcessResult RunProcess(const std::string &program, const std::string &arguments,
                         const std::string &environment = "",
                         const std::string &errorFile = "/dev/null");
