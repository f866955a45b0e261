#pragma once

#include <stdexcept>

namespace host {

/// What ends the host's run, with one line for the user. Never thrown while the module's code is on the stack.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
