/*
 * Moves bytes, integers and text through a stream and decides what a failure does, leaving the
 * device itself to the virtual raw operations. The Transfer methods choose between reading and
 * writing from the flag word, and the typed methods all come down to Read and Write. These two
 * resolve the flags, run the hooks around the raw call and apply the failure options. Seeking goes
 * through Seek, on which the size and position methods are built. The default transfer flags are
 * the one piece of state kept here, and they fill in what a caller's flag word leaves open.
 */
#include "Quib/GUIShared/AdvIOStream.h"

#include "base/SmartStr.h"
#include "platform/Window.h"

namespace {

constexpr uint32_t kLowByte = 0xFF;
constexpr uint32_t kUpperHalf = 0xFFFF0000;
// Equals 0x20000042: encoding 2, variant 0x40, zero-terminated. Its encoding differs from
// kFormatAnsi, so a format word without an encoding resolves to one that ReadText and WriteText
// refuse.
constexpr uint32_t kDefaultFormat = kFormatZeroTerminated | 0x42;

constexpr int kFailureReportNumber = 158;
constexpr int kReportNotShown = 4;

/// Calls `read` or `write`, whichever the flags resolve to.
template <class ReadFunction, class WriteFunction>
int ByDirection(const CAdvIOStream& stream, uint32_t& flags, int codeForNeither, ReadFunction read,
                WriteFunction write) {
    // The flags are resolved in the caller's variable, which the two callbacks capture by
    // reference, so they pass on the resolved word. Resolving it again in Read or Write changes
    // nothing.
    stream.ResolveTransferFlags(flags);
    switch (flags & kTransferDirectionMask) {
        case kTransferRead:
            return read();
        case kTransferWrite:
            return write();
        default:
            // Reached when both direction bits are set, or when neither the word nor the stream's
            // default names a direction.
            return codeForNeither;
    }
}

}  // namespace

int CAdvIOStream::Open(const char* /*name*/, uint32_t /*mode*/) {
    return kStreamUnsupported;
}

int CAdvIOStream::Close() {
    return kStreamUnsupported;
}

// The count is set even on failure, so a caller does not read an uninitialised value.
int CAdvIOStream::RawRead(void* /*buffer*/, int /*count*/, int* done) {
    *done = 0;
    return kStreamUnsupported;
}

int CAdvIOStream::RawWrite(const void* /*buffer*/, int /*count*/, int* done) {
    *done = 0;
    return kStreamUnsupported;
}

int CAdvIOStream::RawSeek(SeekOrigin /*origin*/, int /*offset*/, int* position) {
    *position = -1;
    return kStreamUnsupported;
}

void CAdvIOStream::OnFatalError(const TSmartStr& message, int code) {
    platform::AskYesNoCancel("Fatal error", message.c_str());  // every answer ends the process
    platform::Exit(code);
}

int CAdvIOStream::OnReport(const TSmartStr& /*message*/, int /*number*/) {
    return kReportNotShown;
}

void CAdvIOStream::ReportFailure(const char* message, int code, uint32_t flags) {
    const TSmartStr text(message);
    OnError(text, code);
    // The fatal handler gets the general code kStreamFailed, not that of the transfer. It normally
    // does not return, so the report below follows a fatal failure only where a derived class
    // overrides it to come back.
    if (flags & kTransferFailureIsFatal) OnFatalError(text, kStreamFailed);
    OnReport(text, kFailureReportNumber);
}

int CAdvIOStream::Read(void* buffer, int count, uint32_t flags) {
    ResolveTransferFlags(flags);
    if (!(flags & kTransferSkipBeforeHook)) OnBeforeRead(buffer, count);
    int done = 0;
    const int code = RawRead(buffer, count, &done);
    if (code != kStreamOk) {
        // The quiet option is tested first and wins when both are set: flags 0x500 return
        // kStreamReadFailed, not 0. Either option leaves before the report and the after hook.
        if (flags & kTransferFailQuietly) return kStreamReadFailed;
        if (flags & kTransferIgnoreFailure) return kStreamOk;
        ReportFailure("Read Failure", kStreamReadFailed, flags);
    }
    if (!(flags & kTransferSkipAfterHook)) OnAfterRead(buffer, count);
    // After a reported failure the after hook still runs, and the caller gets the code of RawRead;
    // kStreamReadFailed goes only to the error handler.
    return code;
}

// Mirrors Read step by step, with its own hooks and its own code for the report.
int CAdvIOStream::Write(const void* buffer, int count, uint32_t flags) {
    ResolveTransferFlags(flags);
    if (!(flags & kTransferSkipBeforeHook)) OnBeforeWrite(buffer, count);
    int done = 0;
    const int code = RawWrite(buffer, count, &done);
    if (code != kStreamOk) {
        if (flags & kTransferFailQuietly) return kStreamReadFailed;  // the option has one code for both directions
        if (flags & kTransferIgnoreFailure) return kStreamOk;
        ReportFailure("Write Failure", kStreamWriteFailed, flags);
    }
    if (!(flags & kTransferSkipAfterHook)) OnAfterWrite(buffer, count);
    return code;
}

int CAdvIOStream::Transfer(void* buffer, int count, uint32_t flags) {
    return ByDirection(
        *this, flags, kStreamFailed, [&] { return Read(buffer, count, flags); },
        [&] { return Write(buffer, count, flags); });
}

int CAdvIOStream::WriteEmpty(const void* buffer) {
    // A write of no bytes still runs the hooks and reaches RawWrite, so a derived class can notice
    // it.
    return Write(buffer, 0);
}

