// A host built with the platform's own compiler ABI, which loads the module as such an engine would and checks it.
//
// msvc_host MODULE GAME_FOLDER [LOADS]: loads the DLL LOADS times (20 by default) in this process. Each time it
// imports the exports by name and by ordinal, hands the module an engine of its own, and runs start-up, frames, the
// console, a command, a level with entities and a trace, and shutdown. At the end it compares the process's memory,
// the allocator's blocks and the files of the working folder after the first unload with those after the last.
// Exits with 0 when every check held.

#include "tests/windows/msvc_host/Boundary.h"
#include "tests/windows/msvc_host/System.h"

namespace {

// Text and output.

size_t Length(const char* text) {
    // Counts the characters before the terminator, so the text must be terminated. Copy and Append
    // below cannot run without a bound taken from this or from a capacity.
    size_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

// Folds the letters A to Z alone; digits, punctuation and characters outside ASCII come back
// unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Equal(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    // The loop stops at the first difference or at the end of a, so the texts are equal only if
    // both stand at their terminator here. With "ab" and "abc" it compares '\0' with 'c' and gives
    // false.
    return *a == *b;
}

bool EqualNoCase(const char* a, const char* b) {
    while (*a != '\0' && Lower(*a) == Lower(*b)) ++a, ++b;
    return Lower(*a) == Lower(*b);
}

bool StartsWith(const char* text, const char* prefix) {
    while (*prefix != '\0' && *text == *prefix) ++text, ++prefix;
    // A text shorter than the prefix stops the loop at the text's terminator, with characters of
    // the prefix left, and so does not match.
    return *prefix == '\0';
}

// Unlike StartsWith, this ignores case, so the suffix ".new" also matches a file named "A.NEW".
// The length test comes first because the subtraction would otherwise point before the start of a
// short text.
bool EndsWith(const char* text, const char* suffix) {
    const size_t length = Length(text), suffixLength = Length(suffix);
    return length >= suffixLength && EqualNoCase(text + length - suffixLength, suffix);
}

// Compares exactly length characters and does not stop at a terminator, so both buffers must be
// that long. Archive uses this to notice a change even behind the end of the path's text.
bool SameText(const char* a, const char* b, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

/// Copies at most capacity - 1 characters and terminates.
void Copy(char* to, size_t capacity, const char* from) {
    size_t i = 0;
    // Counts the terminator in: with a capacity of 4, "abcdef" becomes "abc". The capacity must be
    // at least 1, because the terminator below is written in every case.
    for (; from[i] != '\0' && i + 1 < capacity; ++i) to[i] = from[i];
    to[i] = '\0';
}

// The target must already hold a terminated text within its capacity. What does not fit is cut off
// without notice, as in Copy.
void Append(char* to, size_t capacity, const char* from) {
    const size_t length = Length(to);
    Copy(to + length, capacity - length, from);
}

void WriteOut(const char* text) {
    uint32_t written = 0;
    WriteFile(GetStdHandle(kStdOutput), text, static_cast<uint32_t>(Length(text)), &written, nullptr);
}

/// Formats as wvsprintfA does: no floating-point numbers, at most 1024 characters.
void FormatV(char (&buffer)[1100], const char* format, va_list arguments) {
    // The array's length is part of the parameter's type, so a buffer of another size does not
    // compile. Its 1100 characters hold the 1024 that wvsprintfA writes at most, and the
    // terminator.
    wvsprintfA(buffer, format, arguments);
}

// Adds no line break of its own, while Check does. Its formats are those of wvsprintfA, so callers
// convert floats to integers or use FloatText.
void Print(const char* format, ...) {
    char line[1100];
    va_list arguments;
    va_start(arguments, format);
    FormatV(line, format, arguments);
    va_end(arguments);
    WriteOut(line);
}

// Counts over all loads. HostMain stops loading once it is above zero and derives the exit code
// from it.
int g_nFailures = 0;
bool g_bVerbose = false;

// Reports a broken expectation and goes on; callers must return themselves where the next step
// would use a null pointer. The arguments are evaluated even if the check holds, which is why
// several callers replace a null text by "(null)" or guard a pointer inside the argument list.
void Check(bool holds, const char* format, ...) {
    if (holds) return;
    ++g_nFailures;
    char line[1100];
    va_list arguments;
    va_start(arguments, format);
    FormatV(line, format, arguments);
    va_end(arguments);
    WriteOut("FAILED: ");
    WriteOut(line);
    WriteOut("\n");
}

/// A float as text with three decimals, which wvsprintfA cannot write.
const char* FloatText(float value, char (&text)[32]) {
    // Splits the number into sign, whole part and thousandths: -2.5 gives a minus, 2 and 500, and
    // so "-2.500". The magnitude must fit an unsigned 32-bit integer, which has at most ten
    // digits, so both arrays are long enough.
    const bool negative = value < 0.0f;
    const float magnitude = negative ? -value : value;
    const uint32_t whole = static_cast<uint32_t>(magnitude);
    const uint32_t thousandths = static_cast<uint32_t>((magnitude - static_cast<float>(whole)) * 1000.0f + 0.5f);
    char* out = text;
    if (negative) *out++ = '-';
    char digits[16];
    int count = 0;
    uint32_t rest = whole;
    do {
        // The digits come out lowest first, 120 as '0', '2', '1', and the loop after this one
        // copies them backwards. Testing at the end of the loop gives the number 0 its one digit.
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (count > 0) *out++ = digits[--count];
    *out++ = '.';
    *out++ = static_cast<char>('0' + thousandths / 100 % 10);
    *out++ = static_cast<char>('0' + thousandths / 10 % 10);
    *out++ = static_cast<char>('0' + thousandths % 10);
    *out = '\0';
    return text;
}

}  // namespace

// Ends the process at once, so no later check and no summary runs. The exit code 3 tells this case
// from failed checks (1) and a wrong command line (2).
[[noreturn]] void UnexpectedCall(const char* interfaceName, int slot) {
    Print("FAILED: the module called slot %d of %s, which the host does not offer\n", slot, interfaceName);
    ExitProcess(3);
}

namespace {

// The allocator: a heap of the host's own, which counts its blocks.

struct BlockHeader {
    // Lets Free take the right number off the byte count, since the module passes only the block's
    // address.
    size_t size;
    // The first word says whether the header was moved up to reach its alignment; the other two
    // only fill the header up to 16 bytes.
    uint32_t reserved[3];
};
// The block starts right behind the header, so it is aligned to 16 only if the header's size is a
// multiple of 16.
static_assert(sizeof(BlockHeader) == 16);

// Places a 16-byte header before each block it lends and keeps a running count of blocks and
// bytes. HostMain expects the block count to be zero after each unload, so whatever the host
// allocates here for itself must also be given back within the load.
class Allocator final : public IEngineAllocator {
public:
    void* Alloc(size_t size, int32_t) override {
        // The heap is made at the first request, because the object is initialised at compile time
        // and no constructor code runs for it. It is kept for all loads.
        if (!m_hHeap) m_hHeap = HeapCreate(0, 0, 0);
        // The 8 extra bytes pay for the alignment. A request for 20 bytes takes 44; if the heap
        // gives 0x1008, the header moves to 0x1010, the block lies at 0x1020 and ends at 0x1034,
        // exactly where the 44 bytes end.
        auto* header = static_cast<BlockHeader*>(HeapAlloc(m_hHeap, 0, size + sizeof(BlockHeader) + 8));
        if (!header) return nullptr;
        // The heap's blocks are aligned to 8 bytes; the header keeps the block after it at 16.
        auto* aligned = reinterpret_cast<BlockHeader*>((reinterpret_cast<uintptr_t>(header) + 15) & ~uintptr_t(15));
        // A moved header leaves at least 8 free bytes before it, and the last 4 of them keep the
        // address that the heap gave. In the example above, 0x100C holds 0x1008. An address fits
        // in that word because the host is a 32-bit program.
        if (aligned != header) reinterpret_cast<uint32_t*>(aligned)[-1] = reinterpret_cast<uintptr_t>(header);
        aligned->size = size;
        aligned->reserved[0] = aligned == header ? 0 : 1;
        ++blocks;
        bytes += size;
        return aligned + 1;
    }
    void Free(void* block) override {
        // A null block is accepted and not counted; StringPool::Empty relies on this for entries
        // that never got a buffer.
        if (!block) return;
        BlockHeader* aligned = static_cast<BlockHeader*>(block) - 1;
        // HeapFree must get the address that HeapAlloc gave, so a moved block's start is read back
        // from the word before its header.
        void* start =
            aligned->reserved[0] ? reinterpret_cast<void*>(reinterpret_cast<uint32_t*>(aligned)[-1]) : aligned;
        --blocks;
        bytes -= aligned->size;
        // Compares addresses, so a watch must be set while its block is alive, and its count
        // speaks for that block only until the heap lends the address again.
        for (int i = 0; i < kWatchedBlocks; ++i) watchedFrees[i] += block == watched[i] ? 1 : 0;
        HeapFree(m_hHeap, 0, start);
    }
    void CreateTag(int32_t tag, size_t size, int32_t flags, const char* name) override {
        if (tag == 3 && size == 33554432 && flags == 1 && Equal(name, "client tag")) clientTagCreated = true;
    }
    void ResetTag(int32_t) override {}
    void LogCheckpoint(const char* format, ...) override {
        // Labels beyond the array are dropped. CheckStartUp sets the count back before each
        // start-up, so the 128 places serve one load at a time.
        if (checkpoints == kMaxCheckpoints) return;
        char line[1100];
        va_list arguments;
        va_start(arguments, format);
        FormatV(line, format, arguments);
        va_end(arguments);
        Copy(checkpointLabels[checkpoints++], sizeof checkpointLabels[0], line);
    }
    int32_t GetUsedMemory() override { return static_cast<int32_t>(bytes); }
    int32_t GetTotalMemory() override { return 256 << 20; }
    const char* GetTagUsage(int32_t) override { return "-"; }

    static constexpr int kMaxCheckpoints = 128;
    int32_t blocks = 0;
    size_t bytes = 0;
    /// Blocks whose releases are counted.
    static constexpr int kWatchedBlocks = 2;
    const void* watched[kWatchedBlocks] = {};
    int watchedFrees[kWatchedBlocks] = {};

    // Starts counting the frees of a block anew. Index 0 is set again by one check after another,
    // while kHostTypeBlock keeps its watch from CheckTypeBuilders until CheckShutdown, so checks
    // in between must not reuse it.
    void Watch(int index, const void* block) {
        watched[index] = block;
        watchedFrees[index] = 0;
    }
    bool clientTagCreated = false;
    int checkpoints = 0;
    char checkpointLabels[kMaxCheckpoints][64] = {};

private:
    Handle m_hHeap = nullptr;
};
constinit Allocator g_allocator;

// Console variables, which stay the host's across loads: their names are copied.

void FormatInt(int32_t value, char* text, size_t capacity) {
    char line[1100];
    // On 32-bit Windows a va_list is a pointer to the arguments as they lie on the stack, each
    // integer in 4 bytes. The address of the one value therefore serves as a list with a single
    // argument, and no variadic helper is needed.
    wvsprintfA(line, "%d", reinterpret_cast<va_list>(&value));
    Copy(text, capacity, line);
}

// Keeps each variable in an integer, a float and a text form, which the three static setters bring
// into step. The variables live in a fixed array, so a pointer handed out stays valid for the
// whole run, and values carry over from one load to the next.
class Cvars final : public IEngineCvars {
public:
    CVar* RegisterFloat(const char* name, float value, uint32_t flags) override {
        CVar* cvar = Add(name, flags);
        // The default is applied only to a variable that Add has just made. One known from an
        // earlier load, or registered twice, keeps its present value. The other two register
        // functions follow the same rule.
        if (cvar && m_bCreated) SetFloatValue(*cvar, value);
        return cvar;
    }
    CVar* RegisterInt(const char* name, int32_t value, uint32_t flags) override {
        CVar* cvar = Add(name, flags);
        if (cvar && m_bCreated) SetIntValue(*cvar, value);
        return cvar;
    }
    CVar* RegisterString(const char* name, const char* value, uint32_t flags) override {
        CVar* cvar = Add(name, flags);
        if (cvar && m_bCreated) SetStringValue(*cvar, value);
        return cvar;
    }
    CVar* Find(const char* name) override {
        for (int i = 0; i < count; ++i) {
            if (EqualNoCase(m_Names[i], name)) return &m_Vars[i];
        }
        return nullptr;
    }
    // Reading an unknown name gives zero or an empty text and creates nothing; the setters below
    // ignore such a name in the same way.
    int32_t GetInt(const char* name) override { return Find(name) ? Find(name)->intValue : 0; }
    float GetFloat(const char* name) override { return Find(name) ? Find(name)->floatValue : 0.0f; }
    const char* GetString(const char* name) override { return Find(name) ? Find(name)->text : ""; }
    void SetInt(const char* name, int32_t value, int32_t) override {
        if (CVar* cvar = Find(name)) SetIntValue(*cvar, value);
    }
    void SetFloat(const char* name, float value, int32_t) override {
        if (CVar* cvar = Find(name)) SetFloatValue(*cvar, value);
    }
    void SetString(const char* name, const char* value, int32_t) override {
        if (CVar* cvar = Find(name)) SetStringValue(*cvar, value);
    }
    void Reset(const char*) override {}

    static void SetIntValue(CVar& cvar, int32_t value) {
        cvar.intValue = value;
        cvar.floatValue = static_cast<float>(value);
        FormatInt(value, cvar.text, sizeof cvar.text);
    }
    static void SetFloatValue(CVar& cvar, float value) {
        cvar.floatValue = value;
        // The conversion cuts towards zero, so 2.75 is kept as 2 in the integer form, 2.75 in the
        // float and "2.750" in the text.
        cvar.intValue = static_cast<int32_t>(value);
        char text[32];
        Copy(cvar.text, sizeof cvar.text, FloatText(value, text));
    }
    static void SetStringValue(CVar& cvar, const char* value) {
        Copy(cvar.text, sizeof cvar.text, value ? value : "");
        // The text is kept as given, null as empty, while both numbers come from the whole number
        // at its start: "12 units" gives 12 and 12.0.
        cvar.intValue = ParseInt(cvar.text);
        cvar.floatValue = static_cast<float>(cvar.intValue);
    }
    // Reads an optional minus and the digits after it and stops at the first other character:
    // "-12x" gives -12, and a text without digits gives 0. The number must fit 32 bits. HostMain
    // uses this for the LOADS argument too.
    static int32_t ParseInt(const char* text) {
        const bool negative = *text == '-';
        if (negative) ++text;
        int32_t value = 0;
        while (*text >= '0' && *text <= '9') value = value * 10 + (*text++ - '0');
        return negative ? -value : value;
    }

    static constexpr int kCapacity = 512;
    // Grows over the whole run and is never set back, since the variables outlive the module.
    int count = 0;
    int registrations = 0;  ///< Of the current load.

private:
    CVar* Add(const char* name, uint32_t flags) {
        // Counted before the name is looked up, so a later load, which finds its variables already
        // made, still has to reach kClientVariables.
        ++registrations;
        m_bCreated = false;
        if (CVar* cvar = Find(name)) return cvar;
        // With the table full the module gets null, and m_bCreated stays false, so the register
        // functions touch nothing.
        if (count == kCapacity) return nullptr;
        m_bCreated = true;
        Copy(m_Names[count], sizeof m_Names[0], name);
        CVar& cvar = m_Vars[count];
        // The variable points to the host's copy of the name, cut to 63 characters if need be,
        // because the module's own string is gone after the unload.
        cvar.name = m_Names[count];
        cvar.flags = flags;
        ++count;
        return &cvar;
    }

    bool m_bCreated = false;
    CVar m_Vars[kCapacity] = {};
    char m_Names[kCapacity][64] = {};
};
constinit Cvars g_cvars;

// The commands: the module's handlers, which the host forgets before it unloads the module, and the lines that it is
// asked to run.

class Commands final : public IEngineCommands {
public:
    void AddCommand(const char* name, CommandHandler handler, uint32_t, const char*) override {
        // Commands beyond the capacity are dropped. A name added twice takes two places, and Find
        // answers with the first.
        if (count == kCapacity) return;
        Copy(m_Names[count], sizeof m_Names[0], name);
        m_Handlers[count++] = handler;
    }
    void ExecuteText(const char* line, int32_t mode) override {
        // Mode 0 runs the line before returning; every other mode puts it in the queue for the
        // next RunQueued.
        if (mode == 0) {
            Run(line);
            return;
        }
        // A line that finds the queue full is dropped, and a long one is cut to 255 characters.
        if (queued < kQueue) Copy(m_Queue[queued++], sizeof m_Queue[0], line);
    }
    void ExecuteXString(const XString& line) override { ExecuteText(line.text, 2); }
    const char* CompleteCommand(const char*, bool) override { return nullptr; }

    /// Runs the queued lines, as an engine does at the start of its frame.
    void RunQueued() {
        // The count is read anew at each turn, so a line that a handler queues while this loop
        // runs is still run in the same pass. The queue's 64 places bound the loop, because
        // nothing is taken out until it ends.
        for (int i = 0; i < queued; ++i) Run(m_Queue[i]);
        queued = 0;
    }
    /// Runs a line: a command of the module's with its arguments, or a variable with its value.
    void Run(const char* line) {
        // Recorded before the line is understood, so unknown commands and blank lines count as
        // well. CheckConsole reads both fields to see that a typed line arrived.
        Copy(lastLine, sizeof lastLine, line);
        ++linesRun;
        CVarsContainer arguments = {};
        // The words live in this call's frame and the arguments only point to them, so their texts
        // are valid only until the handler returns.
        char words[16][128];
        const char* cursor = line;
        // Takes at most 16 words and ignores the rest. A semicolon separates words like a space
        // and starts no second command.
        while (arguments.count < 16) {
            while (*cursor == ' ' || *cursor == '\t' || *cursor == ';') ++cursor;
            if (*cursor == '\0') break;
            size_t length = 0;
            while (cursor[length] != '\0' && cursor[length] != ' ' && cursor[length] != '\t' && cursor[length] != ';') {
                ++length;
            }
            char* word = words[arguments.count];
            // Copy knows no length, so the capacity ends the word: for "bind x" the first word has
            // 4 characters and the capacity 5. A word of 128 characters or more is cut to 127,
            // while the cursor still passes all of it.
            Copy(word, length + 1 < sizeof words[0] ? length + 1 : sizeof words[0], cursor);
            cursor += length;
            CEventVar& argument = arguments.args[arguments.count++];
            argument.type = CEventVar::String;
            argument.stale = 0x1E;  // every form but the text must be worked out
            argument.text = word;
            argument.poolHandle = -1;
        }
        // The unused arguments are marked as holding nothing. Beside the bits of 0x1E, their mask
        // 0x1F also sets the lowest one, which stays clear above because the text is given there.
        for (int i = arguments.count; i < 16; ++i) {
            arguments.args[i].type = CEventVar::None;
            arguments.args[i].stale = 0x1F;
            arguments.args[i].poolHandle = -1;
        }
        if (arguments.count == 0) return;
        // A command wins over a variable of the same name. A variable named without a value is
        // left as it is, and an unknown word is ignored.
        if (CommandHandler handler = Find(words[0])) {
            handler(&arguments);
        } else if (CVar* cvar = g_cvars.Find(words[0]); cvar && arguments.count > 1) {
            Cvars::SetStringValue(*cvar, words[1]);
        }
    }
    CommandHandler Find(const char* name) {
        for (int i = 0; i < count; ++i) {
            if (EqualNoCase(m_Names[i], name)) return m_Handlers[i];
        }
        return nullptr;
    }
    // The handlers point into the module's code, so this must come before the module is unloaded.
    // Setting the counts to zero is enough, since Find and RunQueued read no further than these.
    void Forget() { count = 0, queued = 0; }

    static constexpr int kCapacity = 256;
    static constexpr int kQueue = 64;
    int count = 0;
    int queued = 0;
    int linesRun = 0;
    char lastLine[256] = {};

private:
    char m_Names[kCapacity][64] = {};
    CommandHandler m_Handlers[kCapacity] = {};
    char m_Queue[kQueue][256] = {};
};
constinit Commands g_commands;

// The file system: reads come from the game folder; what the module writes goes to the folder "written" of the
// working folder, where reads look first.

char g_szGameFolder[260];
constexpr const char* kWrittenFolder = "written\\";

// Puts no separator between the two parts, so the folder must end in one; kWrittenFolder does, and
// HostMain sees to it for the game folder. Forward slashes in either part become backslashes.
void JoinPath(char (&path)[520], const char* folder, const char* name) {
    Copy(path, sizeof path, folder);
    Append(path, sizeof path, name);
    for (char* c = path; *c != '\0'; ++c) {
        if (*c == '/') *c = '\\';
    }
}

/// Makes the folders of a path that is about to be written.
void MakeFolders(const char* path) {
    char folder[520];
    Copy(folder, sizeof folder, path);
    for (char* c = folder; *c != '\0'; ++c) {
        // Cuts the path at each backslash in turn: "written\a\b.txt" makes "written" and then
        // "written\a", but nothing for the file's name. A backslash at the very start is passed
        // over, since the name before it would be empty.
        if (*c != '\\' || c == folder) continue;
        *c = '\0';
        // The answer is not looked at, because most calls find the folder already there. If one is
        // really missing, the CreateFileA that follows fails.
        CreateDirectoryA(folder, nullptr);
        *c = '\\';
    }
}

// Hands the module system file handles as numbers, with 0 for "no file", and so has to translate
// the system's own invalid value at each opening.
class FileSystem final : public IEngineFileSystem {
public:
    intptr_t Open(const char* path, const char* mode) override {
        char full[520];
        // Only the first letter of the mode counts: 'w' makes or empties a file below "written",
        // anything else opens an existing file for reading.
        if (mode[0] == 'w') {
            JoinPath(full, kWrittenFolder, path);
            MakeFolders(full);
            Handle file = CreateFileA(full, kGenericWrite, 0, nullptr, kCreateAlways, 0, nullptr);
            if (file == kInvalidHandle) return 0;
            ++written;
            ++open;
            return reinterpret_cast<intptr_t>(file);
        }
        // Looking in "written" before the game folder lets the module read back what it wrote
        // itself, even if the game ships a file of the same name.
        JoinPath(full, kWrittenFolder, path);
        Handle file = CreateFileA(full, kGenericRead, kShareRead, nullptr, kOpenExisting, 0, nullptr);
        if (file == kInvalidHandle) {
            JoinPath(full, g_szGameFolder, path);
            file = CreateFileA(full, kGenericRead, kShareRead, nullptr, kOpenExisting, 0, nullptr);
        }
        if (file == kInvalidHandle) return 0;
        ++open;
        return reinterpret_cast<intptr_t>(file);
    }
    void Close(intptr_t* file) override {
        // A null pointer or a file already closed does nothing. The handle is set to 0 afterwards,
        // so closing it twice counts once.
        if (!file || *file == 0) return;
        CloseHandle(reinterpret_cast<Handle>(*file));
        *file = 0;
        --open;
    }
    int32_t Read(void* buffer, int32_t size, intptr_t file) override {
        // Starts at 0, so a read that fails answers 0 bytes, just as one at the end of the file
        // does.
        uint32_t read = 0;
        ReadFile(reinterpret_cast<Handle>(file), buffer, static_cast<uint32_t>(size), &read, nullptr);
        return static_cast<int32_t>(read);
    }
    int32_t Write(const void* buffer, int32_t size, intptr_t file) override {
        uint32_t done = 0;
        WriteFile(reinterpret_cast<Handle>(file), buffer, static_cast<uint32_t>(size), &done, nullptr);
        return static_cast<int32_t>(done);
    }
    bool Seek(intptr_t file, int32_t position) override {
        // SetFilePointer gives the new position, or 0xFFFFFFFF when it fails.
        return SetFilePointer(reinterpret_cast<Handle>(file), position, nullptr, kFileBegin) != 0xFFFFFFFFu;
    }
    int32_t GetSize(intptr_t file) override {
        return static_cast<int32_t>(GetFileSize(reinterpret_cast<Handle>(file), nullptr));
    }
    bool Exists(const char* path) override { return Attributes(path) != kInvalidAttributes; }
    int32_t Locate(const char* path, int32_t) override { return Exists(path) ? 1 : 0; }
    // Translates the system's bits into three answers: -1 for a missing path, 8 for a folder and 0
    // for a file.
    int32_t GetAttributes(const char* path) override {
        const uint32_t bits = Attributes(path);
        if (bits == kInvalidAttributes) return -1;
        return (bits & kAttributeDirectory) ? 8 : 0;
    }
    void Touch(const char*) override {}
    intptr_t FindFirst(const char* pattern, FindRecord& found) override {
        char full[520];
        // A search sees the game folder alone; unlike Open and Exists it does not look below
        // "written".
        JoinPath(full, g_szGameFolder, pattern);
        FindDataA data;
        Handle search = FindFirstFileA(full, &data);
        if (search == kInvalidHandle) return 0;
        // The first match is delivered by this call already, so the caller must use the record
        // before it asks FindNext for another.
        Fill(found, data);
        return reinterpret_cast<intptr_t>(search);
    }
    bool FindNext(intptr_t search, FindRecord& found) override {
        FindDataA data;
        if (!FindNextFileA(reinterpret_cast<Handle>(search), &data)) return false;
        Fill(found, data);
        return true;
    }
    void FindClose(intptr_t* search) override {
        // A search that never began, or that was closed before, is left alone. The call below
        // needs its leading colons, because within the class the plain name means this member.
        if (!search || *search == 0) return;
        ::FindClose(reinterpret_cast<Handle>(*search));
        *search = 0;
    }

    int written = 0;  ///< Files opened for writing.
    int open = 0;

private:
    // Looks in the same two places and in the same order as Open does for reading, so that Exists
    // and Open agree.
    static uint32_t Attributes(const char* path) {
        char full[520];
        JoinPath(full, kWrittenFolder, path);
        const uint32_t bits = GetFileAttributesA(full);
        if (bits != kInvalidAttributes) return bits;
        JoinPath(full, g_szGameFolder, path);
        return GetFileAttributesA(full);
    }
    static void Fill(FindRecord& found, const FindDataA& data) {
        Copy(found.name, sizeof found.name, data.fileName);
        found.size = static_cast<int32_t>(data.sizeLow);
        found.attributes = static_cast<int32_t>(data.attributes);
    }
};
constinit FileSystem g_files;

// Input: no key is down and the mouse stands still.

class Input final : public IEngineInput {
public:
    void Update() override { ++updates; }
    // One key at most is down: CheckVideo sets heldKey for a single frame and then puts it back to
    // -1.
    bool IsKeyDown(int32_t key) override { return key == heldKey; }
    bool WasKeyPressed(int32_t) override { return false; }
    bool AnyInput() override { return false; }
    int32_t GetMouseDeltaX() override { return 0; }
    int32_t GetMouseDeltaY() override { return 0; }
    int32_t GetCursorPos() override { return 0; }
    void SetCaptureMode(bool capture) override { m_bCapture = capture; }
    bool IsCaptureMode() override { return m_bCapture; }
    bool GetCapturedKey(int32_t&, int32_t) override { return false; }
    void GetKeyNames(int32_t, XString&, XString&) override {}
    int32_t KeyNameToCode(const XString&) override { return -1; }
    int32_t FindKeyForCommand(const XString&, int32_t) override { return -1; }
    void BindKey(int32_t, int32_t, const char*, bool, bool) override {}
    void UnbindCommand(const XString&) override {}

    int updates = 0;
    int32_t heldKey = -1;  ///< A key that is down, in the engine's codes.

private:
    bool m_bCapture = false;
};
constinit Input g_input;

// Sound: silent, and without samples.

class Sound final : public IEngineSound {
public:
    void Init() override { ++inits; }
    void Shutdown() override { ++shutdowns; }
    void SetVolumes(float, float) override {}
    void SetMinVolume(float) override {}
    void Set3DAlgorithm(int32_t) override {}
    void SetListener(const XVec3&, const XVec3*, const XVec3&, const XVec3&) override { ++listeners; }
    void Recalculate() override {}
    void SetFilter(float) override {}
    void SetExclusiveMode(bool) override {}
    void PauseAll(bool) override {}
    void StopAll() override {}
    void ResumeLevelSounds() override {}
    int32_t FindEAXPreset(const char*) override { return -1; }
    void SetEAXPreset(int32_t) override {}
    int32_t LoadSample(const char*) override { return -1; }
    void ReleaseSample(const char*) override {}
    // Notes the name that was asked for and finds nothing, so the caller gets its own fallback.
    // CheckPostEvent reads the note to see that an event's arguments were understood.
    int32_t FindSample(const char* name, int32_t fallback) override {
        Copy(lastSample, sizeof lastSample, name);
        return fallback;
    }
    bool IsSampleValid(int32_t) override { return false; }
    void* GetSample(int32_t) override { return nullptr; }
    void PlaySample(int32_t, bool) override {}
    void StopSample(int32_t) override {}
    bool IsSamplePlaying(int32_t) override { return false; }
    void SetSampleVolume(int32_t, float) override {}
    void PlaySampleByName(const char*, bool) override {}
    void StopSampleByName(const char*) override {}
    void PlayLocalSample(int32_t) override {}
    void PlayUISound(const char*) override {}
    void PlayAmbient(const char*) override {}
    int32_t Play3D(int32_t, const XVec3*, uint32_t, float, const XVec3*, const XVec3*, bool) override { return 0; }
    int32_t CreateChannel(int32_t, uint32_t) override { return 0; }
    void ReleaseChannel(int32_t) override {}
    bool IsChannelPlaying(int32_t) override { return false; }
    void SetChannelPlaying(int32_t, bool) override {}
    void SetChannelVolume(int32_t, float) override {}
    void SetChannelPosition(int32_t, const XVec3&, const XVec3*, const XVec3*) override {}
    void SetChannelObstacle(int32_t, int32_t, int32_t) override {}
    void PlayStream(const char*, bool) override {}
    void PauseStream(bool) override {}
    bool IsStreamPlaying() override { return false; }
    const char* GetStreamName() override { return nullptr; }

    int inits = 0;
    int shutdowns = 0;
    int listeners = 0;
    char lastSample[128] = {};
};
constinit Sound g_sound;

// Answers each precached model or sound with a running number and keeps the last text it was
// given. The numbers go on across loads, so CheckResources compares with the present count instead
// of a fixed handle.
class Resources final : public IEngineResources {
public:
    int32_t PrecacheModel(XPathString path, const int32_t* serverId) override {
        Copy(lastModel, sizeof lastModel, path.text);
        lastServerId = serverId ? *serverId : -1;
        return models++;
    }
    int32_t PrecacheSound(XPathString, const int32_t*) override { return sounds++; }
    int32_t SetConfigString(int32_t, XString text) override {
        Copy(lastConfigString, sizeof lastConfigString, text.text);
        // Answers with the length that the module put in the record and not with a length counted
        // here, so a wrong length field would show in CheckResources.
        return text.length;
    }
    void SetBatchLoading(bool) override {}

    int32_t models = 0;
    int32_t sounds = 0;
    char lastConfigString[128] = {};
    char lastModel[260] = {};
    int32_t lastServerId = 0;
};
constinit Resources g_resources;

// Lends entries of a fixed array and names each by its index. Giving an entry back only clears its
// mark; its text buffer stays with the entry until Empty.
class StringPool final : public IEngineStringPool {
public:
    PooledString* Alloc() override {
        // Takes the lowest free entry, and gives null when all 1024 are lent.
        for (int i = 0; i < kCapacity; ++i) {
            if (m_bLent[i]) continue;
            m_bLent[i] = true;
            ++lent;
            return &m_Entries[i];
        }
        return nullptr;
    }
    void Free(int32_t handle) override {
        // A handle out of range or not lent is ignored, so the count of lent entries drops only
        // for an entry that was really out.
        if (handle < 0 || handle >= kCapacity || !m_bLent[handle]) return;
        m_bLent[handle] = false;
        --lent;
    }
    // The entry must be one of this array, as the difference of the two pointers is its index.
    int32_t GetHandle(const PooledString* entry) override { return static_cast<int32_t>(entry - m_Entries); }
    PooledString* GetBuffer(int32_t handle) override { return &m_Entries[handle]; }
    /// Gives the buffers, which the module allocated, back before the module goes.
    void Empty() {
        // The buffers came from the host's allocator, so HostMain would count each one left here
        // as a leaked block. Clearing the entry keeps the next load from meeting a pointer that
        // has been freed.
        for (PooledString& entry : m_Entries) {
            g_allocator.Free(entry.text);
            entry = {};
        }
    }

    static constexpr int kCapacity = 1024;
    int lent = 0;

private:
    PooledString m_Entries[kCapacity] = {};
    bool m_bLent[kCapacity] = {};
};
constinit StringPool g_strings;

// The renderer and the scene record what they are given and draw nothing.

constexpr XMatrix kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

class Renderer final : public IEngineRenderer {
public:
    void BeginFrame() override { ++framesBegun; }
    void EndFrame() override { ++framesEnded; }
    void SetStage(int32_t) override {}
    void PrepareMenuFrame(int32_t) override {}
    void FlushSprites(int32_t) override {}
    void Begin2D(bool, bool, int32_t) override {}
    const XMatrix& GetMatrix(int32_t) override { return kIdentity; }
    void GetScreenInfo(ScreenInfoRecord& info) override {
        info = {};
        // The real and the virtual screen have the same size, so a virtual position and a pixel
        // are the same here.
        info.width = info.virtualWidth = 640;
        info.height = info.virtualHeight = 480;
    }
    int32_t GetDisplayModeCount() override { return 1; }
    const DisplayModeRecord& GetDisplayMode(int32_t) override { return m_Mode; }
    void ApplyGamma() override {}
    void ApplyVideoSettings() override {}
    void TakeScreenshot() override {}
    // The name travels back through the argument, whose buffer is taken to hold 260 characters.
    void SetFade(char* pictureName) override { Copy(pictureName, 260, "textures/system/last_frame"); }
    int32_t LoadTexture(const char*, int32_t, int32_t) override {
        ++references;
        return 1;
    }
    void ReleaseTexture(int32_t texture) override {
        if (texture != -1) --references;
    }
    const char* GetTextureName(int32_t) override { return "texture"; }
    void DrawQuad(int32_t, float, float, float, float, uint32_t, float, uint32_t, float, float, float, float, float,
                  float, const uint32_t*) override {
        // CheckScreenText compares this count before and after printing to see that text was
        // really drawn.
        ++quads;
    }
    void DrawQuadOverlay(int32_t, float, float, float, float, uint32_t, float, uint32_t, float, float, float, float,
                         float, float, const uint32_t*) override {
        ++quads;
    }
    void DrawSprite(int32_t, const XVec3&, float, float, uint32_t, float, int32_t, float, int32_t, float,
                    float) override {}
    void DrawLine(const XVec3&, const XVec3&, uint32_t) override {}
    void DrawBox(const XBBox&, uint32_t, const XVec3*, const XEuler*) override {}
    void DrawSphere(const XVec3&, float, uint32_t) override {}
    bool GetVideoState(float& time) override {
        time = 0.0f;
        NoteVideoCall('G');
        return false;
    }
    void StopVideo() override { NoteVideoCall('S'); }
    void VideoOp33(const XString& pictureFile, const XString& soundFile) override {
        Copy(videoPictures, sizeof videoPictures, pictureFile.text);
        Copy(videoSound, sizeof videoSound, soundFile.text);
        NoteVideoCall('3');
    }
    void VideoOp34() override { NoteVideoCall('4'); }

    /// The video's calls, one letter each: 4 and 3 for VideoOp34 and VideoOp33, G for GetVideoState, S for StopVideo.
    void NoteVideoCall(char call) {
        // Append needs a terminated text, so the letter gets a terminator of its own. The record
        // holds 31 letters and drops later ones, so a test must read the end of the sequence
        // before that many calls are made.
        const char letter[2] = {call, '\0'};
        Append(videoCalls, sizeof videoCalls, letter);
    }

    int framesBegun = 0;
    int framesEnded = 0;
    int quads = 0;
    int references = 0;  ///< Texture references that the module holds.
    char videoCalls[32] = {};
    char videoPictures[128] = {};
    char videoSound[128] = {};

private:
    DisplayModeRecord m_Mode = {640, 480, 60, 0, 32};
};
constinit Renderer g_renderer;

class Scene final : public IEngineScene {
public:
    bool IsSceneReady() override { return true; }
    void BeginScene() override { ++scenes; }
    void RenderScene() override {}
    void SetStage(int32_t) override {}
    void SetFrameParams(int32_t, int32_t) override {}
    void SetViewEntity(XViewer& viewer) override {
        // Fills the first two matrices only. Counting the calls lets CheckEntities expect one
        // placed view for each frame of a level.
        viewer.matrices[0] = kIdentity;
        viewer.matrices[1] = kIdentity;
        ++views;
    }
    void SetViewer(ISceneInstance*, const float*) override {}
    int32_t CreateInstance(int32_t) override { return -1; }
    int32_t CreateAttachedInstance(const char*) override { return -1; }
    void DeleteInstance(int32_t) override {}
    ISceneInstance* GetInstance(int32_t) override { return nullptr; }
    /// The record begins with the instance's handle and the render id, which is the entity's number.
    int32_t AddEntity(const void* record) override {
        const int32_t handle = static_cast<const int32_t*>(record)[0],
                      renderId = static_cast<const int32_t*>(record)[1];
        // Entity 2 must come with the instance 102, the number that SendState gave it, and then
        // sets bit 2. The range test comes first because a shift by 32 or more, or by a negative
        // number, is undefined.
        if (renderId >= 0 && renderId < 32 && handle == kInstanceBase + renderId) entitiesSeen |= 1u << renderId;
        return ++entitiesAdded;
    }
    ISceneInstance* GetModel(int32_t) override { return nullptr; }
    ISceneInstance* GetRenderEntity(int32_t) override { return nullptr; }
    void AddLight(LightRecord) override {}
    void DrawSpriteBatch(int32_t, int32_t, const MarkVertex*, int32_t, const int32_t*) override {}
    void AddMarks(const void*, int32_t) override {}
    void AddMarkBatch(const void*, int32_t) override {}
    void DisturbParticles(const XVec3&, const XVec3&, float, float, ISceneInstance*) override {}
    /// Counts the traces whose twelve floats and last word came as they should: points of the world and a 0.
    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, uint32_t, int32_t reserved) override {
        ++traces;
        // A shifted or swapped argument usually turns up as a huge or non-finite float or as a
        // last word other than 0, which is what this looks for. CheckLevel expects no such trace.
        const bool plausible = reserved == 0 && IsWorldPoint(start) && IsWorldPoint(end) && IsWorldPoint(box.mins) &&
                               IsWorldPoint(box.maxs);
        if (!plausible) ++badTraces;
        *result = {};
        // A fraction of 1 with the end point as the place reached says that the way was free.
        result->fraction = 1.0f;
        result->endPos = end;
        result->entity = kNoEntity;
        result->instance = -1;
        result->room = -1;
    }
    bool TraceMark(const XVec3&, const XVec3&, const XVec3&, const XVec3&, const XVec3&, float*, float*,
                   float*) override {
        return false;
    }
    int32_t CollectRooms(int32_t, const XBBox&, int32_t*) override { return 0; }
    int32_t GetEffectMode() override { return 0; }
    void SetEffectMode(const int32_t* mode) override {
        ++effectModes;
        lastEffectMode = *mode;
    }
    // These four functions hand out addresses of the object's own members, so the module may write
    // there; the object lives as long as the process.
    XVec3* GetEffectCentre() override { return &m_vEffectCentre; }
    float* GetEffectRadiusA() override { return &m_fRadiusA; }
    float* GetEffectRadiusB() override { return &m_fRadiusB; }
    uint32_t* GetEffectColorSlot() override { return &m_nColor; }
    void SceneOp47() override {}
    void SceneOp59(const char*, const bool*) override {}
    void SceneOp60(int32_t, bool) override {}

    /// The level's entities have instances that the scene does not hold, from this number on.
    static constexpr int32_t kInstanceBase = 100;
    int scenes = 0;
    int views = 0;
    int entitiesAdded = 0;
    uint32_t entitiesSeen = 0;  ///< Bit n: entity n came with its instance.
    int traces = 0;
    int badTraces = 0;
    int effectModes = 0;
    int32_t lastEffectMode = -1;

private:
    /// Finite, and within the reach of the module's longest trace, a million units.
    static bool IsWorldPoint(const XVec3& point) {
        return IsWorldValue(point.x) && IsWorldValue(point.y) && IsWorldValue(point.z);
    }
    // Subtracting a value from itself gives 0 for a finite number but NaN for NaN and for
    // infinity, so both fail the first test. The limit of 1e8 leaves room above the million units
    // of the longest trace.
    static bool IsWorldValue(float value) { return value - value == 0.0f && value <= 1e8f && value >= -1e8f; }

    XVec3 m_vEffectCentre = {};
    float m_fRadiusA = 0.0f;
    float m_fRadiusB = 0.0f;
    uint32_t m_nColor = 0;
};
constinit Scene g_scene;

class Log final : public IEngineLog {
public:
    void Printf(int32_t, const char* format, ...) override {
        ++lines;
        // The line is counted in every case, but formatted and written only with -v.
        if (!g_bVerbose) return;
        char line[1100];
        va_list arguments;
        va_start(arguments, format);
        FormatV(line, format, arguments);
        va_end(arguments);
        WriteOut("log: ");
        WriteOut(line);
        WriteOut("\n");
    }

    int lines = 0;
};
constinit Log g_log;

class LocTable final : public ILocTextTable {
public:
    int32_t GetCount() override { return 0; }
    const char* GetKey(int32_t) override { return ""; }
    bool HasText(const char*) override { return false; }
    const char16_t* GetText(const char*) override { return u""; }
};
constinit LocTable g_locTable;

/// A book without texts: every key reads as empty.
class LocBook final : public ILocBook {
public:
    bool LoadBook(const char*, const int32_t&) override { return true; }
    bool HasText(const char*, const int32_t&) override { return false; }
    const char16_t* GetText(const char*, const int32_t&) override { return u""; }
    float GetDuration(const char*, const int32_t&) override { return 0.0f; }
    int32_t GetSound(const char*, const int32_t&) override { return -1; }
    int32_t GetSample(const char*, const int32_t&) override { return -1; }
    const char* GetEntry8(const char*, const int32_t&) override { return ""; }
    const char* GetEntry9(int32_t, const int32_t&) override { return ""; }
    bool GetEntry12(int32_t&, int32_t, int32_t, const int32_t&) override { return false; }
    ILocTextTable* GetEntry13(const int32_t&) override { return &g_locTable; }
};
constinit LocBook g_locBook;

class Obstacles final : public IObstacleList {
public:
    void Load(const char*) override {}
    // The first position is already the end, so a walk over the list runs no turn.
    int32_t First() override { return End(); }
    int32_t Next(int32_t) override { return End(); }
    int32_t End() override { return -1; }
    const char* GetName(int32_t) override { return ""; }
    float GetAttenuation(int32_t) override { return 1.0f; }
};
constinit Obstacles g_obstacles;

/// Records the 14 words of each trace, and reports a hit on an entity that the module has not been given.
class Collision final : public ICollision {
public:
    void Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box, uint32_t mask,
               bool solidOnly, bool activeOnly) override {
        ++traces;
        // Keeps the address and not the number behind it, so CheckTrace can tell that the very
        // pointer it gave was passed on.
        lastIgnored = ignoredEntity;
        lastStart = start;
        lastEnd = end;
        lastBox = box;
        lastMask = mask;
        // Packs the two flags into one number: 1 for solidOnly, 2 for activeOnly, 3 for both.
        lastFlags = (solidOnly ? 1 : 0) | (activeOnly ? 2 : 0);
        *result = {};
        result->fraction = 0.5f;
        result->endPos = end;
        result->entity = hitEntity;
    }

    int traces = 0;
    int32_t hitEntity = kNoEntity;
    const int32_t* lastIgnored = nullptr;
    XVec3 lastStart = {}, lastEnd = {};
    XBBox lastBox = {};
    uint32_t lastMask = 0;
    int lastFlags = 0;
};
constinit Collision g_collision;

class EventTypes final : public IEventTypes {
public:
    int32_t FindType(const char*) override { return -1; }
};
constinit EventTypes g_eventTypes;

/// A world of one room.
class World final : public IGameWorld {
public:
    const char* GetMapFolder() override { return "areas/sample"; }
    int32_t GetRoomCount() override { return 1; }
    const char* GetRoomName(int32_t) override { return "room"; }
    int32_t FindRoom(const char*) override { return 0; }
    bool IsRoomValid(int32_t room) override { return room == 0; }
    void GetRoomBox(int32_t, XBBox* box) override { *box = {{-1000, -1000, -1000}, {1000, 1000, 1000}}; }
};
constinit World g_world;

// The engine's functions.

struct Calls {
    int initMain = 0;
    int shutdownMain = 0;
    int errorBoxes = 0;
    int profileDepth = 0;
    int profileUnbalanced = 0;
    int32_t connectionState = 3;  ///< 1 loading, 3 no game, 4 in a game.
    bool initialized = false;     ///< "Client initialized" was printed.
    bool deinitialized = false;   ///< "Client deinitialized".
    char lastErrorBox[256] = {};
    char lastDebugLine[1100] = {};  ///< What DPrintf printed last.
};
constinit Calls g_calls;

constinit CSysTimer g_timer;
// Set once by HostMain, so the game time runs on from one load to the next and does not start
// again at zero.
int64_t g_nTimerBase = 0;

/// Advances the game timer by the real time, as an engine's frame does.
void UpdateTimer() {
    int64_t now = 0;
    QueryPerformanceCounter(&now);
    g_timer.currentCount = now;
    // Elapsed time is measured from the base in counts of the performance counter, not in seconds.
    g_timer.elapsedCount = now - g_nTimerBase;
}

constinit AppWindowInfo g_window = {};
constinit GameInterface g_game = {};

void PrintLine(const char* prefix, const char* format, va_list arguments) {
    char line[1100];
    FormatV(line, format, arguments);
    // Compares the format and not the finished line, so the module must print exactly this text as
    // its format. This is done before the test for -v, so quiet runs notice it too.
    if (Equal(format, "Client initialized")) g_calls.initialized = true;
    if (Equal(format, "Client deinitialized")) g_calls.deinitialized = true;
    if (!g_bVerbose) return;
    WriteOut(prefix);
    WriteOut(line);
    WriteOut("\n");
}

void EnginePrintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    PrintLine("print: ", format, arguments);
    va_end(arguments);
}
void EngineDPrintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormatV(g_calls.lastDebugLine, format, arguments);
    va_end(arguments);
    // The list has been used up by the first formatting and may not be read again, so it is
    // started afresh for PrintLine.
    va_start(arguments, format);
    PrintLine("dprint: ", format, arguments);
    va_end(arguments);
}
void EngineLevelPrintf(int32_t, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    PrintLine("level: ", format, arguments);
    va_end(arguments);
}
void EngineErrorBox(int32_t, const char* format, ...) {
    // A box is shown on the console even without -v, but is not a failure by itself; CheckStartUp
    // requires that there were none.
    ++g_calls.errorBoxes;
    va_list arguments;
    va_start(arguments, format);
    char line[1100];
    FormatV(line, format, arguments);
    va_end(arguments);
    Copy(g_calls.lastErrorBox, sizeof g_calls.lastErrorBox, line);
    Print("error box: %s\n", line);
}

