#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "engine/Handles.h"

/// Loads the models and sounds of a level. Asking for a path again gives the same handle.
class IEngineResources {
public:
    /// `serverId` is the server's number for the resource; the client's own resources have none.
    virtual ModelHandle PrecacheModel(XPathString path, const int32_t* serverId = nullptr) = 0;
    virtual SampleHandle PrecacheSound(XPathString path, const int32_t* serverId = nullptr) = 0;
    virtual int32_t SetConfigString(int32_t index, XString text) = 0;
    /// Brackets a long run of precaching.
    virtual void SetBatchLoading(bool loading) = 0;

protected:
    ~IEngineResources() = default;
};
