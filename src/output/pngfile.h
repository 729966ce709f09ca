// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as PNG files, written through libpng at a fast compression level.
#pragma once

#include <QImage>
#include <QString>

namespace output {

// Writes the picture as PNG, whole or not at all; on failure gives false and the reason.
bool SavePng(const QString& path, const QImage& picture, QString* reason);

} // namespace output