// Builds the engine's record from the global objects, and fills g_game on the way, which the
// module reaches through GetGameInterface. Lambdas without captures turn into plain function
// pointers here, so they can reach globals only.
EngineInterface MakeEngine() {
    EngineInterface engine = {};
    engine.pLog = &g_log;
    engine.pCvars = &g_cvars;
    engine.pFileSystem = &g_files;
    engine.pInput = &g_input;
    engine.pCommands = &g_commands;
    engine.pSound = &g_sound;
    engine.pAllocator = &g_allocator;
    engine.pResources = &g_resources;
    engine.pTimer = &g_timer;
    engine.pStringPool = &g_strings;
    engine.pRenderer = &g_renderer;
    engine.pScene = &g_scene;
    engine.GetAppWindowInfo = [] { return &g_window; };
    engine.GetGameInterface = [] { return &g_game; };
    engine.GetConsoleLine = [](int32_t) -> const char* { return nullptr; };
    engine.DPrintf = EngineDPrintf;
    engine.Printf = EnginePrintf;
    engine.ErrorBox = EngineErrorBox;
    engine.ProfileEnd = [] {
        // An end without a beginning puts the depth back to 0. Otherwise it would stand at -1 and
        // hide a scope that is later left open.
        if (--g_calls.profileDepth < 0) ++g_calls.profileUnbalanced, g_calls.profileDepth = 0;
    };
    engine.ProfileBegin = [](const char*) { ++g_calls.profileDepth; };
    engine.LevelPrintf = EngineLevelPrintf;
    engine.pInitMain = [] { ++g_calls.initMain; };
    engine.pShutdownMain = [] { ++g_calls.shutdownMain; };
    // From here on, whatever the host has no data for answers false or null, so the module has to
    // get by without maps' details, saved-game details and rules.
    engine.GetMapInfo = [](const char*, XMapInfo&) { return false; };
    engine.ReadSaveInfo = [](const char*, XString&) { return false; };
    engine.QueueEvent = [](const ServerEventRecord&) {};
    // Reads the state at each call, so BuildLevel and CheckLevel can change it while the module
    // runs.
    engine.GetConnectionState = [] { return g_calls.connectionState; };
    engine.RefreshServerList = [] {};
    engine.IsPaused = [] { return false; };
    engine.PauseGame = [] {};
    engine.ResumeGame = [] {};
    engine.IsBriefingSuppressed = [] { return true; };
    engine.GetGameRules = []() -> const void* { return nullptr; };
    engine.LoadGameRules = [](void*, const char*) { return false; };
    engine.LOC_GetBook = []() -> ILocBook* { return &g_locBook; };
    engine.GetObstacles = []() -> IObstacleList* { return &g_obstacles; };
    engine.IdleFrameHook = [] {};

    g_game.pCollision = &g_collision;
    g_game.pEventTypes = &g_eventTypes;
    g_game.OnVideoEnd = [] {};
    g_game.GetSurfaceManager = []() -> void* { return nullptr; };
    g_game.pWorld = &g_world;
    return engine;
}

}  // namespace

