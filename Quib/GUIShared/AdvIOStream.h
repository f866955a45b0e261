#pragma once

#include <cstdint>

#include "platform/File.h"

class TSmartStr;

/// Results of stream operations; 0 is success.
enum StreamCode : int {
    kStreamOk = 0,
    kStreamFailed = -1,
    kStreamNoDirection = -998,
    kStreamUnsupported = -999,
    kStreamReadFailed = -1000,
    kStreamWriteFailed = -1001,
};

/// The flag word of a transfer: a direction in the low byte, options above it.
enum TransferFlags : uint32_t {
    kTransferRead = 1,
    kTransferWrite = 2,
    kTransferDirectionMask = 3,       ///< without a direction, the stream's default one is taken
    kTransferFailQuietly = 0x100,     ///< a failure returns `kStreamReadFailed` without a report
    kTransferIgnoreFailure = 0x400,   ///< a failure returns 0
    kTransferFailureIsFatal = 0x800,  ///< a reported failure also reaches `OnFatalError`
    kTransferSkipBeforeHook = 0x1000,
    kTransferSkipAfterHook = 0x4000,
    kTransferUseDefaults = 0x40000000,  ///< the options are the stream's default ones
};

/// The flag word that says how a text is stored. Only zero-terminated 8-bit text is supported.
enum TextFormatFlags : uint32_t {
    kFormatAnsi = 1,
    kFormatEncodingMask = 0xF,        ///< 0 takes the default's encoding
    kFormatVariantMask = 0x70,        ///< all three bits take the default's variant
    kFormatUseDefaults = 0x10000000,  ///< as the whole upper half, takes the default's
    kFormatZeroTerminated = 0x20000000,
};

/// The mode word of `Open`. Without `kOpenMustExist` a missing file is created and an existing one emptied.
enum OpenFlags : uint32_t {
    kOpenMustBeNew = 0x1,
    kOpenMustExist = 0x2,
    kOpenTruncate = 0x4,
    kOpenRead = 0x100,
    kOpenWrite = 0x200,
    kOpenShareRead = 0x10000,   ///< Others may read the file while it is open.
    kOpenShareWrite = 0x20000,  ///< Others may write it.

    kOpenToLoad = kOpenShareRead | kOpenRead | kOpenMustExist,
    kOpenToSave = kOpenShareRead | kOpenRead | kOpenWrite | kOpenTruncate,
};

using platform::SeekOrigin;

/// The toolkit's stream. This class is the policy: transfers whose direction is a flag, so that one routine can both
/// save and load, and what happens when one fails. A concrete stream supplies the raw operations, `Open` and `Close`.
class CAdvIOStream {
public:
    CAdvIOStream() = default;
    CAdvIOStream(const CAdvIOStream&) = delete;
    CAdvIOStream& operator=(const CAdvIOStream&) = delete;
    virtual ~CAdvIOStream() = default;

    virtual int Open(const char* name, uint32_t mode);
    virtual int Close();

    virtual int Read(void* buffer, int count, uint32_t flags = kTransferUseDefaults);
    virtual int Write(const void* buffer, int count, uint32_t flags = kTransferUseDefaults);
    int Transfer(void* buffer, int count, uint32_t flags);
    int WriteEmpty(const void* buffer);

    int ReadInt32(int32_t* value, uint32_t flags = kTransferUseDefaults);
    int WriteInt32(const int32_t* value, uint32_t flags = kTransferUseDefaults);
    int TransferInt32(int32_t* value, uint32_t flags);

    int ReadCString(TSmartStr& text, uint32_t flags = kTransferUseDefaults);
    int WriteCString(const TSmartStr& text, uint32_t flags = kTransferUseDefaults);
    int TransferCString(TSmartStr& text, uint32_t flags);

    int ReadText(TSmartStr& text, uint32_t format, uint32_t flags);
    int WriteText(const TSmartStr& text, uint32_t format, uint32_t flags);
    int TransferText(TSmartStr& text, uint32_t format, uint32_t flags);

    /// `position` receives the new position, or -1.
    virtual int Seek(SeekOrigin origin, int offset, int* position, uint32_t flags = kTransferUseDefaults);
    /// Leaves the position where it was.
    virtual int GetSize(int* size);
    int GetPosition(int* position);
    int SetPosition(int position);

    void SetDefaultTransferFlags(uint32_t flags) { m_defaultTransferFlags = flags; }
    /// Fill in what a flag word leaves to the stream's defaults.
    void ResolveTransferFlags(uint32_t& flags) const;
    void ResolveFormatFlags(uint32_t& flags) const;

protected:
    virtual int RawRead(void* buffer, int count, int* done);
    virtual int RawWrite(const void* buffer, int count, int* done);
    virtual int RawSeek(SeekOrigin origin, int offset, int* position);

    virtual void OnBeforeRead(void* /*buffer*/, int /*count*/) {}
    virtual void OnAfterRead(void* /*buffer*/, int /*count*/) {}
    virtual void OnBeforeWrite(const void* /*buffer*/, int /*count*/) {}
    virtual void OnAfterWrite(const void* /*buffer*/, int /*count*/) {}

    /// A failed transfer reaches these three in this order.
    virtual void OnError(const TSmartStr& /*message*/, int /*code*/) {}
    /// Ends the process.
    virtual void OnFatalError(const TSmartStr& message, int code);
    virtual int OnReport(const TSmartStr& message, int number);

private:
    bool IsCStringFormat(uint32_t format) const;
    void ReportFailure(const char* message, int code, uint32_t flags);

    uint32_t m_defaultTransferFlags = kTransferRead;
};
