#pragma once

#include "platform/Clipboard.h"

// Shared by the sources of this layer; everyone else uses Clipboard.h.

namespace platform::clipboard {

/// A clipboard that the system keeps for all its programs, with every format.
class ISystemClipboard {
public:
    virtual Format RegisterFormat(std::string_view name) = 0;
    virtual void Empty() = 0;
    virtual int CountFormats() = 0;
    virtual bool HasFormat(Format format) = 0;
    virtual void SetData(Format format, std::string_view bytes) = 0;
    /// Empties the clipboard and puts one format there, in one opening of the clipboard.
    virtual void ReplaceAll(Format format, std::string_view bytes) = 0;
    virtual std::optional<std::string> GetData(Format format) = 0;

protected:
    ~ISystemClipboard() = default;
};

/// The system's, while the process shows on the system's own desktop. Null with a host's window: then this layer keeps
/// the formats itself and shares the text with that window.
ISystemClipboard* SystemClipboard();

}  // namespace platform::clipboard
