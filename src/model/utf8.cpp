// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

#include <QStringDecoder>
#include <cstring>

namespace model {

int Utf8CharacterLength(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char lead = data[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    if (data[1] < low || data[1] > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if (data[k] < 0x80 || data[k] > 0xBF)
            return 0;
    return length;
}

qsizetype FirstInvalidUtf8(QByteArrayView bytes) {
    constexpr quint64 HighBits = 0x8080808080808080u;
    qsizetype i = 0;
    while (i < bytes.size()) {
        // Plain ASCII, as most of a catalogue is, eight bytes at a time.
        quint64 word = 0;
        if (i + qsizetype(sizeof word) <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & HighBits) == 0) {
                i += qsizetype(sizeof word);
                continue;
            }
        }
        const int length = Utf8CharacterLength(bytes.sliced(i));
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

void AssignUtf8Line(QString& text, QByteArrayView line) {
    text.resize(line.size()); // UTF-16 never takes more code units than UTF-8 takes bytes
    // An ASCII line, as nearly all are, is copied character by character; others decoded.
    QChar* const out = text.data();
    qsizetype k = 0;
    for (; k < line.size() && uchar(line[k]) < 0x80; ++k)
        out[k] = QChar(uchar(line[k]));
    if (k == line.size())
        return;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    text.truncate(decoder.appendToBuffer(out, line) - text.constData());
}

QString Utf8LineText(QByteArrayView line) {
    QString text;
    AssignUtf8Line(text, line);
    return text;
}

} // namespace model
