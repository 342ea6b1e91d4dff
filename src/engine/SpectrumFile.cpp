#include "SpectrumFile.h"

#include "FileSystem.h"
#include "NumberText.h"

#include <cerrno>

namespace tervalo {

namespace {

// A failure that left errno unset still needs a number to report.
int LastError()
{
    return errno != 0 ? errno : EIO;
}

} // namespace

std::string FileErrorMessage(int errorNumber, const std::string &path)
{
    switch (errorNumber) {
    case ENOENT:
        // Creating a file fails so when a directory on the way is missing,
        // or when the name is a link to nothing in a directory that exists.
        return DirectoryOfPathExists(path) ? "File not found" : "Invalid filename";
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(errorNumber);
    }
}

bool WriteSpectrum(std::FILE *stream, const std::function<double(int)> &countOf)
{
    for (int channel = 0; channel < SpectrumFileLines; ++channel) {
        const std::string line = SpectrumLine(channel, countOf(channel)) + "\r\n";
        errno = 0;
        if (std::fputs(line.c_str(), stream) == EOF || std::ferror(stream))
            return false;
    }
    return true;
}

std::string WriteSpectrumFile(const std::string &path, const std::function<double(int)> &countOf)
{
    errno = 0;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return FileErrorMessage(LastError(), path);
    if (!WriteSpectrum(file, countOf)) {
        const int error = LastError();
        // What the buffer still holds cannot be written either.
        std::fclose(file);
        return FileErrorMessage(error, path);
    }
    errno = 0;
    if (std::fclose(file) != 0)
        return FileErrorMessage(LastError(), path);
    return std::string();
}

} // namespace tervalo
