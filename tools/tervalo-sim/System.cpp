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
    const bool closed = stream == stdout ? std::fflush(stream) == 0 : std::fclose(stream) == 0;
    return closed ? std::string() : LastErrorText();
}

} // namespace tervalo