namespace {

// The checks of one load.

/// The labels of the start-up's memory checkpoints, in their order.
constexpr const char* kCheckpoints[] = {
    "after allocate cl tag",
    "after create timer",
    "after create console",
    "after create HUD",
    "after gm->pInitMain()",
    "after Input_RegisterCustomKeys()",
    "after Cmd_RegisterClientCommands()",
    "after create XCLScreen",
    "after console->Create( NULL, NULL )",
    "after create XCLFXManager",
    "after create CFormManager",
    "after HUD()->Initialize()",
    "after CreateMapView",
    "after init AUDIO",
    "after create CClEntManager",
    "after CEvent::InitializeTypes",
    "after Initialize_Quib",
};
constexpr int kClientVariables = 176;
constexpr int32_t kEnter = 0x0d;

bool CheckVersion(GetVersionFunction version) {
    // The name given here has to come back inside the quotes of the text, which shows that the
    // argument arrived.
    const char* text = version("kavlo");
    Check(text && StartsWith(text, "client module 'kavlo' version 3.0.136 timestamp ("), "the version reads '%s'",
          text ? text : "(null)");
    Check(text && EndsWith(text, ") [Intel Compiler #700]"), "the version ends as '%s'", text ? text : "(null)");
    // Only a null text stops the rest of the load's checks; a wrong one is reported and the checks
    // go on.
    return text != nullptr;
}

void CheckTable(const ClientTable& table) {
    // Reads the table as 28 pointers: the 20 slots from 5 to 24 must be filled and the other 8
    // null. LoadOnce sets all of them to 1 beforehand, so a null slot shows that the module wrote
    // it. This must run before start-up, which publishes further pointers in the table.
    void* const* slots = reinterpret_cast<void* const*>(&table);
    for (int slot = 0; slot < 28; ++slot) {
        const bool filled = slots[slot] != nullptr;
        const bool entry = slot >= 5 && slot <= 24;
        Check(filled == entry, "client table slot %d is %s", slot, filled ? "filled" : "empty");
    }
}

/// The entries that pass the server's resources on hand the engine their names as records by value.
void CheckResources(const ClientTable& table) {
    // One place more than the 200 characters, and all zero at first, so the text is terminated.
    char longText[201] = {};
    for (int i = 0; i < 200; ++i) longText[i] = static_cast<char>('a' + i % 26);
    // The text is longer than the record holds, so it must arrive cut to 127 characters, with the
    // record's length field saying the same. The call stands first in the condition because the
    // other parts read what it left in g_resources.
    Check(table.Client_ConfigString(7, longText) == 127 && Length(g_resources.lastConfigString) == 127 &&
              SameText(g_resources.lastConfigString, longText, 127),
          "a configuration string of 200 characters reached the engine as '%s'", g_resources.lastConfigString);
    const int32_t handle = table.Client_PrecacheModel("models/crate", 42);
    // PrecacheModel answered with the count before raising it, so the handle must be one less than
    // the count now.
    Check(handle == g_resources.models - 1 && Equal(g_resources.lastModel, "models/crate") &&
              g_resources.lastServerId == 42,
          "a precached model reached the engine as '%s' with %d, and gave %d", g_resources.lastModel,
          g_resources.lastServerId, handle);
}

// One frame in an engine's order: the clock moves first, then the lines queued since the last
// frame run, then the client draws. A line queued during the client's frame therefore waits for
// the next call.
void RunFrame(const ClientTable& table) {
    UpdateTimer();
    g_commands.RunQueued();
    table.Client_GameFrame(0);
    Check(g_calls.profileDepth == 0, "a frame leaves %d profiler scopes open", g_calls.profileDepth);
}

void CheckStartUp(const ClientTable& table) {
    // Both are set back so that only this start-up's labels and message count.
    g_allocator.checkpoints = 0;
    g_calls.initialized = false;
    table.Client_Init();
    Check(g_allocator.clientTagCreated, "start-up made no client tag (3, 32 MB, 1, \"client tag\")");
    // Other parts of the module log checkpoints of their own among these.
    int previous = -1;
    for (const char* label : kCheckpoints) {
        int found = -1, times = 0;
        for (int i = 0; i < g_allocator.checkpoints; ++i) {
            if (!Equal(g_allocator.checkpointLabels[i], label)) continue;
            if (found < 0) found = i;
            ++times;
        }
        // A label passes if it was logged once and after the one before it in the list; others may
        // stand between them. The message counts places from 1, so 0 there means that the label
        // never came.
        Check(times == 1 && found > previous, "the checkpoint '%s' was logged %d times, first as %d of %d", label,
              times, found + 1, g_allocator.checkpoints);
        // After a missing label this is -1 again, so the next label is not also blamed for its
        // order.
        previous = found;
    }
    // LoadOnce set this count and the sound system's to zero, so 1 means once in this load.
    Check(g_calls.initMain == 1, "the engine's game module was started %d times", g_calls.initMain);
    Check(g_sound.inits == 1, "the sound system was started %d times", g_sound.inits);
    Check(g_calls.initialized, "start-up did not print \"Client initialized\"");
    Check(g_calls.errorBoxes == 0, "start-up showed %d error boxes, the last '%s'", g_calls.errorBoxes,
          g_calls.lastErrorBox);
    Check(table.pEntities && table.pConsole && table.pHUD && table.pScreenText,
          "start-up published entities %p, console %p, HUD %p, screen text %p", table.pEntities, table.pConsole,
          table.pHUD, table.pScreenText);
}

/// The allocator's watch on the enumeration that the host declares, from its Commit to the module's shutdown.
constexpr int kHostTypeBlock = 1;

void* ReturnNothing() {
    return nullptr;
}

/// Declares an enumeration, a set and a class through the type builders of the window's record: each Commit frees its
/// builder, and the types stay for the toolkit.
void CheckTypeBuilders() {
    CTypeBuilderFactory* const factory = g_window.typeBuilder;
    Check(factory != nullptr, "start-up put no type builder in the window's record");
    if (!factory) return;
    CEnumTypeBuilder* const states = factory->CreateEnumType("THostDoorState", 4);
    Check(states && states->descriptor, "the factory made the enumeration's builder %p", states);
    if (!states) return;
    // Taken out of the builder now, because Commit frees the builder and its fields must not be
    // read afterwards.
    void* const type = states->descriptor;
    states->AddValue("closed", 0);
    states->AddValue("opening", 1);
    states->AddValue("open", 2);
    g_allocator.Watch(0, states);
    g_allocator.Watch(kHostTypeBlock, type);
    states->Commit();
    // The two watches tell builder and type apart: the first must be freed by Commit, the second
    // must live on until shutdown.
    Check(g_allocator.watchedFrees[0] == 1 && g_allocator.watchedFrees[kHostTypeBlock] == 0,
          "the enumeration's Commit freed its builder %d times and its type %d times", g_allocator.watchedFrees[0],
          g_allocator.watchedFrees[kHostTypeBlock]);

    // A set's numbers are its bit masks.
    CSetTypeBuilder* const parts = factory->CreateSetType("THostDoorParts", 4);
    Check(parts && parts->descriptor, "the factory made the set's builder %p", parts);
    if (!parts) return;
    parts->AddValue("frame", 1);
    parts->AddValue("leaf", 2);
    g_allocator.Watch(0, parts);
    parts->Commit();
    Check(g_allocator.watchedFrees[0] == 1, "the set's Commit freed its builder %d times", g_allocator.watchedFrees[0]);

    // These callbacks lie in this function's frame, while the class outlives it. The check below
    // therefore wants the builder to keep a copy at another address, with the same create function
    // in it.
    const InstanceCallbacks callbacks = {ReturnNothing, nullptr, nullptr};
    CClassTypeBuilder* const door = factory->CreateClassType("THostDoor", 8, &callbacks);
    Check(door && door->descriptor, "the factory made the class's builder %p", door);
    if (!door) return;
    // The property names the enumeration committed above as its type, so that one is declared
    // first.
    const CPropInfo* const state =
        door->AddPropertyEx("state", "THostDoorState", nullptr, nullptr, 4, nullptr, 1, 2, 3, 0);
    const CPropInfo* const angle = door->AddProperty("angle", "float", 0, 0);
    const CClassInfo* const info = door->SetParentName("CObjWithProps");
    const InstanceCallbacks* const kept = door->GetInstanceCallbacks();
    Check(state && angle && state != angle && info, "the class builder gave the properties %p and %p and the class %p",
          state, angle, info);
    Check(kept && kept != &callbacks && kept->create == ReturnNothing, "the class keeps the create function %p at %p",
          kept ? reinterpret_cast<void*>(kept->create) : nullptr, kept);
    g_allocator.Watch(0, door);
    door->Commit();
    Check(g_allocator.watchedFrees[0] == 1, "the class's Commit freed its builder %d times",
          g_allocator.watchedFrees[0]);
}

void CheckFrames(const ClientTable& table, int count) {
    // The counters run on over all loads, so only their growth during this call is compared.
    const int begun = g_renderer.framesBegun, ended = g_renderer.framesEnded, updates = g_input.updates;
    for (int i = 0; i < count; ++i) RunFrame(table);
    Check(g_renderer.framesBegun - begun == count && g_renderer.framesEnded - ended == count,
          "%d frames began %d and ended %d renderer frames", count, g_renderer.framesBegun - begun,
          g_renderer.framesEnded - ended);
    Check(g_input.updates - updates == count, "%d frames updated the input %d times", count, g_input.updates - updates);
}

/// Types a line into the open console, and sees it run as a command at the next frames.
void CheckConsole(const ClientTable& table) {
    IConsole& console = *table.pConsole;
    console.SetActive(true);
    Check(console.IsActive(), "the console did not open");
    Check(table.Client_IsUIActive(), "with the console open the interface is not active");

    CVar* scale = g_cvars.Find("cl_compasmapscale");
    Check(scale != nullptr, "the module registered no \"cl_compasmapscale\"");
    // The variable keeps its value from an earlier load, so it is set to 1 here to make the
    // command's effect visible.
    if (scale) Cvars::SetFloatValue(*scale, 1.0f);
    const int linesRun = g_commands.linesRun;
    // Each character goes through the client's own input entry, as if typed, and Enter sends the
    // line.
    for (const char* c = "compasscale_on"; *c != '\0'; ++c) table.Client_CharInput(*c);
    table.Client_CharInput(kEnter);
    RunFrame(table);
    RunFrame(table);
    // Both parts are needed, since lastLine alone could still hold the same command from the load
    // before.
    Check(g_commands.linesRun > linesRun && Equal(g_commands.lastLine, "compasscale_on"),
          "the typed line reached the engine as '%s'", g_commands.lastLine);
    Check(scale && scale->floatValue != 1.0f, "the command \"compasscale_on\" left the compass scale at 1");

    // A command that the host runs by itself, through the handler that the module registered.
    g_commands.Run("console_showhide");
    Check(!console.IsActive(), "\"console_showhide\" did not close the console");
    g_commands.Run("compasscale_off");
    Check(scale && scale->floatValue == 1.0f, "\"compasscale_off\" did not set the compass scale back to 1");
}

/// Prints through the published printer, whose operations with a format take everything on the stack.
void CheckScreenText(const ClientTable& table) {
    IScreenTextPrinter& printer = *table.pScreenText;
    constexpr uint32_t kStartColor = 0xC0FFFF00;  // (192, 255, 255, 0)
    const uint32_t replaced = printer.SetColor(0xFF00FF00);
    // The replaced colour shows what the printer started with, and reading the new one back shows
    // that the setter took its argument whole.
    Check(replaced == kStartColor && printer.GetColor() == 0xFF00FF00,
          "the printer's colour was %08X and reads %08X after it was set", replaced, printer.GetColor());
    const int quads = g_renderer.quads;
    Check(printer.Printf(10, 20, "%d %s", 42, "frames") == 1, "Printf did not answer 1");
    const int printed = g_renderer.quads - quads;
    Check(printer.PrintfProp(10, 40, "%c", 'x') == 1, "PrintfProp did not answer 1");
    // Each of the two prints must add quads of its own, so the second count has to lie above the
    // first.
    Check(printed > 0 && g_renderer.quads - quads > printed, "Printf drew %d quads, and PrintfProp %d", printed,
          g_renderer.quads - quads - printed);
    Check(printer.PrintfWorld(0.0f, 0.0f, 0.0f, "%s", "far") == 0, "PrintfWorld did not answer 0");
    printer.SetColor(replaced);
}

/// Asks the published HUD, through its slots, of two elements of the sample HUD's script.
void CheckHud(const ClientTable& table) {
    CHUD& hud = *table.pHUD;
    // The elements are found by name, so the test does not depend on their order in the script,
    // only on these two names.
    const int text = hud.GetElementIndex("bodyarmor"), sprite = hud.GetElementIndex("grenade_stun");
    Check(text >= 0 && sprite >= 0 && hud.GetElementIndex("no such element") == -1,
          "the HUD gives the indices %d, %d and, for no element, %d", text, sprite,
          hud.GetElementIndex("no such element"));
    Check(hud.IsElementNamed(text, "bodyarmor") && hud.IsDrawEnabled(), "the HUD's text or its drawing is amiss");
    float x = 0.0f, y = 0.0f;
    uint32_t color = 0;
    bool visible = false;
    // The positions are compared as floats but reported as integers, because wvsprintfA has no
    // format for floats.
    Check(hud.GetElementPos(text, &x, &y) && x == 183.0f && y == 448.0f, "the text stands at (%d, %d), not (183, 448)",
          static_cast<int>(x), static_cast<int>(y));
    Check(hud.GetElementColor(text, &color) && color == 0xFFE8EEF2, "the text's colour is %08X", color);
    Check(hud.IsElementVisible(text, &visible) && visible, "the text is not visible");
    // The flag was set to true by the line before. An index outside the elements must answer false
    // and leave it so.
    Check(!hud.IsElementVisible(128, &visible) && visible, "index 128 answered, or changed the flag");
    // The narrow text "9" belongs to %S, which in a wide format takes a string of plain
    // characters. The sprite must refuse a text.
    Check(hud.SetTextf(text, u"%d of %S", 7, "9") && !hud.SetTextf(sprite, u"%d", 1),
          "SetTextf answered wrong for a text and a sprite");
    Check(hud.GetElementText(text) != nullptr && hud.GetElementText(sprite) == nullptr,
          "GetElementText answered wrong for a text and a sprite");
}

/// Three entities in the sample level, numbers 1 to 3.
constexpr int32_t kEntities[] = {1, 2, 3};

// Puts an entity in place as a message from the server would: fields first, then the two calls
// that work on them.
void SendState(CClEnt& entity, int32_t number) {
    EntityState state = {};
    state.number = number;
    state.master = kNoEntity;
    // Scene::AddEntity checks this sum, so a change here must also be made there.
    state.instance = Scene::kInstanceBase + number;
    state.loopSound = -1;
    state.renderFlags = 3;  // visible and active
    // Entities 1 to 3 stand at 100, 200 and 300. Their boxes reach 16 to each side and so do not
    // touch.
    state.origin = {static_cast<float>(100 * number), 0.0f, 0.0f};
    state.box = {{-16, 0, -16}, {16, 64, 16}};
    // The old state has to be saved before the next line overwrites it.
    entity.previous = entity.current;
    entity.hostState = entity.current = state;
    ++entity.stateStamp;
    entity.Activate();
    entity.OnStateReceived(0, nullptr);
}

/// Loads the sample level with its entities, as an engine does after the server has started it.
void BuildLevel(const ClientTable& table) {
    CClEntManager& game = *table.pEntities;
    // The level is built while the connection reads as loading (1) and changes to a running game
    // (4) only at the very end.
    g_calls.connectionState = 1;
    table.Client_AcquireSurfaceManager();
    game.AllocResources();
    game.LoadingMap("areas/sample/", "areas/sample/sample");
    game.PrecacheEffects();
    game.SetLocalPlayer(0);
    for (const int32_t number : kEntities) {
        CClEnt* entity = game.CreateEntity(number);
        Check(entity != nullptr, "entity %d was not made", number);
        // The failure is already reported; going on with the next number keeps the null entity
        // from being used.
        if (!entity) continue;
        SendState(*entity, number);
        game.AdvanceEntityState(number);
    }
    table.Client_ValidateAll();
    // A loaded game skips the briefing.
    CVar* loaded = g_cvars.RegisterInt("g_loadedfromsavegame", 0, 0);
    // The flag is up only around ShowBriefing, so nothing after it takes the level for a loaded
    // game.
    Cvars::SetIntValue(*loaded, 1);
    game.ShowBriefing();
    Cvars::SetIntValue(*loaded, 0);
    game.PrecacheSounds();
    game.PrepareUpdate();
    g_calls.connectionState = 4;
}

void RunLevelFrames(const ClientTable& table, int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The factor rises evenly and stays below 1: with 10 frames it runs 0, 0.1 and so on up to
        // 0.9.
        table.pEntities->SetLerpFactor(static_cast<float>(frame) / static_cast<float>(count));
        RunFrame(table);
    }
}

