#include "JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace tervalo {

namespace {

// What the compressor touches lives on the heap, so that its values are
// defined after libjpeg's error handler jumps back out of the library.
struct Compression
{
    jpeg_compress_struct Info{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Escape;
    unsigned char *Buffer = nullptr;
    unsigned long Size = 0;
};

[[noreturn]] void LeaveOnError(j_common_ptr info)
{
    std::longjmp(static_cast<Compression *>(info->client_data)->Escape, 1);
}

void Silent(j_common_ptr) {}

} // namespace

JpegResult EncodeJpeg(const unsigned char *rgb, int width, int height, int bytesPerLine)
{
    JpegResult result;
    const std::unique_ptr<Compression> compression = std::make_unique<Compression>();
    Compression *const c = compression.get();
    c->Info.err = jpeg_std_error(&c->Errors);
    c->Errors.error_exit = LeaveOnError;
    c->Errors.output_message = Silent;
    c->Info.client_data = c;

    if (setjmp(c->Escape) != 0) {
        result.ErrorCode = c->Errors.msg_code;
        jpeg_destroy_compress(&c->Info);
        std::free(c->Buffer);
        return result;
    }

    jpeg_create_compress(&c->Info);
    c->Info.client_data = c;
    jpeg_mem_dest(&c->Info, &c->Buffer, &c->Size);
    c->Info.image_width = JDIMENSION(width);
    c->Info.image_height = JDIMENSION(height);
    c->Info.input_components = 3;
    c->Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c->Info);
    c->Info.dct_method = JDCT_FLOAT;
    jpeg_set_quality(&c->Info, 90, TRUE);
    jpeg_start_compress(&c->Info, TRUE);
    while (c->Info.next_scanline < c->Info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + std::size_t(c->Info.next_scanline) * std::size_t(bytesPerLine));
        jpeg_write_scanlines(&c->Info, &row, 1);
    }
    jpeg_finish_compress(&c->Info);
    result.Data.assign(c->Buffer, c->Buffer + c->Size);
    jpeg_destroy_compress(&c->Info);
    std::free(c->Buffer);
    return result;
}

} // namespace tervalo
