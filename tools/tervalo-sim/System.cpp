/*
 * Wraps the C stdio and POSIX calls the tool needs and turns their failures into the system's
 * error text. Each call that may fail clears errno first, so LastErrorText names that call's
 * error, or EIO's when none was set.
 */
#include "System.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tervalo {

bool IsTerminal(std::FILE *stream)
{
    return isatty(fileno(stream)) != 0;
}

std::string SystemErrorText(int errorNumber)
{
    return std::strerror(errorNumber);
}

std::string LastErrorText()
{
    return SystemErrorText(errno != 0 ? errno : EIO);
}

std::FILE *OpenOutput(const std::string &path, std::string &error)
{
    if (path == "-")
        return stdout;
    errno = 0;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        error = LastErrorText();
    return file;
}

std::string CloseOutput(std::FILE *stream)
{
    errno = 0;
    // Standard output is only flushed, never closed, so readouts or check lines can still be
    // written to it afterwards.
    const bool closed = stream == stdout ? std::fflush(stream) == 0 : std::fclose(stream) == 0;
    return closed ? std::string() : LastErrorText();
}

bool ReadInput(const std::string &path, std::size_t limit, std::string &content, std::string &error)
{
    errno = 0;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = LastErrorText();
        return false;
    }
    content.clear();
    char buffer[65536];
    // Reads 64 KiB chunks while at most limit bytes are held. With limit 1048576, seventeen full
    // chunks stop at 1114112 bytes, which are cut to 1048577 below.
    while (content.size() <= limit) {
        errno = 0;
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
        content.append(buffer, read);
        if (read < sizeof buffer)
            break;
    }
    const bool failed = std::ferror(file) != 0;
    if (failed)
        error = LastErrorText();
    std::fclose(file);
    if (content.size() > limit + 1)
        content.resize(limit + 1);
    return !failed;
}

} // namespace tervalo
