// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngfile.h"

#include "platform/savefile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <png.h>

namespace output {

namespace {

// zlib's level for the PNG files. Measured on the rendered diagrams (bench/README.md): level 3
// without row filters writes a plot run's picture in a quarter of the time that Qt's default
// (level 6, every row filter tried) takes, at 1.2 times its size; higher levels cost twice the
// time for a quarter less.
constexpr int PngCompressionLevel = 3;

void AppendPngBytes(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void FlushNothing(png_structp) {}

[[noreturn]] void PngFailed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void PngWarningIgnored(png_structp, png_const_charp) {}

// Writes the rows of an 8-bit RGB or RGBA picture; false when libpng reports an error. libpng
// leaves this frame by longjmp on an error, so it holds nothing that needs destroying.
bool WritePngRows(png_structp png, png_infop info, const QImage& rows, int colourType) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, PngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    return true;
}

// The picture as PNG; empty when it cannot be encoded.
QByteArray EncodePng(const QImage& picture) {
    if (picture.isNull())
        return {};
    const bool alpha = picture.hasAlphaChannel();
    const QImage rows =
        picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray png;
    png_structp writer =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarningIgnored);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    bool written = false;
    if (info) {
        png_set_write_fn(writer, &png, AppendPngBytes, FlushNothing);
        written =
            WritePngRows(writer, info, rows, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    }
    png_destroy_write_struct(&writer, &info);
    return written ? png : QByteArray();
}

} // namespace

bool SavePng(const QString& path, const QImage& picture, QString* reason) {
    const QByteArray png = EncodePng(picture);
    if (png.isEmpty()) {
        *reason = QCoreApplication::translate("output::PngFile",
                                              "das Bild lässt sich nicht als PNG darstellen.");
        return false;
    }
    return platform::WriteWholeFile(path, png, reason);
}

} // namespace output
