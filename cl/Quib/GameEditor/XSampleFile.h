#pragma once

// A sound sample's description file, as the engine reads it:
//
//     XSAMPLE 1.0
//     {	//	ReSaved by Quib editor v-1.-1
//
//     	min_dist            2.000000
//     	...
//
//     	wave		"a.wav"
//     }

#include <string>

#include "engine/Handles.h"

class ISoundSample;

/// The values of a sample that the sample editor shows and writes. Distances are in the engine's units.
struct TXSA_InfoStruct {
    static constexpr const char* kTypeName = "TXSA_InfoStruct";

    /// Registers the fields that the editor shows, unless that has been done.
    static void Register();

    float MaxDist = 0.0f;
    float MinDist = 0.0f;
    float MonoDist = 0.0f;
    float EAXFactor = 0.0f;
    float Volume = 0.0f;
    // Carried from reading to applying, but neither shown nor written.
    bool Flag1 = false;
    bool Flag2 = false;
};

/// The file's text: the values of `info` and the waves of `sample`.
std::string XSampleText(const TXSA_InfoStruct& info, ISoundSample& sample);

/// Writes the description of a loaded sample to `path`. A failure is reported, not returned.
void SaveXSampleFile(SampleHandle sample, const TXSA_InfoStruct& info, const char* path);
