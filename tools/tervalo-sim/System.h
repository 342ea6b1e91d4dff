// The few places where tervalo-sim speaks to the operating system: whether a
// stream is a terminal, the system's words for an error, and the stream the
// spectrum goes to.
#pragma once

#include <cstdio>
#include <string>

namespace tervalo {

// True when the stream is a terminal, where a progress line may be shown.
bool IsTerminal(std::FILE *stream);

// The system's own words for an error number ("No such file or directory").
std::string SystemErrorText(int errorNumber);

// The system's words for the error that the last failed call left in errno,
// or for an I/O error when it left none.
std::string LastErrorText();

// Opens the file at path for writing, created or truncated; "-" stands for
// standard output. Null on failure, and error then holds the reason.
std::FILE *OpenOutput(const std::string &path, std::string &error);

// Flushes the stream and closes it unless it is standard output. Returns an
// empty text, or the reason of the failure.
std::string CloseOutput(std::FILE *stream);

// Reads the file at path into content, at most limit + 1 bytes, so that a
// device that never ends cannot hold the run. False on failure, and error
// then holds the reason.
bool ReadInput(const std::string &path, std::size_t limit, std::string &content,
               std::string &error);

} // namespace tervalo
