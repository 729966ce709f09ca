// SPDX-License-Identifier: GPL-3.0-or-later
#include "filekind.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace model {

QString FileKindText(FileKind kind) {
    switch (kind) {
    case FileKind::Regular:
        return QCoreApplication::translate("model::FileKind", "eine Datei");
    case FileKind::Folder:
        return QCoreApplication::translate("model::FileKind", "ein Ordner");
    case FileKind::Pipe:
        return QCoreApplication::translate("model::FileKind", "eine benannte Pipe (FIFO)");
    case FileKind::CharacterDevice:
        return QCoreApplication::translate("model::FileKind", "ein zeichenorientiertes Gerät");
    case FileKind::BlockDevice:
        return QCoreApplication::translate("model::FileKind",
                                           "ein blockorientiertes Gerät (etwa eine Festplatte)");
    case FileKind::Socket:
        return QCoreApplication::translate("model::FileKind", "ein Socket");
    case FileKind::Other:
        break;
    }
    return QCoreApplication::translate("model::FileKind", "keine gewöhnliche Datei");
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
