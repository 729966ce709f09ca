#include "bitmap.h"

namespace platform {

Bitmap::Bitmap(int width, int height) : m_image(width, height, QImage::Format_RGB32) {
    m_image.setDevicePixelRatio(1);
    m_image.fill(Qt::white);
}

} // namespace platform
