/*
 * Joins the environment, the single-quoted program, the arguments and a standard error redirection
 * into one shell command, then reads its standard output through popen until the pipe runs dry.
 */
#include "RunProcess.h"

#include <cstdio>
#include <sys/wait.h>

ProcessResult RunProcess(const std::string &program, const std::string &arguments,
                         const std::string &environment, const std::string &errorFile)
{
    const std::string command = environment + " '" + program + "' " + arguments + " 2>" + errorFile;
    ProcessResult result;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[65536];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.Output.append(buffer, n);
    const int status = pclose(pipe);
    // A program ended by a signal, rather than by exiting, gives -1.
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
