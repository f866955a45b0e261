#include "host/driver/server/FieldIo.h"

#include <charconv>

namespace host {

std::string FieldIo::ToText(float value) {
    char text[32];
    return {text, std::to_chars(text, std::end(text), value).ptr};
}

}  // namespace host
