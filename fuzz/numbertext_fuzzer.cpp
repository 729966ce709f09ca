// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of number texts: TextToReal and ParseReal must give what an
// independent reading of the same text gives, 0 for a text that is not a number, and for a
// value too large for a double report model::FloatingPointOverflow and nothing else.
//
// The first byte chooses how the rest becomes text: Latin-1 bytes, UTF-16 code units, or runs
// (a character and a repeat count), which makes texts of up to 150000 characters from short
// inputs.
#include "fuzzcommon.h"
#include "numberreference.h"

#include "model/floatingpointoverflow.h"
#include "model/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

QString TextOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    const std::uint8_t mode = data[0] % 3;
    ++data;
    --size;
    if (mode == 0)
        return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    if (mode == 1) {
        QString text;
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text += QChar(char16_t(data[i] | (data[i + 1] << 8)));
        return text;
    }
    // Runs: a count byte below 240 repeats its character that many times plus one; 240 and
    // above give 2^16 and more, up to 150000 characters in all.
    constexpr qsizetype Longest = 150000;
    QString text;
    for (std::size_t i = 0; i + 1 < size && text.size() < Longest; i += 2) {
        const int n = data[i + 1];
        const qsizetype count = n < 240 ? n + 1 : qsizetype(1) << std::min(n - 224, 20);
        text += QString(std::min(count, Longest - text.size()), QChar(char16_t(data[i])));
    }
    return text;
}

struct Outcome {
    bool overflow = false;
    double value = 0;
};

template <class Read> Outcome Run(Read read) {
    Outcome outcome;
    try {
        outcome.value = read();
    } catch (const model::FloatingPointOverflow&) {
        outcome.overflow = true;
    }
    // Any other exception leaves the fuzzer, which reports it.
    return outcome;
}

void Expect(const char* operation, const QString& text, const fuzzref::Reading& expected,
            const Outcome& got) {
    if (expected.kind == fuzzref::Reading::Unspecified) {
        // Any finite value or an overflow will do.
        if (!got.overflow && !std::isfinite(got.value))
            fuzz::Fail(operation, text, "gave a value that is not finite");
        return;
    }
    if (expected.kind == fuzzref::Reading::Overflow) {
        if (!got.overflow)
            fuzz::Fail(operation, text, "gave a value where an overflow was due");
        return;
    }
    if (got.overflow)
        fuzz::Fail(operation, text, "reported an overflow for a value a double holds");
    if (std::memcmp(&got.value, &expected.value, sizeof(double)) != 0) {
        std::fprintf(stderr, "expected %.17g, got %.17g\n", expected.value, got.value);
        fuzz::Fail(operation, text, "gave another value than the independent reading");
    }
}

std::u16string_view View(const QString& text) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                               std::size_t(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = TextOf(data, size);

    Expect("TextToReal", text, fuzzref::ReadText(View(text)),
           Run([&] { return model::TextToReal(text); }));
    Expect("ParseReal", text, fuzzref::ReadTextWithComma(View(text)),
           Run([&] { return model::ParseReal(text); }));
    return 0;
}
