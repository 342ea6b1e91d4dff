#include "SpectrumFile.h"

#include "NumberText.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace tervalo {

namespace {

bool DirectoryExists(const std::string &path)
{
    const std::string::size_type slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    struct stat status;
    return stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

} // namespace

std::string FileErrorMessage(int errorNumber, const std::string &path)
{
    switch (errorNumber) {
    case ENOENT:
        return DirectoryExists(path) ? "File not found" : "Invalid filename";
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

std::string WriteSpectrumFile(const std::string &path, const std::function<double(int)> &countOf)
{
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return FileErrorMessage(errno, path);
    for (int channel = 0; channel < SpectrumFileLines; ++channel) {
        const std::string line = SpectrumLine(channel, countOf(channel)) + "\r\n";
        if (std::fputs(line.c_str(), file.get()) == EOF || std::ferror(file.get()))
            return FileErrorMessage(errno != 0 ? errno : EIO, path);
    }
    errno = 0;
    const int closed = std::fclose(file.release());
    if (closed != 0)
        return FileErrorMessage(errno != 0 ? errno : EIO, path);
    return std::string();
}

} // namespace tervalo
