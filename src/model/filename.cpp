// SPDX-License-Identifier: GPL-3.0-or-later
#include "filename.h"

#include "utf8.h"

namespace model {

namespace {

// The first and last of the characters that stand for kept bytes 0x80 to 0xFF.
constexpr char16_t FirstKept = 0xDC80;
constexpr char16_t LastKept = 0xDCFF;

bool IsKeptByte(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    // A low surrogate after a high one is half of a character beyond U+FFFF, not a kept byte.
    return c >= FirstKept && c <= LastKept && (i == 0 || !text[i - 1].isHighSurrogate());
}

} // namespace

QString ArgumentText(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0; // the first byte not yet taken
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = Utf8CharacterLength(bytes.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(start, i - start));
        text += QChar(char16_t(FirstKept + (static_cast<unsigned char>(bytes[i]) - 0x80)));
        start = ++i;
    }
    text += QString::fromUtf8(bytes.sliced(start));
    return text;
}

QStringList ArgumentTexts(int argc, const char* const* argv) {
    QStringList texts;
    for (int i = 1; i < argc; ++i)
#ifdef Q_OS_UNIX
        texts << ArgumentText(QByteArrayView(argv[i]));
#else
        texts << QString::fromLocal8Bit(argv[i]); // the system's own code page
#endif
    return texts;
}

QByteArray NativeName(const QString& name) {
    QByteArray bytes;
    qsizetype start = 0; // the first character not yet taken
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsKeptByte(name, i))
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        bytes += char(name[i].unicode() - FirstKept + 0x80);
        start = i + 1;
    }
    bytes += QStringView(name).sliced(start).toUtf8();
    return bytes;
}

QString ShownName(const QString& name) {
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsKeptByte(name, i) || shown[i].category() == QChar::Other_Control)
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

} // namespace model
