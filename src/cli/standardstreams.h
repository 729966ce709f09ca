// SPDX-License-Identifier: GPL-3.0-or-later
// What a run says on standard output and standard error, and the codes it exits with.
#pragma once

#include <QString>
#include <cstdio>

namespace cli {

// Exit codes of a run.
enum ExitCode : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// One line in UTF-8, for messages on standard error.
void WriteLine(std::FILE* stream, const QString& line);

// The outputs a run writes into files.
enum class Output { Picture, Table, Worksheet };
// The one line on standard error that says an output was not saved, and why.
void TellNotSaved(std::FILE* err, Output output, const QString& reason);

// Text for standard output, every write checked; the first failure is kept.
class Printer {
public:
    explicit Printer(std::FILE* stream) : m_stream(stream) {}
    void print(const QString& text);
    void printLine(const QString& line) { print(line + u'\n'); }
    // Writes out what is still buffered. False when anything printed was not written.
    bool finish();
    // The exit code after a failure: one line on `err`; nothing when the reader has gone (a
    // closed pipe), which is no fault of the run.
    int failure(std::FILE* err, int code) const;

private:
    std::FILE* m_stream;
    int m_error = 0;
};

// Prints a text, for --help and --version; gives the exit code.
int PrintAll(const QString& text, std::FILE* out, std::FILE* err);

} // namespace cli
