// Errors that the platform raises inside event handlers and reports at the event loop.
#pragma once

#include <stdexcept>

namespace platform {

// A reading whose result is too large for a double. Its text is the German error text.
class FloatingPointOverflow : public std::runtime_error {
public:
    FloatingPointOverflow() : std::runtime_error("Gleitkommaüberlauf") {}
};

} // namespace platform
