// A file's whole content as bytes, for the tests that check what the
// program and tervalo-sim wrote.
#pragma once

#include <filesystem>
#include <string>

// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path &path);
