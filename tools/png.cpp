// PNG files through libpng: 8-bit RGB, deflate-compressed.
#include "offscreen.h"

#include <png.h>

#include <cstdio>

bool write_png(const std::string& path, const Frame& f) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr;
    if (ok && setjmp(png_jmpbuf(png))) ok = false;   // libpng reports a failed write here
    else if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, f.width, f.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_set_filler(png, 0, PNG_FILLER_AFTER);   // rows are RGBA; the alpha byte is dropped
        for (int y = f.height - 1; y >= 0; --y)     // top row first
            png_write_row(png, &f.rgba[static_cast<size_t>(y) * f.width * 4]);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}