/// A trace through the game object reaches the collision with its 14 words as they were given, and reports only
/// entities that the client holds.
void CheckTrace(CClEntManager& game) {
    // The values are all different, so a word that is lost, swapped or moved shows up. The start
    // and end points have 3 words each and the box 6; with the pointer to the ignored entity and
    // the mask that makes 14.
    const int32_t ignored = 1;
    const XVec3 start = {1, 2, 3}, end = {4, 5, 6};
    const XBBox box = {{-7, -8, -9}, {10, 11, 12}};
    constexpr uint32_t kShotMask = 0x4D;
    const struct {
        int32_t hit;
        int32_t reported;
    } cases[] = {{2, 2}, {77, kNoEntity}};
    // Entity 2 exists and must be reported as hit. Number 77 was never made, so the client must
    // turn it into kNoEntity although the collision named it.
    for (const auto& row : cases) {
        g_collision.hitEntity = row.hit;
        const int traces = g_collision.traces;
        TraceResult result = {};
        TraceResult* answer = game.Trace(&result, &ignored, start, end, box, kShotMask);
        Check(answer == &result && g_collision.traces == traces + 1,
              "a trace gave %p for %p and reached the collision "
              "%d times",
              answer, &result, g_collision.traces - traces);
        const XVec3 &s = g_collision.lastStart, &e = g_collision.lastEnd;
        const XBBox& b = g_collision.lastBox;
        Check(g_collision.lastIgnored == &ignored && s.x == 1 && s.y == 2 && s.z == 3 && e.x == 4 && e.y == 5 &&
                  e.z == 6 && b.mins.x == -7 && b.mins.y == -8 && b.mins.z == -9 && b.maxs.x == 10 && b.maxs.y == 11 &&
                  b.maxs.z == 12 && g_collision.lastMask == kShotMask && g_collision.lastFlags == 3,
              "the collision did not receive the trace's 14 words and both flags");
        Check(result.entity == row.reported, "a trace that hit entity %d reports %d, not %d", row.hit, result.entity,
              row.reported);
    }
}

