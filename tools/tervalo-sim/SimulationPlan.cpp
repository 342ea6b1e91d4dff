/*
 * Parses words of tervalo-sim's command line into parts of a plan. ParseStep reads one
 * ACTION:SOURCE:GAIN:POSITION:TICKS step, and ParseRoi and ParseCursor read readout requests.
 * ParseCommandLine is a plain reader that knows only --out and steps. Each refuses bad input by
 * throwing UsageError with the offending word in the message, and SplitFields does the colon
 * splitting they share.
 */
#include "SimulationPlan.h"

#include "NumberText.h"
#include "Readouts.h"

namespace tervalo {

namespace {

constexpr std::int64_t MostTicks = 1'000'000'000; // over three years of measurement

std::vector<std::string> SplitFields(const std::string &word)
{
    // Splits at every colon and keeps empty fields: 'a::b' gives a, an empty field and b, and an
    // empty word gives one empty field. When no colon is left, colon - begin is huge, so substr
    // takes the rest of the word.
    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t colon = word.find(':', begin);
        fields.push_back(word.substr(begin, colon - begin));
        if (colon == std::string::npos)
            return fields;
        begin = colon + 1;
    }
}

[[noreturn]] void Refuse(const std::string &word, const std::string &why)
{
    throw UsageError("bad step '" + word + "': " + why);
}

} // namespace

MeasurementStep ParseStep(const std::string &word)
{
    const std::vector<std::string> fields = SplitFields(word);
    // For example, 'start:u238:-:250:100000' clears, takes the u238 source, keeps the gain, sets
    // position 250 and runs 100000 ticks.
    if (fields.size() != 5)
        Refuse(word, "expected ACTION:SOURCE:GAIN:POSITION:TICKS");

    MeasurementStep step;
    if (fields[0] == "start")
        step.Clear = true;
    else if (fields[0] == "continue")
        step.Clear = false;
    else
        Refuse(word, "the action '" + fields[0] + "' is neither start nor continue");

    if (fields[1] == "nincs")
        step.Source = Source::Nincs;
    else if (fields[1] == "u238")
        step.Source = Source::U238U234;
    else if (fields[1] == "ismeretlen")
        step.Source = Source::Ismeretlen;
    else
        Refuse(word, "the source '" + fields[1] + "' is none of nincs, u238, ismeretlen");

    // "-" leaves step.Gain as the step was built. Any other text must be a nonzero whole number.
    if (fields[2] != "-") {
        // Read as the gain box reads its text.
        const std::optional<std::int32_t> gain = ReadInteger(TrimControls(fields[2]));
        if (!gain)
            Refuse(word, "the gain '" + fields[2] + "' is not a whole number");
        if (*gain == 0)
            Refuse(word, "the gain '" + fields[2] + "' is 0, and 35 keV cannot be divided by it");
        step.Gain = gain;
    }

    // Unlike the gain, the position is read without TrimControls.
    const std::optional<std::int32_t> position = ReadInteger(fields[3]);
    if (!position || *position < 0 || *position > 999)
        Refuse(word, "the position '" + fields[3] + "' is not a whole number from 0 to 999");
    step.Position = *position;

    const std::string &ticks = fields[4];
    // At most ten digits and no sign or space, so std::stoll cannot overflow or see a negative
    // number. '1000000001' passes this test and is then refused by the bound, while '0' is
    // accepted.
    bool digitsOnly = !ticks.empty() && ticks.size() <= 10;
    for (char c : ticks)
        digitsOnly = digitsOnly && c >= '0' && c <= '9';
    if (!digitsOnly || std::stoll(ticks) > MostTicks)
        Refuse(word, "the ticks '" + ticks + "' are not a whole number from 0 to 1000000000");
    step.Ticks = std::stoll(ticks);
    return step;
}

RoiRequest ParseRoi(const std::string &word)
{
    const auto refuse = [&word](const std::string &why) {
        throw UsageError("bad ROI '" + word + "': " + why);
    };
    const std::vector<std::string> fields = SplitFields(word);
    // '10:20' gives low 10 and high 20; a single number or three fields is refused.
    if (fields.size() != 2)
        refuse("expected LOW:HIGH");
    const std::optional<std::int32_t> low = ReadInteger(fields[0]);
    if (!low || !AcceptsRoiLow(*low))
        refuse("the lower bound '" + fields[0] + "' is not a whole number from 0 up");
    const std::optional<std::int32_t> high = ReadInteger(fields[1]);
    if (!high || !AcceptsRoiHigh(*high))
        refuse("the upper bound '" + fields[1] + "' is not a whole number up to " +
               std::to_string(LastChannel));
    return {*low, *high};
}

CursorRequest ParseCursor(const std::string &word)
{
    const std::optional<std::int32_t> channel = ReadInteger(word);
    if (!channel || *channel < 0 || *channel > LastChannel)
        throw UsageError("bad cursor channel '" + word + "': not a whole number from 0 to " +
                         std::to_string(LastChannel));
    return {*channel};
}

// Throws at the first bad word, unlike ReadCommandLine. A lone '-' is not taken as an option; it
// goes to ParseStep, where it fails for having too few fields. When --out is absent, OutputPath
// stays as the plan was built.
SimulationPlan ParseCommandLine(const std::vector<std::string> &arguments)
{
    SimulationPlan plan;
    bool outputGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        if (word == "--out") {
            if (outputGiven)
                throw UsageError("'--out' is given twice");
            // The file name is always the next word, never joined with '='. An empty next word is
            // refused as well.
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                throw UsageError("'--out' needs a file name");
            plan.OutputPath = arguments[++i];
            outputGiven = true;
        } else if (word.size() > 1 && word[0] == '-') {
            throw UsageError("unknown option '" + word + "'");
        } else {
            plan.Steps.push_back(ParseStep(word));
        }
    }
    if (plan.Steps.empty())
        throw UsageError("no measurement step given");
    return plan;
}

} // namespace tervalo
