#pragma once

#include <cstdint>

// The engine names its resources by integers. They stay plain integers because entity states, effect nodes and saved
// games hold them; the aliases say which kind a number is.
using TextureHandle = int32_t;
using ModelHandle = int32_t;
using InstanceHandle = int32_t;
using SampleHandle = int32_t;
using ChannelHandle = int32_t;

/// No texture, model, instance or sample.
constexpr int32_t kNoHandle = -1;

/// No sound channel. Channels alone use 0 for this.
constexpr ChannelHandle kNoChannel = 0;
