// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguefile.h"

#include "model/filekind.h"
#include "model/filename.h"
#include "model/systemreason.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

QString NotAFile(model::FileKind kind) {
    if (kind == model::FileKind::Folder)
        return QCoreApplication::translate("platform::CatalogueFile",
                                           "das ist ein Ordner, keine Datei.");
    return QCoreApplication::translate(
               "platform::CatalogueFile",
               "das ist keine Datei, sondern %1; gelesen werden nur Dateien und mit "
               "„-“ die Standardeingabe.")
        .arg(model::FileKindText(kind));
}

#ifdef Q_OS_UNIX
// Reads up to `limit` bytes, or to the end; false on a read error (errno tells which).
bool ReadUpTo(int fd, qint64 limit, QByteArray& bytes) {
    constexpr qint64 Chunk = 1 << 16;
    for (;;) {
        const qint64 want = std::min(Chunk, limit - bytes.size());
        if (want <= 0)
            return true;
        const qsizetype old = bytes.size();
        bytes.resize(old + want);
        const ssize_t got = ::read(fd, bytes.data() + old, std::size_t(want));
        if (got < 0) {
            bytes.resize(old);
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.resize(old + got);
        if (got == 0)
            return true;
    }
}

// Why a name cannot be opened, by the system's error number.
QString OpenFault(int error) {
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("platform::CatalogueFile", "die Datei gibt es nicht.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("platform::CatalogueFile", "der Dateiname ist zu lang.");
    default:
        return QCoreApplication::translate("platform::CatalogueFile",
                                           "sie lässt sich nicht öffnen (%1).")
            .arg(model::SystemReason(error));
    }
}

// The bytes of standard input or of a regular file, or the fault. Nothing but a regular file
// is opened: a pipe without a writer would wait for ever, and a device may act on its opening.
QString ReadBytes(const QString& path, QByteArray& bytes) {
    if (path == u"-") {
        if (!ReadUpTo(STDIN_FILENO, model::MaxCatalogueBytes + 1, bytes)) {
            const int error = errno;
            return QCoreApplication::translate("platform::CatalogueFile",
                                               "sie lässt sich nicht lesen (%1).")
                .arg(model::SystemReason(error));
        }
        return {};
    }
    const QByteArray name = model::NativeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return OpenFault(errno);
    if (model::FileKindOfMode(status.st_mode) != model::FileKind::Regular)
        return NotAFile(model::FileKindOfMode(status.st_mode));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return OpenFault(errno);
    QString fault;
    // The name may have been given to something else in between.
    if (::fstat(fd, &status) != 0 ||
        model::FileKindOfMode(status.st_mode) != model::FileKind::Regular)
        fault = NotAFile(model::FileKindOfMode(status.st_mode));
    else if (status.st_size > model::MaxCatalogueBytes)
        fault = model::CatalogueTooLarge();
    else if (bytes.reserve(qsizetype(status.st_size) + 1); // the whole file in one block
             !ReadUpTo(fd, model::MaxCatalogueBytes + 1, bytes))
        fault = QCoreApplication::translate("platform::CatalogueFile",
                                            "sie lässt sich nicht lesen (%1).")
                    .arg(model::SystemReason(errno));
    ::close(fd);
    return fault;
}
#else
QString ReadBytes(const QString& path, QByteArray& bytes) {
    QFile file;
    if (path == u"-") {
        if (!file.open(stdin, QIODevice::ReadOnly))
            return QCoreApplication::translate("platform::CatalogueFile",
                                               "sie lässt sich nicht öffnen (%1).")
                .arg(file.errorString());
    } else {
        const QFileInfo info(path);
        if (!info.exists())
            return QCoreApplication::translate("platform::CatalogueFile",
                                               "die Datei gibt es nicht.");
        if (!info.isFile())
            return NotAFile(info.isDir() ? model::FileKind::Folder : model::FileKind::Other);
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return QCoreApplication::translate("platform::CatalogueFile",
                                               "sie lässt sich nicht öffnen (%1).")
                .arg(file.errorString());
        if (file.size() > model::MaxCatalogueBytes)
            return model::CatalogueTooLarge();
    }
    bytes = file.read(model::MaxCatalogueBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QCoreApplication::translate("platform::CatalogueFile",
                                           "sie lässt sich nicht lesen (%1).")
            .arg(file.errorString());
    return {};
}
#endif

} // namespace

model::CatalogueCheck ReadCatalogueFile(const QString& path, const model::CheckProgress& progress) {
    QByteArray bytes;
    model::CatalogueCheck check;
    if (const QString fault = ReadBytes(path, bytes); !fault.isEmpty())
        check.fault = fault;
    else
        check = model::CheckCatalogue(bytes, progress); // more than the limit is refused there
    if (!check.accepted())
        check.file = path;
    return check;
}

} // namespace platform
