// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of file the diagram is saved as, told by the file name's suffix.
#pragma once

#include <QString>
#include <optional>

namespace model {

enum class PictureFormat {
    Png, // the picture in pixels
    Pdf, // a PDF page: shapes and texts as vectors, the background as an image
    Svg, // an SVG image, likewise
};

// The format that the name's suffix asks for, letter case ignored (".png", ".PDF", ".Svg");
// none for any other suffix or none at all.
std::optional<PictureFormat> PictureFormatOf(const QString& fileName);

// The suffixes that name a format, for messages: ".png, .pdf und .svg".
QString PictureSuffixes();

} // namespace model