/// Fills an event of the host's as the module lays it out: texts that the host holds, one of them holding an entry of
/// the string pool.
void BuildEvent(CEvent& event, const char* const (&words)[3]) {
    // The same event object is used for each case, so everything from the case before is wiped
    // first.
    event = {};
    event.eventType = 1;
    // An index of -1 ends a list, so the event belongs to none.
    event.nextFree = event.usedNext = event.usedPrev = -1;
    for (int i = 0; i < 16; ++i) {
        CEventVar& argument = event.arguments.args[i];
        argument.type = i < 3 ? CEventVar::String : CEventVar::None;
        argument.stale = i < 3 ? 0x1E : 0x1F;
        argument.text = i < 3 ? words[i] : nullptr;
        argument.poolHandle = -1;
    }
    // The argument reads its text from its pointer; the entry that it holds is only given back.
    event.arguments.args[2].poolHandle = g_strings.GetHandle(g_strings.Alloc());
    event.arguments.count = 3;
}

/// An event that the host posts is read where the module's layout puts its fields, and always comes back consumed:
/// executed by an entity or reported, its arguments destroyed and their pooled texts given back.
void CheckPostEvent(CClEntManager& game) {
    const struct {
        int32_t entity;
        const char* sample;  ///< What the sound system is asked for.
        const char* message;
    } cases[] = {
        {2, "waves/step", ""},
        {kNoEntity, "", "PostEvent(): entity doesn't exist"},
        {5000, "", "PostEvent(): invalid entity number"},
    };
    for (const auto& row : cases) {
        static CEvent event;
        BuildEvent(event, {"sound", "3", "waves/step"});
        // Counted after BuildEvent has lent an entry, so giving that entry back must leave exactly
        // one fewer.
        const int lent = g_strings.lent;
        // Cleared for each case, so that a name or message of the previous one cannot satisfy the
        // check.
        g_sound.lastSample[0] = g_calls.lastDebugLine[0] = '\0';
        game.PostEvent(row.entity, &event);
        Check(Equal(g_sound.lastSample, row.sample) && Equal(g_calls.lastDebugLine, row.message),
              "an event posted to entity %d asked for the sample '%s' and printed '%s'", row.entity, g_sound.lastSample,
              g_calls.lastDebugLine);
        Check(event.arguments.count == 0 && g_strings.lent == lent - 1,
              "an event posted to entity %d keeps %d arguments and %d pooled texts", row.entity, event.arguments.count,
              g_strings.lent - lent + 1);
    }
}

