#include "host/services/Names.h"

namespace host {

std::string CanonicalName(std::string_view name) {
    std::string canonical(name);
    for (char& character : canonical) character = character == '\\' ? '/' : platform::ToLower(character);
    return canonical;
}

}  // namespace host
