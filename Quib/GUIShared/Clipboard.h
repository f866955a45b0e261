#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Quib/GUIShared/AdvIOStream.h"

/// The toolkit's way to the clipboard, which holds a block of bytes for each format. This base holds nothing. The one
/// in use is `g_toolkit.pClipboard`.
class CClipboard {
public:
    using Format = uint32_t;
    static constexpr Format kNoFormat = UINT32_MAX;

    CClipboard() = default;
    CClipboard(const CClipboard&) = delete;
    CClipboard& operator=(const CClipboard&) = delete;
    virtual ~CClipboard() = default;

    virtual bool Open() { return false; }
    virtual void Close() {}
    virtual std::optional<std::string> GetData(Format /*format*/) { return std::nullopt; }
    virtual bool SetData(Format /*format*/, std::string_view /*bytes*/) { return false; }
    virtual bool Empty() { return false; }
    virtual Format RegisterFormat(const char* /*name*/) { return kNoFormat; }
    virtual int CountFormats() { return 0; }
    virtual bool IsFormatAvailable(Format /*format*/) { return false; }
    /// The first of the formats that is available; 0 when the clipboard is empty, -1 when it holds only others.
    virtual int GetPriorityFormat(std::span<const Format> /*formats*/) { return 0; }

    // These four need no `Open`.

    /// An empty text leaves the clipboard as it is.
    virtual void SetText(const TSmartStr& /*text*/) {}
    /// Leaves `text` as it is when the clipboard holds none.
    virtual void GetText(TSmartStr& /*text*/) {}
    /// Stores the whole stream after its length, which is 32 bits and little-endian. Other formats stay.
    virtual int SetStream(Format /*format*/, CAdvIOStream* /*stream*/) { return kStreamUnsupported; }
    /// Writes at the stream's position.
    virtual int GetStream(Format /*format*/, CAdvIOStream* /*stream*/) { return kStreamUnsupported; }
};

/// The platform's clipboard, which is always open.
class CWin32Clipboard : public CClipboard {
public:
    bool Open() override { return true; }
    std::optional<std::string> GetData(Format format) override;
    bool SetData(Format format, std::string_view bytes) override;
    bool Empty() override;
    Format RegisterFormat(const char* name) override;
    int CountFormats() override;
    bool IsFormatAvailable(Format format) override;
    int GetPriorityFormat(std::span<const Format> formats) override;

    void SetText(const TSmartStr& text) override;
    void GetText(TSmartStr& text) override;
    int SetStream(Format format, CAdvIOStream* stream) override;
    int GetStream(Format format, CAdvIOStream* stream) override;
};