void CheckEntities(const ClientTable& table) {
    CClEntManager& game = *table.pEntities;
    // The number is in use already, so the request must be refused with null and the count stay at
    // three.
    Check(game.CreateEntity(kEntities[0]) == nullptr, "a second entity %d was made", kEntities[0]);
    Check(game.GetEntityCount() == 3, "the game object holds %d entities, not 3", game.GetEntityCount());
    // The numbers come in rising order and -1 ends the walk.
    Check(game.FirstEntity() == 1 && game.NextEntity(1) == 2 && game.NextEntity(2) == 3 && game.NextEntity(3) == -1,
          "the entities run %d, %d, %d, %d", game.FirstEntity(), game.NextEntity(1), game.NextEntity(2),
          game.NextEntity(3));
    Check(game.EntityExists(2) && !game.EntityExists(4), "entity 2 exists: %d; entity 4: %d", game.EntityExists(2),
          game.EntityExists(4));
    Check(game.GetEntity(2) && game.GetEntity(2)->current.number == 2 && game.GetEntity(2)->inactive == 0,
          "entity 2 does not hold its state");
    // Each frame of the game object places the view and the listener, and adds each visible entity to the scene.
    const int added = g_scene.entitiesAdded, views = g_scene.views, listeners = g_sound.listeners;
    g_scene.entitiesSeen = 0;
    constexpr int kFrames = 10;
    RunLevelFrames(table, kFrames);
    Check(g_scene.views - views == kFrames && g_sound.listeners - listeners == kFrames,
          "%d frames of a level placed the view %d times and the listener %d times", kFrames, g_scene.views - views,
          g_sound.listeners - listeners);
    // Ten frames with three entities make 30 additions. The bits 1, 2 and 3 together are 2 + 4 + 8
    // = 0xE, so each entity also came with its own instance.
    Check(g_scene.entitiesAdded - added == 3 * kFrames && g_scene.entitiesSeen == 0xE,
          "%d frames added %d entities to the scene, those seen 0x%x", kFrames, g_scene.entitiesAdded - added,
          g_scene.entitiesSeen);
    CheckTrace(game);
    CheckPostEvent(game);
    // The video check and the first save that follow therefore run with entities 1 and 2 only.
    game.RemoveEntity(3);
    Check(game.GetEntityCount() == 2 && !game.EntityExists(3), "entity 3 was not removed");
}

// Saved games: the host opens and closes the archive, in the working folder.

constexpr uint32_t kArchiveBuffer = 1 << 20;
constexpr char kArchiveExtension[] = ".sav";
constexpr uint32_t kGuardWord = 0x5AFE5AFE;

/// An archive as the engine allocates it, at its own size, with a word behind it that the module must leave alone.
struct GuardedArchive {
    CMedia archive;
    // Lies right behind the archive, so a module that takes the record for longer than it is
    // overwrites this word, and Archive notices.
    uint32_t guard;
};

/// Opens the file `base` + ".sav"; the path is the base name alone.
bool OpenArchive(GuardedArchive& guarded, const char* base, bool saving) {
    // Sets up everything afresh, the guard word included, so the structure may be used again after
    // CloseArchive.
    guarded = {.archive = {}, .guard = kGuardWord};
    CMedia& archive = guarded.archive;
    archive.saving = saving;
    Copy(archive.path.text, sizeof archive.path.text, base);
    archive.path.length = static_cast<int32_t>(Length(archive.path.text));
    // Room for the longest base name and the extension together.
    char file[sizeof archive.path.text + sizeof kArchiveExtension];
    Copy(file, sizeof file, base);
    Append(file, sizeof file, kArchiveExtension);
    archive.file = CreateFileA(file, saving ? kGenericWrite : kGenericRead, 0, nullptr,
                               saving ? kCreateAlways : kOpenExisting, 0, nullptr);
    // On failure nothing has been allocated yet, so there is nothing to release.
    if (archive.file == kInvalidHandle) return false;
    archive.buffer = static_cast<uint8_t*>(g_allocator.Alloc(kArchiveBuffer, 0));
    archive.capacity = kArchiveBuffer;
    if (!saving) {
        uint32_t read = 0;
        // Loading starts with the buffer filled from the file, up to 1 MB, and filled says how
        // many bytes of it are real.
        ReadFile(archive.file, archive.buffer, kArchiveBuffer, &read, nullptr);
        archive.filled = read;
    }
    return true;
}

