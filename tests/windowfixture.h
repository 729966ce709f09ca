// SPDX-License-Identifier: GPL-3.0-or-later
// A shown window on a fixture catalogue or the embedded one, with its shared state reset the
// way the program resets it: by showing the window.
#pragma once

#include "model/textlines.h"
#include "qtprinters.h"
#include "uhrd/catalogue.h"
#include "uhrd/hrdform.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>

inline QStringList FixtureLines(const char* name) {
    QFile file(QStringLiteral(HRD_FIXTURES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return model::SplitLines(file.readAll());
}

inline std::unique_ptr<uhrd::Thrdform> ShownWindow(model::CatalogueLines catalogue) {
    auto window = std::make_unique<uhrd::Thrdform>(std::move(catalogue));
    window->show();
    QCoreApplication::processEvents();
    return window;
}

inline std::unique_ptr<uhrd::Thrdform> ShownWindow() {
    return ShownWindow(uhrd::EmbeddedCatalogue());
}
