// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureformat.h"

#include <QCoreApplication>

namespace model {

std::optional<PictureFormat> PictureFormatOf(const QString& fileName) {
    struct Suffix {
        const char16_t* text;
        PictureFormat format;
    };
    static const Suffix suffixes[] = {{u".png", PictureFormat::Png},
                                      {u".pdf", PictureFormat::Pdf},
                                      {u".svg", PictureFormat::Svg}};
    for (const Suffix& suffix : suffixes) {
        const QStringView text(suffix.text);
        if (fileName.endsWith(text, Qt::CaseInsensitive))
            return suffix.format;
    }
    return std::nullopt;
}

QString PictureSuffixes() {
    return QCoreApplication::translate("model::PictureFormat", ".png, .pdf und .svg");
}

} // namespace model
