/*
 * Decodes a PNG from memory to raw rows and writes those rows to a new file with filtering turned
 * off. The reading half finishes before the output is opened, so bad input leaves an existing file
 * at that path untouched. Both halves turn libpng errors into a false return through setjmp. Only
 * the header fields and the samples pass between them; ancillary chunks are not carried over.
 */
#include "PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace qv::assetgen {

namespace {

// Read cursor over borrowed bytes, which must outlive the decode; `at` never passes `size`.
struct MemoryReader {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids overflow in at + length. png_error does not return: it
    // jumps to the setjmp in readRows.
    if (length > reader->size - reader->at) png_error(png, "PNG cut short");
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

// The rows of the PNG in memory, raw (no transforms), into `rows`; false on a bad file.
// Only plain data lives in this frame: libpng leaves it by longjmp on an error.
bool readRows(MemoryReader* reader, std::vector<unsigned char>* pixels, png_uint_32* width, png_uint_32* height,
              int* bitDepth, int* colourType) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Every later libpng error lands here. png and info are set before the setjmp and not changed
    // until cleanup, so their values are still valid after the jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, reader, readFromMemory);
    png_read_info(png, info);
    int interlace = 0;
    png_get_IHDR(png, info, width, height, bitDepth, colourType, &interlace, nullptr, nullptr);
    // Rows are read in a single pass, which an interlaced image would not allow; raising an error
    // reuses the cleanup above.
    if (interlace != PNG_INTERLACE_NONE) png_error(png, "interlaced");
    const png_size_t rowBytes = png_get_rowbytes(png, info);
    // Row bytes follow the file's own depth and colour type: 100 pixels of 8-bit RGBA take 400.
    pixels->resize(rowBytes * *height);
    for (png_uint_32 y = 0; y < *height; ++y) png_read_row(png, pixels->data() + rowBytes * y, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool writeRows(std::FILE* file, const unsigned char* pixels, png_uint_32 width, png_uint_32 height, int bitDepth,
               int colourType) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Must be set before the first row is written, otherwise libpng chooses the filters itself.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    const png_size_t rowBytes = png_get_rowbytes(png, info);
    for (png_uint_32 y = 0; y < height; ++y) png_write_row(png, pixels + rowBytes * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeUnfilteredPng(const std::vector<unsigned char>& encoded, const std::string& path) {
    MemoryReader reader{encoded.data(), encoded.size(), 0};
    std::vector<unsigned char> pixels;
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    if (!readRows(&reader, &pixels, &width, &height, &bitDepth, &colourType)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = writeRows(file, pixels.data(), width, height, bitDepth, colourType);
    // fclose comes first so the file is closed even after a failed write, and its result counts
    // because buffered data may only fail to reach the disk here.
    return std::fclose(file) == 0 && written;
}

}  // namespace qv::assetgen
