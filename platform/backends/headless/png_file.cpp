/*
 * Writes packed 8-bit RGB pixels to a PNG file through libpng. The sizes are checked before the
 * file is opened, so refused input leaves nothing on disk; the row table then points into the
 * caller's pixels without copying them.
 */
#include "platform/backends/headless/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform {
namespace {

// libpng reports errors by longjmp; nothing in this frame needs destroying when it does.
bool writeRows(std::FILE* file, int width, int height, png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 at first and nonzero when libpng jumps back here, so an error in the calls
    // below ends in this cleanup.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::filesystem::path& path, int width, int height,
              std::span<const std::uint8_t> rgb) {
    if (width <= 0 || height <= 0) return false;
    std::size_t stride = static_cast<std::size_t>(width) * 3;
    if (rgb.size() < stride * static_cast<std::size_t>(height)) return false;

    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(rgb.data() + y * stride);

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = writeRows(file, width, height, rows.data());
    // The file is closed even when writing failed, and a failed close counts as failure because
    // buffered bytes may be lost in it.
    return std::fclose(file) == 0 && written;
}

}  // namespace platform
