/*
 * Streams the whole file, opened in binary mode, into a string through its buffer.
 */
#include "ReadFile.h"

#include <fstream>
#include <sstream>

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