/// The module archives into the fields of the host's object and nothing else.
void Archive(const ClientTable& table, GuardedArchive& guarded) {
    // A copy taken before the call. The whole text buffer is compared, so a write behind the
    // terminator is noticed as well.
    const XString path = guarded.archive.path;
    table.Client_Archive(&guarded.archive);
    Check(
        path.length == guarded.archive.path.length && SameText(path.text, guarded.archive.path.text, sizeof path.text),
        "archiving changed the archive's path");
    Check(guarded.guard == kGuardWord, "archiving wrote beyond the archive");
}

/// Writes what waits in the buffer, and says how many bytes the file holds.
uint32_t CloseArchive(CMedia& archive) {
    // When saving, position is the number of bytes in the buffer that have not gone to the file
    // yet.
    if (archive.saving && archive.position > 0) {
        uint32_t written = 0;
        WriteFile(archive.file, archive.buffer, archive.position, &written, nullptr);
    }
    // Asked after the last write and before the handle is closed, so that the size covers
    // everything saved.
    const uint32_t size = GetFileSize(archive.file, nullptr);
    CloseHandle(archive.file);
    // The buffer came from the allocator whose blocks must be back to zero after the unload.
    g_allocator.Free(archive.buffer);
    archive.buffer = nullptr;
    archive.file = kInvalidHandle;
    return size;
}

/// Saves the running level as an engine does, and archives it again after a load.
uint32_t SaveLevel(const ClientTable& table, const char* name) {
    CClEntManager& game = *table.pEntities;
    game.SetSaving(true, "abi");
    // The notice of saving has to be on the screen before the game is archived, so frames run
    // until it is drawn, but no more than ten.
    for (int frame = 0; frame < 10 && !game.IsScreenDrawn(); ++frame) RunFrame(table);
    Check(game.IsScreenDrawn(), "the frame of the saving notice was never drawn");
    GuardedArchive guarded;
    Check(OpenArchive(guarded, name, true), "'%s' cannot be written", name);
    Archive(table, guarded);
    Check(!guarded.archive.failed, "saving failed the archive");
    // The module leaves its saving state before the host writes out the buffer and closes the
    // file.
    game.SetSaving(false, "abi");
    return CloseArchive(guarded.archive);
}

void CheckSaveAndLoad(const ClientTable& table) {
    const uint32_t saved = SaveLevel(table, "abi_first");
    Check(saved > 0, "the save is empty");
    // The running level is given up first, because BuildLevel allocates it all anew. The save is
    // then loaded into that fresh level, and CheckLevel frees it at the end.
    table.pEntities->FreeResources();

    BuildLevel(table);
    GuardedArchive guarded;
    CMedia& archive = guarded.archive;
    Check(OpenArchive(guarded, "abi_first", false), "the save cannot be read");
    Archive(table, guarded);
    Check(!archive.failed, "loading failed the archive");
    // Loading must use up the file to the last byte. Stopping early would mean that saving and
    // loading disagree on what the file contains.
    Check(archive.position == archive.filled && archive.filled == saved, "loading took %u of the %u bytes",
          archive.position, saved);
    CloseArchive(archive);
    RunLevelFrames(table, 5);

    // What was loaded saves again into as many bytes. (The clocks in it have moved on.)
    const uint32_t savedAgain = SaveLevel(table, "abi_second");
    Check(savedAgain == saved, "the loaded game saves as %u bytes, where the first save had %u", savedAgain, saved);
    // HostMain expects no files in the working folder outside "written", so both saves have to go
    // again.
    DeleteFileA("abi_first.sav");
    DeleteFileA("abi_second.sav");
}

/// Server event 207 opens a video: renderer slots 34 and then 33, with the event's text and the two suffixes. The
/// video's effect asks slot 23 for the video's state in each frame, until Escape ends it and slot 24 stops the video.
void CheckVideo(const ClientTable& table) {
    constexpr int32_t kVideoEvent = 207;
    constexpr int32_t kEscapeKey = 1;
    ServerEventRecord record = {};
    record.entity = record.other = kNoEntity;
    record.code = kVideoEvent;
    Copy(record.text.text, sizeof record.text.text, "intro");
    record.text.length = static_cast<int32_t>(Length(record.text.text));
    // Earlier calls are wiped so that the sequence begins with this video.
    g_renderer.videoCalls[0] = '\0';
    table.pEntities->HandleServerEvent(&record);
    Check(Equal(g_renderer.videoCalls, "43") && Equal(g_renderer.videoPictures, "introv.ogg") &&
              Equal(g_renderer.videoSound, "intros.ogg"),
          "the video event made the calls '%s' and opened '%s' and '%s'", g_renderer.videoCalls,
          g_renderer.videoPictures, g_renderer.videoSound);

    // Three frames: one with the video running, one with Escape held, and one after it is let go.
    RunFrame(table);
    g_input.heldKey = kEscapeKey;
    RunFrame(table);
    g_input.heldKey = -1;
    RunFrame(table);
    // At least one question for the state must follow the opening, and the stop must come straight
    // after the last question, with nothing behind it.
    Check(StartsWith(g_renderer.videoCalls, "43G") && EndsWith(g_renderer.videoCalls, "GS"),
          "a video that Escape ended made the calls '%s'", g_renderer.videoCalls);
    // The engine gives the keys back after a video.
    g_input.SetCaptureMode(false);
}

void CheckLevel(const ClientTable& table) {
    // Set back for each load, so the checks at the end speak of this level only.
    g_scene.traces = g_scene.badTraces = g_scene.effectModes = 0;
    BuildLevel(table);
    CheckEntities(table);
    CheckVideo(table);
    CheckSaveAndLoad(table);
    table.pEntities->FreeResources();
    // The first condition matters as much as the second: without a single trace, "no bad ones"
    // would prove nothing.
    Check(g_scene.traces > 0 && g_scene.badTraces == 0, "of %d traces of the scene, %d came with other words",
          g_scene.traces, g_scene.badTraces);
    Check(g_scene.effectModes > 0 && g_scene.lastEffectMode == 0,
          "freeing the level set the scene's effect mode %d times, last to %d", g_scene.effectModes,
          g_scene.lastEffectMode);
    // The frames that LoadOnce runs after this, and the shutdown, happen with no game running.
    g_calls.connectionState = 3;
}

void CheckShutdown(const ClientTable& table) {
    g_calls.deinitialized = false;
    // Shutdown destroys the game object through its deleting destructor, which frees it.
    g_allocator.Watch(0, table.pEntities);
    // The watch above had to be set first, since the game object's address is no use once shutdown
    // has freed the object.
    table.Client_Shutdown();
    Check(g_allocator.watchedFrees[0] == 1, "shutdown freed the game object %d times", g_allocator.watchedFrees[0]);
    // The toolkit's list of types goes at shutdown with every type in it.
    Check(g_allocator.watchedFrees[kHostTypeBlock] == 1, "shutdown freed the host's enumeration %d times",
          g_allocator.watchedFrees[kHostTypeBlock]);
    // The window's record belongs to the host and outlives the module, so a pointer left there
    // would lead into unloaded code.
    Check(g_window.typeBuilder == nullptr, "after shutdown the window's type builder still points into the module");
    Check(g_calls.deinitialized, "shutdown did not print \"Client deinitialized\"");
    Check(g_calls.shutdownMain == 1, "the engine's game module was stopped %d times", g_calls.shutdownMain);
    Check(g_sound.shutdowns == 1, "the sound system was stopped %d times", g_sound.shutdowns);
}

/// The files below a folder, counted; with a suffix, only those whose names end in it.
int CountFiles(const char* folder, const char* suffix = "") {
    // The folder must end in a separator, because the star and the names found are put directly
    // behind it.
    char pattern[520];
    Copy(pattern, sizeof pattern, folder);
    Append(pattern, sizeof pattern, "*");
    FindDataA found;
    Handle search = FindFirstFileA(pattern, &found);
    if (search == kInvalidHandle) return 0;
    int count = 0;
    do {
        // These two entries lead to the folder itself and to its parent; following them would
        // never end.
        if (Equal(found.fileName, ".") || Equal(found.fileName, "..")) continue;
        if (found.attributes & kAttributeDirectory) {
            char inner[520];
            Copy(inner, sizeof inner, folder);
            Append(inner, sizeof inner, found.fileName);
            Append(inner, sizeof inner, "\\");
            // Folders are entered but not counted themselves, so an empty folder adds nothing.
            count += CountFiles(inner, suffix);
        } else if (EndsWith(found.fileName, suffix)) {
            ++count;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

// The export table, read from the loaded module as the PE format lays it out.

struct ExportDirectory {
    // The fields follow the PE format in order and size; leaving one out would shift all those
    // after it.
    uint32_t characteristics;
    uint32_t timeDateStamp;
    uint16_t majorVersion, minorVersion;
    uint32_t name;
    uint32_t base;  ///< The first ordinal.
    uint32_t functionCount;
    uint32_t nameCount;
    uint32_t functions;  ///< Where, from the module's start, each table lies.
    uint32_t names;
    uint32_t nameOrdinals;
};

template <class T>
const T* At(Module module, uint32_t offset) {
    // Offsets in a loaded module count from the address where it was loaded, which is what the
    // module handle holds.
    return reinterpret_cast<const T*>(static_cast<const uint8_t*>(module) + offset);
}

const ExportDirectory* FindExports(Module module) {
    // The headers begin where the DOS header's last word says; a 32-bit optional header follows the signature and the
    // file header, and its first data directory, at 96, is the exports'.
    const uint32_t headers = *At<uint32_t>(module, 0x3C);
    // The 24 bytes are the 4 of the signature and the 20 of the file header. With headers at 0xF0,
    // the offset of the exports is read at 0x168.
    const uint32_t exports = *At<uint32_t>(module, headers + 24 + 96);
    // A zero offset means that the module exports nothing, and gives null.
    return exports ? At<ExportDirectory>(module, exports) : nullptr;
}

// GetProcAddress takes a "name" whose upper 16 bits are zero for an ordinal, so the number travels
// in the pointer itself and must stay below 65536.
void* ByOrdinal(Module module, int ordinal) {
    return GetProcAddress(module, reinterpret_cast<const char*>(static_cast<uintptr_t>(ordinal)));
}

/// Exactly the nine exports, at their ordinals, under the names that the platform's compiler gives them.
bool CheckExportTable(Module module) {
    const ExportDirectory* exports = FindExports(module);
    Check(exports && exports->base == 1 && exports->functionCount == 9 && exports->nameCount == 9,
          "the module exports %u functions from ordinal %u, %u of them by name, not 9 from 1, all by name",
          exports ? exports->functionCount : 0, exports ? exports->base : 0, exports ? exports->nameCount : 0);
    // Only the member functions decide the answer, because CheckCameraTypes calls them by ordinal
    // straight afterwards. LoadOnce looks up the other two again and tests them itself.
    bool found = true;
    for (const MemberExport& member : kMemberExports) {
        void* byName = GetProcAddress(module, member.name);
        void* byOrdinal = ByOrdinal(module, member.ordinal);
        Check(byName && byName == byOrdinal, "'%s' is %p by its name and %p as ordinal %d", member.name, byName,
              byOrdinal, member.ordinal);
        found = found && byName == byOrdinal && byName;
    }
    const struct {
        const char* name;
        int ordinal;
    } functions[] = {{"GetKavloClientAPI", kApiOrdinal}, {"GetKavloClientVersion", kVersionOrdinal}};
    for (const auto& function : functions) {
        void* byName = GetProcAddress(module, function.name);
        Check(byName && byName == ByOrdinal(module, function.ordinal), "%s is %p by its name and %p as ordinal %d",
              function.name, byName, ByOrdinal(module, function.ordinal), function.ordinal);
    }
    return found;
}

/// Fills the bytes of a record with a pattern that no field has by chance.
void Scribble(void* record, size_t size, uint8_t seed) {
    auto* bytes = static_cast<uint8_t*>(record);
    // With the seed 2 the bytes run 2, 9, 16 and so on, wrapping at 256. Two patterns with
    // different seeds differ in every byte, so a byte that a copy left out cannot match by
    // accident.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + 7 * i);
}

bool SameBytes(const void* a, const void* b, size_t from, size_t to) {
    // Compares the bytes from the first offset up to but not including the second.
    for (size_t i = from; i < to; ++i) {
        if (static_cast<const uint8_t*>(a)[i] != static_cast<const uint8_t*>(b)[i]) return false;
    }
    return true;
}

/// Every field of two viewers agrees; the padding after the flag and before the matrices does not count.
bool SameViewer(const XViewer& a, const XViewer& b) {
    // Three stretches: up to the one byte of the flag, from the eye's position to the end of the
    // 4-byte far distance, and from the matrices to the end. A compiler's copy need not carry the
    // padding in between.
    return SameBytes(&a, &b, 0, offsetof(XViewer, anglesSet) + 1) &&
           SameBytes(&a, &b, offsetof(XViewer, eyeOrigin), offsetof(XViewer, farDistance) + 4) &&
           SameBytes(&a, &b, offsetof(XViewer, matrices), sizeof(XViewer));
}

bool IsIdentity(const XMatrix& matrix) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Compares exactly, without a tolerance, and a NaN counts as different.
            if (matrix.m[row][column] != (row == column ? 1.0f : 0.0f)) return false;
        }
    }
    return true;
}

