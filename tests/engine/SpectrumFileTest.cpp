// The spectrum text file as the window's text export and tervalo-sim write it.

#include "SpectrumFile.h"
#include "ReadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tervalo;

namespace {

namespace fs = std::filesystem;

// Splits only on CR LF, so a lone LF stays inside a line.
std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // Kept as a last element so a missing final CR LF still shows up in the comparison.
    if (start != text.size())
        lines.push_back(text.substr(start)); // an unterminated rest
    return lines;
}

// A fresh directory for one test, removed afterwards.
class TemporaryDirectory
{
public:
    TemporaryDirectory()
    {
        std::string pattern = (fs::temp_directory_path() / "spectrumfile-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the pattern with a unique name and creates the directory.
        m_path = mkdtemp(pattern.data());
    }
    ~TemporaryDirectory() { fs::remove_all(m_path); }
    const fs::path &Path() const { return m_path; }

private:
    fs::path m_path;
};

struct FileCase
{
    const char *Name;
    std::map<int, double> Counts; // the channels that are not zero
    int Channel;                  // whose line is checked
    const char *Line;
    // The expected file size in bytes.
    std::size_t Size;
};

void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SpectrumFileTest : public testing::TestWithParam<FileCase>
{
};

TEST_P(SpectrumFileTest, ReplacesTheFileWith4096LinesEndingInCrLf)
{
    const FileCase &c = GetParam();
    TemporaryDirectory directory;
    const fs::path path = directory.Path() / "spektrum.txt";
    // A longer file already at the path must be replaced whole, not overwritten in part.
    std::ofstream(path) << std::string(200000, 'x');

    // The writer asks for each channel's count, and an empty string means success.
    const std::string error = WriteSpectrumFile(path.string(), [&c](int channel) {
        const auto count = c.Counts.find(channel);
        return count == c.Counts.end() ? 0.0 : count->second;
    });

    EXPECT_EQ(error, "");
    const std::string text = ReadFile(path);
    // 4096 lines of 20 bytes give 81920. A count too wide for "%12.3f" widens its own line, so
    // 123456789.000 adds one byte.
    EXPECT_EQ(text.size(), c.Size);
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 4096u);
    // Exactly 4096 LF bytes, so no LF appears without its CR.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4096);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(lines[std::size_t(c.Channel)], c.Line);
    EXPECT_EQ(lines.back().substr(0, 6), " 4095,");
}

// 99999999.000 still fits in 12 characters. A count for channel 4096 is never asked for, since the
// last line is channel 4095.
INSTANTIATE_TEST_SUITE_P(
    Spectra, SpectrumFileTest,
    testing::Values(
        FileCase{"NoCounts", {}, 0, "    0,       0.000", 81920},
        FileCase{"CountsBelowOneHundredMillion",
                 {{7, 153}, {4095, 12}, {3000, 99999999}},
                 7,
                 "    7,     153.000",
                 81920},
        FileCase{
            "LastLineIsChannel4095", {{4095, 12}, {4096, 5e9}}, 4095, " 4095,      12.000", 81920},
        FileCase{"ALargerCountWidensItsLine", {{5, 123456789}}, 5, "    5,123456789.000", 81921}),
    [](const testing::TestParamInfo<FileCase> &info) { return std::string(info.param.Name); });

// Runs fn in a forked child and returns what it wrote to the pipe.
std::string InChild(const std::function<std::string()> &fn)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string text = fn();
        const ssize_t written = write(pipeEnds[1], text.data(), text.size());
        // Exit status 0 only if the whole text went through the pipe in one write.
        _exit(written == ssize_t(text.size()) ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[256];
    // Reads until the child's end of the pipe closes.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

TEST(SpectrumFile, AFailedWriteEndsTheFileAndKeepsWhatWasWritten)
{
    TemporaryDirectory directory;
    const fs::path path = directory.Path() / "spektrum.txt";
    // A file size limit makes the disk refuse the rest of the file, as a full
    // disk would, even for root.
    const std::string error = InChild([&path] {
        // With SIGXFSZ ignored, passing the size limit makes the write fail with EFBIG instead of
        // ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // 40000 bytes are exactly 2000 lines of 20 bytes.
        const rlimit limit{40000, 40000};
        setrlimit(RLIMIT_FSIZE, &limit);
        return WriteSpectrumFile(path.string(), [](int) { return 1.0; });
    });

    // The error text is "I/O error " followed by the errno number.
    EXPECT_EQ(error, "I/O error " + std::to_string(EFBIG));
    const std::string text = ReadFile(path);
    // The bytes written before the limit stay in the file.
    EXPECT_EQ(text.size(), 40000u);
    EXPECT_EQ(text.substr(0, 40), "    0,       1.000\r\n    1,       1.000\r\n");
}

} // namespace
