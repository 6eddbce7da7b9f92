#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Base of the errors the application's top-level handler shows in the
// standard error box before the program goes on.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A malformed number where a text file must hold one.
class InputError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// A file that cannot be opened, read or written.
class IOError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// A typed text (dialog field) that does not convert to a number.
class ConvertError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

}  // namespace platform