/// The members of the camera types, called as the platform's compiler calls them: constructors give back the object.
void CheckCameraTypes(Module module) {
    auto frustumCopy = reinterpret_cast<CopyFunction>(ByOrdinal(module, 1));
    auto frustumDefault = reinterpret_cast<DefaultConstructor>(ByOrdinal(module, 2));
    auto viewerCopy = reinterpret_cast<CopyFunction>(ByOrdinal(module, 3));
    auto viewerDefault = reinterpret_cast<DefaultConstructor>(ByOrdinal(module, 4));
    auto frustumAssign = reinterpret_cast<CopyFunction>(ByOrdinal(module, 5));
    auto viewerAssign = reinterpret_cast<CopyFunction>(ByOrdinal(module, 6));
    auto classId = reinterpret_cast<ClassIdFunction>(ByOrdinal(module, 7));

    static XFrustum frustum, source, scribbled;
    Scribble(&source, sizeof source, 2);
    Scribble(&frustum, sizeof frustum, 8);
    // Keeps the pattern, to show that the default constructor changes nothing.
    scribbled = frustum;
    Check(frustumDefault(&frustum) == &frustum && SameBytes(&frustum, &scribbled, 0, sizeof frustum),
          "XFrustum's constructor does not leave the words alone and give back the object");
    Check(frustumCopy(&frustum, &source) == &frustum && SameBytes(&frustum, &source, 0, sizeof frustum),
          "XFrustum's copy constructor does not copy the 28 words and give back the object");
    Scribble(&frustum, sizeof frustum, 3);
    Check(frustumAssign(&frustum, &source) == &frustum && SameBytes(&frustum, &source, 0, sizeof frustum),
          "XFrustum's assignment does not copy the 28 words and give back the destination");

    static XViewer viewer, copy, before;
    // Filling the object first means that each default found later was written by the constructor
    // and was not simply zero memory.
    Scribble(&viewer, sizeof viewer, 4);
    before = viewer;
    Check(viewerDefault(&viewer) == &viewer, "XViewer's constructor does not give back the object");
    // The frustum, the angles and the last two matrices are the engine's to fill.
    Check(SameBytes(&viewer, &before, offsetof(XViewer, frustum), offsetof(XViewer, room)) &&
              SameBytes(&viewer, &before, offsetof(XViewer, angles), offsetof(XViewer, roll)) &&
              SameBytes(&viewer, &before, offsetof(XViewer, matrices[2]), sizeof(XViewer)),
          "XViewer's constructor touches the frustum, the angles or the engine's matrices");
    Check(viewer.header == 0 && viewer.room == 0 && !viewer.anglesSet && viewer.eyeOrigin.x == 0.0f &&
              viewer.eyeOrigin.y == 0.0f && viewer.eyeOrigin.z == 0.0f && viewer.lookAt.x == 1.0f &&
              viewer.lookAt.y == 0.0f && viewer.lookAt.z == 0.0f && viewer.roll == 0.0f &&
              viewer.fieldOfView == 90.0f && viewer.secondFieldOfView == 90.0f && viewer.aspect == 1.3333334f &&
              viewer.nearDistance == 150.1f && viewer.farDistance == 50000.0f && IsIdentity(viewer.matrices[0]) &&
              IsIdentity(viewer.matrices[1]),
          "a new XViewer does not have the defaults");
    Scribble(&viewer, sizeof viewer, 5);
    // Source and target get different patterns, so a field that the copy misses stays visibly
    // different.
    Scribble(&copy, sizeof copy, 6);
    Check(viewerCopy(&copy, &viewer) == &copy && SameViewer(copy, viewer),
          "XViewer's copy constructor does not copy every field and give back the object");
    Scribble(&copy, sizeof copy, 7);
    Check(viewerAssign(&copy, &viewer) == &copy && SameViewer(copy, viewer),
          "XViewer's assignment does not copy every field and give back the destination");
    Check(classId(&viewer) == 3, "XViewer::GetClassID gives %d, not 3", classId(&viewer));
}

void LoadOnce(const char* modulePath, int load) {
    // These counts are per load and start at zero here; the variables and their values, the timer
    // and the failures run on.
    g_calls.initMain = g_calls.shutdownMain = 0;
    g_sound.inits = g_sound.shutdowns = 0;
    g_cvars.registrations = 0;

    Module module = LoadLibraryA(modulePath);
    Check(module != nullptr, "load %d: '%s' does not load", load, modulePath);
    if (!module) return;
    // The camera functions are called through the addresses just checked, so they are skipped if
    // one is missing.
    if (CheckExportTable(module)) CheckCameraTypes(module);
    auto version = reinterpret_cast<GetVersionFunction>(GetProcAddress(module, "GetKavloClientVersion"));
    auto getApi = reinterpret_cast<GetApiFunction>(GetProcAddress(module, "GetKavloClientAPI"));
    Check(version && getApi, "the module exports GetKavloClientVersion %p and GetKavloClientAPI %p", version, getApi);
    if (version && getApi && CheckVersion(version)) {
        // Static, so the record keeps its address and stays valid for as long as the module may
        // hold a pointer to it. It is filled anew for each load.
        static EngineInterface engine;
        engine = MakeEngine();
        ClientTable table;
        // A value that is neither null nor a usable address, so that CheckTable can see which
        // slots the module set to null.
        for (void*& slot : reinterpret_cast<void*(&)[28]>(table)) slot = reinterpret_cast<void*>(1);
        getApi(&engine, &table);
        CheckTable(table);
        CheckResources(table);
        // The module has registered its variables by now, before Client_Init. The count must be
        // read here, because BuildLevel registers one more on the host's side.
        Check(g_cvars.registrations == kClientVariables, "the module registered %d variables, not %d",
              g_cvars.registrations, kClientVariables);

        // From here the order is fixed: start-up publishes the objects that the following checks
        // use, and shutdown takes them away again.
        CheckStartUp(table);
        CheckTypeBuilders();
        CheckScreenText(table);
        CheckHud(table);
        CheckFrames(table, 20);
        CheckConsole(table);
        CheckLevel(table);
        CheckFrames(table, 5);
        CheckShutdown(table);
    }
    // The host lets go of what the module made before it goes.
    g_commands.Forget();
    g_strings.Empty();
    Check(FreeLibrary(module) != 0, "load %d: the module does not unload", load);
}

size_t PrivateBytes() {
    ProcessMemoryCounters counters = {};
    counters.size = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    // The memory committed for this process alone, in bytes; it stays 0 if the system gives no
    // answer.
    return counters.pagefileUsage;
}

/// The words of the command line, quotes taken off.
int SplitCommandLine(char* line, char** words, int capacity) {
    // Cuts the line in place: the words point into it, and their ends are overwritten with
    // terminators, so the line must outlive them. Words beyond the capacity are left out.
    int count = 0;
    while (*line != '\0' && count < capacity) {
        while (*line == ' ' || *line == '\t') ++line;
        if (*line == '\0') break;
        // A quote counts only at the start of a word, which then runs to the next quote, so a path
        // with blanks stays in one piece. There is no way to write a quote inside a word.
        const bool quoted = *line == '"';
        if (quoted) ++line;
        words[count++] = line;
        while (*line != '\0' && (quoted ? *line != '"' : *line != ' ' && *line != '\t')) ++line;
        // Replaces the blank or the closing quote by a terminator and steps past it.
        if (*line != '\0') *line++ = '\0';
    }
    return count;
}

}  // namespace

// Runs all loads and then compares memory and files. It never returns, so each way out must call
// ExitProcess: 0 when all held, 1 for failed checks, 2 for a wrong command line.
extern "C" [[noreturn]] void HostMain() {
    char* words[8];
    const int count = SplitCommandLine(GetCommandLineA(), words, 8);
    // The program's own name is the first word, so module and folder make three.
    if (count < 3) {
        Print("usage: msvc_host MODULE GAME_FOLDER [LOADS] [-v]\n");
        ExitProcess(2);
    }
    const char* modulePath = words[1];
    Copy(g_szGameFolder, sizeof g_szGameFolder, words[2]);
    // JoinPath sets no separator, so the folder must end in one.
    if (!EndsWith(g_szGameFolder, "\\") && !EndsWith(g_szGameFolder, "/")) {
        Append(g_szGameFolder, sizeof g_szGameFolder, "\\");
    }
    int loads = 20;
    for (int i = 3; i < count; ++i) {
        // The options may come in either order after the folder; if several numbers are given, the
        // last one counts.
        if (Equal(words[i], "-v")) {
            g_bVerbose = true;
        } else {
            loads = Cvars::ParseInt(words[i]);
        }
    }
    int64_t now = 0;
    QueryPerformanceCounter(&now);
    g_nTimerBase = now;

    // The first loads also bring in what the system keeps for the process (the module's system DLLs, their classes
    // and caches), so the loads of the second half show whether the module leaves anything behind.
    const int laterHalf = loads > 1 ? loads / 2 : 1;
    const size_t memoryBefore = PrivateBytes();
    const int filesBefore = CountFiles(".\\");
    size_t memoryAfterFirst = 0, memoryAfterHalf = 0;
    int filesAfterFirst = 0;
    for (int load = 1; load <= loads; ++load) {
        LoadOnce(modulePath, load);
        // Checked after each unload, by which time the module and StringPool::Empty must have
        // given everything back.
        Check(g_allocator.blocks == 0, "load %d leaves %d blocks of %u bytes with the allocator", load,
              g_allocator.blocks, static_cast<uint32_t>(g_allocator.bytes));
        if (g_bVerbose) Print("after load %d: private memory %u bytes\n", load, static_cast<uint32_t>(PrivateBytes()));
        if (load == 1) memoryAfterFirst = PrivateBytes(), filesAfterFirst = CountFiles(".\\");
        if (load == laterHalf) memoryAfterHalf = PrivateBytes();
        // What one failed load leaves behind would spoil the next, so the first one with failures
        // is the last.
        if (g_nFailures > 0) break;
    }
    const size_t memoryAfterLast = PrivateBytes();
    const int filesAfterLast = CountFiles(".\\");
    Print(
        "%d loads: private memory %u KB before the first, %u KB after it, %u KB after load %d, %u KB after the "
        "last\n",
        loads, static_cast<uint32_t>(memoryBefore >> 10), static_cast<uint32_t>(memoryAfterFirst >> 10),
        static_cast<uint32_t>(memoryAfterHalf >> 10), laterHalf, static_cast<uint32_t>(memoryAfterLast >> 10));
    Print(
        "allocator blocks after each unload %d; files in the working folder %d before, %d after the first, %d after "
        "the last (%d opened for writing through the file system)\n",
        g_allocator.blocks, filesBefore, filesAfterFirst, filesAfterLast, g_files.written);
    // Wine's loader itself keeps some hundred bytes of each load and unload of a DLL.
    constexpr size_t kMemorySlack = 16 << 10;
    // The slack is for all loads of the second half together: with 20 loads, 1 KB lost in each
    // makes 10 KB and passes, while 2 KB makes 20 KB and fails.
    Check(memoryAfterLast <= memoryAfterHalf + kMemorySlack, "the process grew by %u KB in loads %d to %d",
          static_cast<uint32_t>((memoryAfterLast - memoryAfterHalf) >> 10), laterHalf + 1, loads);
    // Compared with the count after the first load and not with the one before it, since the first
    // load may write files that later ones only write again.
    Check(filesAfterLast == filesAfterFirst, "the loads after the first left %d more files behind",
          filesAfterLast - filesAfterFirst);
    // The module writes through the file system alone, and finishes what it writes.
    const int outside = filesAfterLast - CountFiles(kWrittenFolder);
    Check(outside == 0, "%d files stand in the working folder beside those of the file system", outside);
    Check(CountFiles(".\\", ".new") == 0, "%d files named *.new stay behind", CountFiles(".\\", ".new"));
    // The format for success has no place for the number, which is then simply not used.
    Print(g_nFailures == 0 ? "passed\n" : "%d checks failed\n", g_nFailures);
    ExitProcess(g_nFailures == 0 ? 0 : 1);
}
