// Compresses the window picture to JPEG in memory with libjpeg: the
// library's defaults for 3-component RGB, the floating-point DCT, and
// quality 90 with baseline forced.
#pragma once

#include <vector>

namespace tervalo {

struct JpegResult
{
    std::vector<unsigned char> Data;
    int ErrorCode = 0; // libjpeg's message number of a failure, 0 on success
};

// rgb holds height rows of width 8-bit R, G, B triples, bytesPerLine apart.
JpegResult EncodeJpeg(const unsigned char *rgb, int width, int height, int bytesPerLine);

} // namespace tervalo
