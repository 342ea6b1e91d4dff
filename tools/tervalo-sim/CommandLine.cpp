/*
 * Turns tervalo-sim's argv into a CommandLine in two stages: one pass of getopt_long over the
 * options, then a parse of the words it leaves after optind as steps. Errors met in the option
 * pass are not thrown at once. Only the first is kept, so a later --help or --version can still be
 * seen and win. Conflicts between options are checked only after the pass. Steps are parsed only
 * when the options raised no error, so an option error is reported before any step error.
 */
#include "CommandLine.h"

#include <getopt.h>

namespace tervalo {

namespace {

// Help and Out reuse their short letters, so -h and -o reach the same cases as --help and --out.
// The long-only values start at 256, above any char value getopt_long could return for a letter.
enum OptionValue
{
    Help = 'h',
    Out = 'o',
    Version = 256,
    Readouts,
    Roi,
    Cursor,
    Check
};

// The all-null entry ends the table, both for getopt_long and for IsLongOptionValue.
const option LongOptions[] = {
    {"help", no_argument, nullptr, Help},         {"out", required_argument, nullptr, Out},
    {"version", no_argument, nullptr, Version},   {"readouts", no_argument, nullptr, Readouts},
    {"roi", required_argument, nullptr, Roi},     {"cursor", required_argument, nullptr, Cursor},
    {"check", required_argument, nullptr, Check}, {nullptr, 0, nullptr, 0},
};

// The leading ':' makes getopt_long tell a missing value from an unknown
// option; neither is printed by getopt itself.
const char ShortOptions[] = ":ho:";

bool IsLongOptionValue(int value)
{
    for (const option *entry = LongOptions; entry->name; ++entry)
        if (entry->val == value)
            return true;
    return false;
}

// What an option's value is, for the message when it is missing.
std::string ValueNeeded(int value)
{
    switch (value) {
    case Roi:
        return "LOW:HIGH";
    case Cursor:
        return "a channel";
    default:
        return "a file name";
    }
}

// The message for the option word that getopt_long refused. A long option
// is named as typed; a short one may sit inside a cluster such as "-hx", so
// it is named by its letter.
std::string Refusal(int result, char *argv[])
{
    // This is the word getopt_long just stepped past. For a long option, the name stops before any
    // '='. optopt is 0 for an unknown long option. So '--bogus=1' gives "unknown option
    // '--bogus=1'", '--help=x' gives "'--help' takes no value", and '-hx' gives "unknown option
    // '-x'".
    const std::string word = argv[optind - 1];
    const bool longOption =
        word.compare(0, 2, "--") == 0 && (optopt == 0 || IsLongOptionValue(optopt));
    const std::string name =
        longOption ? word.substr(0, word.find('=')) : std::string("-") + char(optopt);
    if (result == ':')
        return "'" + name + "' needs " + ValueNeeded(optopt);
    if (longOption && optopt != 0)
        return "'" + name + "' takes no value";
    return "unknown option '" + (longOption ? word : name) + "'";
}

} // namespace

CommandLine ReadCommandLine(int argc, char *argv[])
{
    CommandLine commandLine;
    SimulationPlan &plan = commandLine.Plan;
    std::string error;
    // Only the first message is kept, so the error names the earliest bad word however many
    // follow.
    const auto refuse = [&error](const std::string &message) {
        if (error.empty())
            error = message;
    };
    bool outputGiven = false;
    std::string readoutOption; // the first option that asks for readouts
    opterr = 0;
    optind = 0; // 0 rather than 1: getopt_long starts afresh, also on a second call
    for (;;) {
        const int result = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr);
        if (result == -1)
            break;
        // ParseRoi and ParseCursor throw UsageError. Catching it here records the message and lets
        // the loop go on, in case a --help or --version comes later.
        try {
            switch (result) {
            case Help:
                commandLine.Help = true;
                break;
            case Version:
                commandLine.Version = true;
                break;
            case Out:
                if (outputGiven)
                    refuse("'--out' is given twice");
                else if (*optarg == '\0')
                    refuse("'--out' needs a file name");
                plan.OutputPath = optarg;
                outputGiven = true;
                break;
            case Readouts:
            case Roi:
            case Cursor:
                if (result == Roi)
                    plan.Requests.push_back(ParseRoi(optarg));
                else if (result == Cursor)
                    plan.Requests.push_back(ParseCursor(optarg));
                // readoutOption names the first of the three options in conflict messages:
                // '--cursor 5 --readouts --check f' reports '--cursor'.
                if (readoutOption.empty())
                    readoutOption = result == Roi      ? "--roi"
                                    : result == Cursor ? "--cursor"
                                                       : "--readouts";
                plan.Readouts = true;
                break;
            case Check:
                if (!plan.CheckPath.empty())
                    refuse("'--check' is given twice");
                else if (*optarg == '\0')
                    refuse("'--check' needs a file name");
                plan.CheckPath = optarg;
                break;
            default:
                refuse(Refusal(result, argv));
                break;
            }
        } catch (const UsageError &refusal) {
            refuse(refusal.what());
        }
    }
    // This returns before conflicts are checked or steps are read, so '--help' with bad options or
    // bad steps still succeeds.
    if (commandLine.Help || commandLine.Version)
        return commandLine;
    if (!plan.CheckPath.empty() && outputGiven)
        refuse("'--check' and '--out' cannot be given together");
    if (!plan.CheckPath.empty() && plan.Readouts)
        refuse("'--check' and '" + readoutOption + "' cannot be given together");
    if (plan.Readouts && plan.OutputPath == "-")
        refuse("'" + readoutOption + "' and '--out -' both write to standard output");
    if (!error.empty())
        throw UsageError(error);

    // getopt_long has moved the non-option words to the end of argv, from optind on, so these are
    // the steps in the order given. Words after "--" land here too.
    for (int i = optind; i < argc; ++i)
        plan.Steps.push_back(ParseStep(argv[i]));
    if (plan.Steps.empty())
        throw UsageError("no measurement step given");
    // With no output asked for in any way, the plan writes to standard output.
    if (!outputGiven && !plan.Readouts && plan.CheckPath.empty())
        plan.OutputPath = "-";
    return commandLine;
}

} // namespace tervalo
