// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramfile.h"

#include "pngfile.h"

#include "uhrd/background.h"

#include "model/pictureformat.h"

#include "platform/canvas.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace output {

namespace {

const QString DocumentTitle = QStringLiteral("Hertzsprung-Russell-Diagramm");

// The page's size and its width and height in the writer's dots.
QPageSize DiagramPage(const uhrd::DiagramScene& scene) {
    const QSizeF points = QSizeF(scene.area) * 72.0 / DiagramPixelsPerInch;
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

} // namespace

QImage PictureAtScale(const uhrd::ShownDiagram& shown, qreal scale) {
    if (scale == 1)
        return shown.picture;
    const QSize size(int(std::ceil(shown.scene.area.width() * scale)),
                     int(std::ceil(shown.scene.area.height() * scale)));
    QImage picture(size, QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    picture.fill(Qt::white);
    {
        platform::Canvas canvas(picture, scale);
        uhrd::DrawScene(canvas, shown.scene);
    }
    return picture;
}

uhrd::ShownDiagram WithLightBackground(const uhrd::ShownDiagram& shown) {
    uhrd::ShownDiagram light = shown;
    light.scene.background = uhrd::LightBackground(shown.scene.background);
    light.picture = QImage(shown.scene.area, QImage::Format_RGB32);
    light.picture.setDevicePixelRatio(1);
    light.picture.fill(Qt::white);
    {
        platform::Canvas canvas(light.picture, 1);
        uhrd::DrawScene(canvas, light.scene);
    }
    return light;
}

PageDrawing SceneDrawing(const uhrd::DiagramScene& scene) {
    return {scene.area, [&scene](platform::Canvas& canvas) { uhrd::DrawScene(canvas, scene); }};
}

QByteArray ScenePdf(const uhrd::DiagramScene& scene, bool pageA4) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(DocumentTitle);
        writer.setCreator(QStringLiteral("hrd"));
        writer.setPageSize(pageA4 ? QPageSize(QPageSize::A4) : DiagramPage(scene));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        const QRectF page(0, 0, writer.width(), writer.height());
        DrawOnPage(painter, page, page, writer.resolution(), SceneDrawing(scene));
    }
    return pdf;
}

QByteArray SceneSvg(const uhrd::DiagramScene& scene) {
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(DocumentTitle);
    generator.setSize(scene.area);
    generator.setViewBox(QRect(QPoint(), scene.area));
    generator.setResolution(int(DiagramPixelsPerInch));
    {
        QPainter painter(&generator);
        // As on the screen: the paint area is white where nothing is drawn.
        painter.fillRect(QRect(QPoint(), scene.area), Qt::white);
        platform::Canvas canvas(painter);
        uhrd::DrawScene(canvas, scene);
    }
    return svg;
}

bool SaveDiagram(const QString& path, const uhrd::ShownDiagram& asShown,
                 const DiagramFileOptions& options, QString* reason) {
    const uhrd::ShownDiagram shown =
        options.lightBackground ? WithLightBackground(asShown) : asShown;
    const std::optional<model::PictureFormat> format = model::PictureFormatOf(path);
    if (!format) {
        *reason =
            QCoreApplication::translate("output::DiagramFile", "%1 hat keine der Endungen %2.")
                .arg(platform::QuotedPath(path), model::PictureSuffixes());
        return false;
    }
    switch (*format) {
    case model::PictureFormat::Png:
        return SavePng(path, PictureAtScale(shown, options.scale), reason);
    case model::PictureFormat::Pdf:
        return platform::WriteWholeFile(path, ScenePdf(shown.scene, options.pageA4), reason);
    case model::PictureFormat::Svg:
        return platform::WriteWholeFile(path, SceneSvg(shown.scene), reason);
    }
    return false;
}

} // namespace output
