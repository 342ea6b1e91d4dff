#include "CommandLine.h"

#include <getopt.h>

namespace tervalo {

namespace {

enum OptionValue
{
    Help = 'h',
    Out = 'o',
    Version = 256
};

const option LongOptions[] = {
    {"help", no_argument, nullptr, Help},
    {"out", required_argument, nullptr, Out},
    {"version", no_argument, nullptr, Version},
    {nullptr, 0, nullptr, 0},
};

// The leading ':' makes getopt_long tell a missing value from an unknown
// option; neither is printed by getopt itself.
const char ShortOptions[] = ":ho:";

// The message for the option word that getopt_long refused. A long option
// is named as typed; a short one may sit inside a cluster such as "-hx", so
// it is named by its letter.
std::string Refusal(int result, char *argv[])
{
    const std::string word = argv[optind - 1];
    const bool longOption = word.compare(0, 2, "--") == 0 &&
                            (optopt == 0 || optopt == Help || optopt == Out || optopt == Version);
    const std::string name =
        longOption ? word.substr(0, word.find('=')) : std::string("-") + char(optopt);
    if (result == ':')
        return "'" + name + "' needs a file name";
    if (longOption && optopt != 0)
        return "'" + name + "' takes no value";
    return "unknown option '" + (longOption ? word : name) + "'";
}

} // namespace

CommandLine ReadCommandLine(int argc, char *argv[])
{
    CommandLine commandLine;
    std::string error;
    bool outputGiven = false;
    opterr = 0;
    optind = 0; // 0 rather than 1: getopt_long starts afresh, also on a second call
    for (;;) {
        const int result = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr);
        if (result == -1)
            break;
        switch (result) {
        case Help:
            commandLine.Help = true;
            break;
        case Version:
            commandLine.Version = true;
            break;
        case Out:
            if (error.empty() && outputGiven)
                error = "'--out' is given twice";
            else if (error.empty() && *optarg == '\0')
                error = "'--out' needs a file name";
            commandLine.Plan.OutputPath = optarg;
            outputGiven = true;
            break;
        default:
            if (error.empty())
                error = Refusal(result, argv);
            break;
        }
    }
    if (commandLine.Help || commandLine.Version)
        return commandLine;
    if (!error.empty())
        throw UsageError(error);

    for (int i = optind; i < argc; ++i)
        commandLine.Plan.Steps.push_back(ParseStep(argv[i]));
    if (commandLine.Plan.Steps.empty())
        throw UsageError("no measurement step given");
    if (!outputGiven)
        commandLine.Plan.OutputPath = "-";
    return commandLine;
}

} // namespace tervalo
