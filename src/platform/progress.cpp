// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include "application.h"

#include <QProgressDialog>
#include <algorithm>

namespace platform {

namespace {

// Steps of the progress bar: fine enough for a smooth bar, coarse enough that a report costs
// nothing when the bar does not move.
constexpr int Steps = 1000;

} // namespace

ProgressWindow::ProgressWindow(const QString& text)
    : m_dialog(std::make_unique<QProgressDialog>(text, QString(), 0, Steps)) {
    m_dialog->setWindowTitle(applicationTitle());
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::report(qint64 done, qint64 whole) {
    const int step = whole > 0 ? int(std::clamp<qint64>(done * Steps / whole, 0, Steps)) : Steps;
    if (step != m_dialog->value())
        m_dialog->setValue(step);
}

} // namespace platform
