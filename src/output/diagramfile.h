// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram as shown, saved as a picture at a scale, as a PDF page or as an SVG image, and
// placed on a page at the printing scale. Every one is drawn by DrawScene, the painting's own
// code, from what the window shows: the last painting's overlays and the markers drawn since.
#pragma once

#include "pageplacement.h"

#include "uhrd/scene.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace output {

// The diagram drawn `scale` times the size: texts, lines and markers drawn at that resolution.
// At scale 1 the paint box's own picture.
QImage PictureAtScale(const uhrd::ShownDiagram& shown, qreal scale);

// The scene as a drawing to place on a page (DrawOnPage), for as long as the scene lives.
PageDrawing SceneDrawing(const uhrd::DiagramScene& scene);

// A PDF of one page the diagram's size, or of an A4 page with the diagram at the printing
// scale; shapes and texts as vectors, the background picture as an image in its own pixels.
QByteArray ScenePdf(const uhrd::DiagramScene& scene, bool pageA4);

// An SVG image of the diagram, one unit a pixel, on white.
QByteArray SceneSvg(const uhrd::DiagramScene& scene);

// The same diagram on the light background (uhrd::LightBackground), for copies in grey: the
// scene's picture lightened and the window's picture drawn afresh with it.
uhrd::ShownDiagram WithLightBackground(const uhrd::ShownDiagram& shown);

struct DiagramFileOptions {
    qreal scale = 1;              // PNG only
    bool pageA4 = false;          // PDF only
    bool lightBackground = false; // the light background for copies in grey
};

// Writes the diagram as the file's suffix asks (.png, .pdf or .svg, letter case ignored),
// whole or not at all; on failure gives false and the reason in German.
bool SaveDiagram(const QString& path, const uhrd::ShownDiagram& shown,
                 const DiagramFileOptions& options, QString* reason);

} // namespace output
