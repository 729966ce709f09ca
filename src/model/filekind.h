// SPDX-License-Identifier: GPL-3.0-or-later
// What kind of thing a file name stands for, and how a message names it.
#pragma once

#include <QString>

namespace model {

enum class FileKind { Regular, Folder, Pipe, CharacterDevice, BlockDevice, Socket, Other };

// The kind with its article, as a message names it: "ein Ordner", "ein Socket".
QString FileKindText(FileKind kind);

// The kind of a file by its mode, as stat() gives it (Unix).
FileKind FileKindOfMode(unsigned mode);

} // namespace model
