#include "JpegEncoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace tervalo {

namespace {

// What the compressor touches lives on the heap, so that its values are
// defined after libjpeg's error handler jumps back out of the library. The
// compressed data grows in a vector of our own rather than in jpeg_mem_dest's
// buffer: that one is moved on every enlargement but handed back only at the
// end, so after a failure midway it could be neither found nor freed.
struct Compression
{
    jpeg_compress_struct Info{};
    jpeg_error_mgr Errors{};
    jpeg_destination_mgr Destination{};
    std::vector<unsigned char> Data;
    std::jmp_buf Escape;
};

constexpr std::size_t FirstBufferSize = 64 * 1024;

Compression &Of(j_compress_ptr info)
{
    return *static_cast<Compression *>(info->client_data);
}

[[noreturn]] void LeaveOnError(j_common_ptr info)
{
    std::longjmp(static_cast<Compression *>(info->client_data)->Escape, 1);
}

void Silent(j_common_ptr) {}

// Enlarges the buffer and points libjpeg past the used bytes; false when
// memory runs out.
bool Enlarge(Compression &c, std::size_t used) noexcept
{
    try {
        c.Data.resize(std::max(FirstBufferSize, c.Data.size() * 2));
    } catch (const std::bad_alloc &) {
        return false;
    }
    c.Destination.next_output_byte = c.Data.data() + used;
    c.Destination.free_in_buffer = c.Data.size() - used;
    return true;
}

void InitDestination(j_compress_ptr info)
{
    if (!Enlarge(Of(info), 0))
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
}

boolean EmptyOutputBuffer(j_compress_ptr info)
{
    // libjpeg calls this with the whole buffer full.
    Compression &c = Of(info);
    if (!Enlarge(c, c.Data.size()))
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    return TRUE;
}

void TermDestination(j_compress_ptr info)
{
    Compression &c = Of(info);
    c.Data.resize(c.Data.size() - c.Destination.free_in_buffer);
}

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
    c->Destination.init_destination = InitDestination;
    c->Destination.empty_output_buffer = EmptyOutputBuffer;
    c->Destination.term_destination = TermDestination;

    if (setjmp(c->Escape) != 0) {
        result.ErrorCode = c->Errors.msg_code;
        jpeg_destroy_compress(&c->Info);
        return result;
    }

    jpeg_create_compress(&c->Info);
    c->Info.client_data = c;
    c->Info.dest = &c->Destination;
    c->Info.image_width = JDIMENSION(width);
    c->Info.image_height = JDIMENSION(height);
    c->Info.input_components = 3;
    c->Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c->Info);
    c->Info.dct_method = JDCT_FLOAT;
    jpeg_set_quality(&c->Info, 90, TRUE);
    jpeg_start_compress(&c->Info, TRUE);
    while (c->Info.next_scanline < c->Info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + std::size_t(c->Info.next_scanline) *
                                                      std::size_t(bytesPerLine));
        jpeg_write_scanlines(&c->Info, &row, 1);
    }
    jpeg_finish_compress(&c->Info);
    result.Data = std::move(c->Data);
    jpeg_destroy_compress(&c->Info);
    return result;
}

} // namespace tervalo
