// SPDX-License-Identifier: GPL-3.0-or-later
// The star list of a large catalogue on a shown window, as a user works it: one key press or one
// step of the mouse wheel, with the painting and the details lookup that it causes.
#include "benchcommon.h"

#include "platform/application.h"
#include "platform/listbox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

namespace {

// Presses a key on the focused star list, then lets the window repaint.
void Press(platform::ListBox& list, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &release);
    platform::processMessages();
}

// One step of the mouse wheel over the list (three lines), then the repaint.
void Wheel(platform::ListBox& list, bool down) {
    const QPointF at = list.viewport()->rect().center();
    QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.viewport(), &wheel);
    platform::processMessages();
}

// A window on the large catalogue with the list focused at its first row.
std::unique_ptr<uhrd::Thrdform> WindowOnHugeList() {
    auto window = bench::ShownWindow(bench::GeneratedHuge());
    window->activateWindow();
    window->Listbox1->setFocus();
    window->Listbox1->setItemIndex(0);
    platform::processMessages();
    return window;
}

// Keys in turn, so that every press moves the highlight: Down, PageDown, or End and Home.
void ListKeys(benchmark::State& state, std::vector<Qt::Key> keys) {
    auto window = WindowOnHugeList();
    std::size_t next = 0;
    for (auto _ : state) {
        Press(*window->Listbox1, keys[next]);
        next = (next + 1) % keys.size();
    }
    state.counters["rows"] = window->Listbox1->lineCount();
    state.counters["row"] = window->Listbox1->itemIndex();
}

// The wheel down and, once at the end, up again.
void ListWheel(benchmark::State& state) {
    auto window = WindowOnHugeList();
    QScrollBar* bar = window->Listbox1->verticalScrollBar();
    bool down = true;
    for (auto _ : state) {
        if (bar->value() == bar->maximum())
            down = false;
        else if (bar->value() == bar->minimum())
            down = true;
        Wheel(*window->Listbox1, down);
    }
    state.counters["rows"] = window->Listbox1->lineCount();
}

} // namespace

BENCHMARK_CAPTURE(ListKeys, down_500000, std::vector<Qt::Key>{Qt::Key_Down})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListKeys, page_down_500000, std::vector<Qt::Key>{Qt::Key_PageDown})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListKeys, end_home_500000, std::vector<Qt::Key>{Qt::Key_End, Qt::Key_Home})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ListWheel)->Name("ListWheel/500000")->Unit(benchmark::kMillisecond);
