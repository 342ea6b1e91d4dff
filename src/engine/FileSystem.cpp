/*
 * Wraps the POSIX open, write, close, stat and chown calls. WholeFile opens its file in the
 * constructor and keeps the error number at once, so WriteAndClose can report a failed creation
 * later without trying again. The two path helpers cut a path at its last slash: "/tmp/a.txt"
 * gives "/tmp", "a.txt" gives "." and "/a" gives "/".
 */
#include "FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tervalo {

WholeFile::WholeFile(const std::string &path)
    : m_file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))
{
    // Falls back to EIO when errno is 0, so a failed open never reports 0, which means success.
    if (m_file < 0)
        m_createError = errno != 0 ? errno : EIO;
}

WholeFile::~WholeFile()
{
    if (m_file >= 0)
        ::close(m_file);
}

int WholeFile::WriteAndClose(const std::vector<unsigned char> &data)
{
    if (m_file < 0)
        return m_createError;
    int error = 0;
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(m_file, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 with bytes still left would loop forever, so it is taken as
            // EIO.
            error = n < 0 ? errno : EIO;
            break;
        }
        written += std::size_t(n);
    }
    // A close error is kept only when no write error came first.
    if (::close(m_file) != 0 && error == 0)
        error = errno;
    // Marks the descriptor closed so the destructor does not close it a second time.
    m_file = -1;
    return error;
}

bool DirectoryOfPathExists(const std::string &path)
{
    const std::string::size_type slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "."
                                  : slash == 0               ? "/"
                                                             : path.substr(0, slash);
    struct stat status;
    return stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void GiveToOwnerOfParent(const std::string &directory)
{
    // Only a process whose effective user id is 0 changes any owner.
    if (::geteuid() != 0)
        return;
    const std::string::size_type slash = directory.find_last_of('/');
    const std::string parent = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : directory.substr(0, slash);
    struct stat status;
    if (stat(parent.c_str(), &status) == 0)
        (void)::chown(directory.c_str(), status.st_uid, status.st_gid);
}

} // namespace tervalo
