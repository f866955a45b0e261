#pragma once

#include <cstdint>

/// The kinds of record in the raw data that can come with an entity's state. Numbers are little-endian.
enum RawDataType : int16_t {
    edmtRagdollEulers = 1,        ///< Three float angles for each tag.
    edmtRagdollConfirmTable = 2,  ///< The tag table again, for a client that has missed it.
    edmtRagdollTagTable = 3,      ///< A 16-bit model tag index for each tag.
    edmtRagdollReset = 4,         ///< No payload.
    edmtRagdollRoot = 6,          ///< The root's position as three floats, then a byte: the rotations are valid.
    edmtAnimOverlay0 = 7,         ///< The four overlay fields of channel 0.
    edmtAnimOverlay1 = 8,         ///< The same for channel 1.
    edmtRagdollEulersEven = 9,    ///< Three byte angles, 255 a full turn, for the tags 0, 2, 4 and so on.
    edmtRagdollEulersOdd = 10,    ///< The same for the tags 1, 3, 5 and so on.
};

/// Stands before each record's payload, at any alignment.
struct RawDataHeader {
    RawDataType type;
    uint16_t size;  ///< Of the payload, in bytes.
};

static_assert(sizeof(RawDataHeader) == 4);
