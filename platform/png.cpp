/*
 * Encodes an array of pixels as PNG bytes in memory through a Cairo image surface, then hands the
 * finished bytes to writeWholeFile, so a failed encoding never reaches the target file.
 */
#include "png.h"

#include <cairo.h>

#include <cstring>

#include "fileerror.h"
#include "files.h"

namespace {

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Cairo's RGB24 pixels are 32-bit words 0x..RRGGBB, the top byte unused, as
// given here; it writes them as an 8-bit RGB PNG.
void writeRgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::string png;
    // A surface that could not be created carries the error in its status; the copy is then
    // skipped, as data may be null.
    cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) {
        // Copied row by row because Cairo's stride may exceed width * 4 bytes; rgb must hold width
        // * height values.
        for (int y = 0; y < height; ++y)
            std::memcpy(data + static_cast<size_t>(y) * stride, rgb.data() + static_cast<size_t>(y) * width,
                        static_cast<size_t>(width) * sizeof(uint32_t));
        cairo_surface_mark_dirty(surface);
        status = cairo_surface_write_to_png_stream(surface, appendToString, &png);
    }
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw FileError(kDiskFull, path);
    writeWholeFile(path, png);
}
