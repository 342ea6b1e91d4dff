// The program's calls to the operating system's file functions, in one unit
// so that a port touches only this: a file written in one piece, whether the
// directory of a path exists, and the owner of a new directory.
#pragma once

#include <string>
#include <vector>

namespace tervalo {

// A file created, or truncated, to receive its whole content at once. Errors
// are the system's error numbers, 0 for none.
class WholeFile
{
public:
    explicit WholeFile(const std::string &path);
    ~WholeFile();
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // 0 when the file was created, else why not.
    int CreateError() const { return m_createError; }

    // Writes all of data, going on after a short write, then closes the
    // file; a short or failed write or close is an error too.
    int WriteAndClose(const std::vector<unsigned char> &data);

private:
    int m_file = -1;
    int m_createError = 0;
};

// True when the directory that would hold the file at path exists.
bool DirectoryOfPathExists(const std::string &path);

// Run by the administrator, hands a directory just made to the owner of the
// folder that holds it, who could not write into it otherwise. Does nothing
// for anyone else, and failures are passed over.
void GiveToOwnerOfParent(const std::string &directory);

} // namespace tervalo