int CAdvIOStream::ReadInt32(int32_t* value, uint32_t flags) {
    return Read(value, sizeof(*value), flags);
}

int CAdvIOStream::WriteInt32(const int32_t* value, uint32_t flags) {
    return Write(value, sizeof(*value), flags);
}

int CAdvIOStream::TransferInt32(int32_t* value, uint32_t flags) {
    return Transfer(value, sizeof(*value), flags);
}

// Reads one byte per call, so the hooks run for each character and nothing beyond the terminator
// is consumed. If a read fails, the text keeps the characters that came before.
int CAdvIOStream::ReadCString(TSmartStr& text, uint32_t flags) {
    text.Clear();
    while (true) {
        char c = '\0';  // a failure that the flags ignore thus ends the string
        const int code = Read(&c, 1, flags);
        if (code != kStreamOk || c == '\0') return code;
        text += c;
    }
}

int CAdvIOStream::WriteCString(const TSmartStr& text, uint32_t flags) {
    const int code = Write(text.c_str(), text.Length(), flags);
    // The terminator is a write of its own: "abc" gives a write of 3 bytes and then one of a
    // single zero byte. It is left out when the first write returns an error.
    return code != kStreamOk ? code : Write("", 1, flags);
}

int CAdvIOStream::TransferCString(TSmartStr& text, uint32_t flags) {
    return ByDirection(
        *this, flags, kStreamNoDirection, [&] { return ReadCString(text, flags); },
        [&] { return WriteCString(text, flags); });
}

bool CAdvIOStream::IsCStringFormat(uint32_t format) const {
    // The word was passed by value, so resolving it here leaves the caller's format untouched. For
    // example, 0x10000001 becomes 0x20000001 and is accepted.
    ResolveFormatFlags(format);
    return (format & kFormatZeroTerminated) && (format & kFormatEncodingMask) == kFormatAnsi;
}

int CAdvIOStream::ReadText(TSmartStr& text, uint32_t format, uint32_t flags) {
    return IsCStringFormat(format) ? ReadCString(text, flags) : kStreamUnsupported;
}

int CAdvIOStream::WriteText(const TSmartStr& text, uint32_t format, uint32_t flags) {
    return IsCStringFormat(format) ? WriteCString(text, flags) : kStreamUnsupported;
}

int CAdvIOStream::TransferText(TSmartStr& text, uint32_t format, uint32_t flags) {
    return ByDirection(
        *this, flags, kStreamFailed, [&] { return ReadText(text, format, flags); },
        [&] { return WriteText(text, format, flags); });
}

// A seek has neither a direction nor a failure path, so no flag word changes what it does.
int CAdvIOStream::Seek(SeekOrigin origin, int offset, int* position, uint32_t /*flags*/) {
    return RawSeek(origin, offset, position);
}

int CAdvIOStream::GetSize(int* size) {
    *size = -1;
    int current = 0;
    int end = 0;
    // The size is the position reached by seeking to the end, so the current position is noted
    // first and restored last. At 10 in a stream of 100 bytes, the seeks go to 100 and back to 10.
    // If either seek fails, the size stays -1.
    if (const int code = Seek(SeekOrigin::Current, 0, &current)) return code;
    if (const int code = Seek(SeekOrigin::End, 0, &end)) return code;
    *size = end;
    return SetPosition(current);
}

int CAdvIOStream::GetPosition(int* position) {
    *position = -1;
    int current = 0;
    if (const int code = Seek(SeekOrigin::Current, 0, &current)) return code;
    if (const int code = Seek(SeekOrigin::Current, 0, position)) return code;
    return SetPosition(current);
}

int CAdvIOStream::SetPosition(int position) {
    // The new position is written into this method's own copy of the parameter, so the caller
    // learns only the result code.
    return Seek(SeekOrigin::Start, position, &position);
}

void CAdvIOStream::ResolveTransferFlags(uint32_t& flags) const {
    if (!(flags & kTransferDirectionMask)) {
        // Only the direction comes from the defaults here: 0x400 with a default of 0x102 becomes
        // 0x402, without the default's 0x100. The rest of the low byte is cleared.
        flags = (flags & ~kLowByte) | (m_defaultTransferFlags & kTransferDirectionMask);
    }
    // The caller's direction stays and the options are replaced as a whole: 0x40000001 with a
    // default of 0x802 becomes 0x801.
    if (flags & kTransferUseDefaults) flags = (flags & kTransferDirectionMask) | (m_defaultTransferFlags & ~kLowByte);
}

void CAdvIOStream::ResolveFormatFlags(uint32_t& flags) const {
    // The three fields are filled in independently, so a word can name its encoding and still
    // leave the variant or the upper half to the default.
    if (!(flags & kFormatEncodingMask)) {
        flags = (flags & (kUpperHalf | kFormatVariantMask)) | (kDefaultFormat & kFormatEncodingMask);
    }
    if ((flags & kFormatVariantMask) == kFormatVariantMask) {
        flags = (flags & ~kFormatVariantMask) | (kDefaultFormat & kFormatVariantMask);
    }
    // The upper half has to equal the marker exactly. 0x30000001 has another bit beside it and is
    // left as it is.
    if ((flags & kUpperHalf) == kFormatUseDefaults) {
        flags = (flags & (kFormatVariantMask | kFormatEncodingMask)) | (kDefaultFormat & kUpperHalf);
    }
}
