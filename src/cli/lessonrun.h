// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons on the command line: a cluster's members, its age estimate and its picture
// (--cluster), the lesson window's picture for a state (--lesson with --render), and the lesson
// window opened in that state (--lesson without it).
#pragma once

#include "lessons/lessonscene.h"

#include "model/commandline.h"

#include <cstdio>

namespace uhrd {
class Thrdform;
}

namespace cli {

// Binds the main window's "Sternentwicklung…" (Ctrl+L) to the lesson window with the outputs
// writers. With --lesson among the options, the window opens at once in the state they
// describe (LessonStateOf).
void BindLessonWindow(uhrd::Thrdform& window, const model::CommandLine& options = {});

// The lesson window's state that the options describe.
lessons::LessonState LessonStateOf(const model::CommandLine& options);

// Writes the picture and the table, then prints the list and the fitted age (its last line).
int RunLesson(const model::CommandLine& options, std::FILE* out, std::FILE* err);

} // namespace cli
