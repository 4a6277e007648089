// PNG files through libpng: 8-bit RGB, deflate-compressed.
#include "offscreen.h"
#include "tool_util.h"

#include <png.h>

#include <cerrno>

namespace {

void write_bytes(png_structp png, png_bytep data, size_t n) {
    if (!output_write(*static_cast<Output*>(png_get_io_ptr(png)), data, n)) png_longjmp(png, 1);
}
void flush(png_structp) {}
// libpng's own errors (out of memory) stop the file without a message of its own.
void stop(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

void write_png(Output& out, const Frame& f) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        if (!out.error) out.error = ENOMEM;   // a failed write has its reason already
    } else {
        png_set_write_fn(png, &out, write_bytes, flush);
        png_set_IHDR(png, info, f.width, f.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_set_filler(png, 0, PNG_FILLER_AFTER);   // rows are RGBA; the alpha byte is dropped
        for (int y = f.height - 1; y >= 0; --y)     // top row first
            png_write_row(png, &f.rgba[static_cast<size_t>(y) * f.width * 4]);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
}

bool write_png(const std::string& path, const Frame& f) {
    Output out;
    if (!output_open(out, path)) return false;
    write_png(out, f);
    return output_close(out);
}
