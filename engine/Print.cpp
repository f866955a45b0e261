#include "engine/Print.h"

void PrintList(PrintLevel level, std::string_view format, FormatArgs args) {
    // On the stack, since running out of memory is among the things reported.
    char line[4096];
    FormatListTo(line, format, args);
    gm->LevelPrintf(level, "%s", line);
}

void PrintUnwrittenFile(std::string_view path) {
    PrintWarning("Can't write '%s'", path);
}

void PrintTiming(double seconds, std::string_view name) {
    const std::string line = Format("%s TIMING: %f", name, seconds);
    gm->DPrintf("%s", line.c_str());
    gm->Printf("%s", line.c_str());
}
