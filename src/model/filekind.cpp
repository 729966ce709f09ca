// SPDX-License-Identifier: GPL-3.0-or-later
#include "filekind.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace model {

QString FileKindText(FileKind kind) {
    switch (kind) {
    case FileKind::Regular:
        return QStringLiteral("eine Datei");
    case FileKind::Folder:
        return QStringLiteral("ein Ordner");
    case FileKind::Pipe:
        return QStringLiteral("eine benannte Pipe (FIFO)");
    case FileKind::CharacterDevice:
        return QStringLiteral("ein zeichenorientiertes Gerät");
    case FileKind::BlockDevice:
        return QStringLiteral("ein blockorientiertes Gerät (etwa eine Festplatte)");
    case FileKind::Socket:
        return QStringLiteral("ein Socket");
    case FileKind::Other:
        break;
    }
    return QStringLiteral("keine gewöhnliche Datei");
}

FileKind FileKindOfMode(unsigned mode) {
#ifdef Q_OS_UNIX
    const auto m = mode_t(mode);
    if (S_ISREG(m))
        return FileKind::Regular;
    if (S_ISDIR(m))
        return FileKind::Folder;
    if (S_ISFIFO(m))
        return FileKind::Pipe;
    if (S_ISCHR(m))
        return FileKind::CharacterDevice;
    if (S_ISBLK(m))
        return FileKind::BlockDevice;
    if (S_ISSOCK(m))
        return FileKind::Socket;
#else
    Q_UNUSED(mode);
#endif
    return FileKind::Other;
}

} // namespace model
