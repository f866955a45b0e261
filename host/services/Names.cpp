#include "host/services/Names.h"

namespace host {

std::string CanonicalName(std::string_view name) {
    std::string canonical(name);
    Canonicalize(canonical);
    return canonical;
}

void Canonicalize(std::string& name) {
    for (char& character : name) character = character == '\\' ? '/' : platform::ToLower(character);
}

}  // namespace host
