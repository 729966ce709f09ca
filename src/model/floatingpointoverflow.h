// SPDX-License-Identifier: GPL-3.0-or-later
// The error that reading a number too large for a double raises. The window's event dispatch
// reports it like any other error that ends a handler.
#pragma once

#include <QtGlobal>
#include <stdexcept>

namespace model {

// A reading whose result is too large for a double. Its text is the German error text,
// which the error report translates.
class FloatingPointOverflow : public std::runtime_error {
public:
    FloatingPointOverflow()
        : std::runtime_error(QT_TRANSLATE_NOOP("platform::ErrorReport", "Gleitkommaüberlauf")) {}
};

} // namespace model
