// The commands that change the player's settings or act on the display.

#include <array>

#include "base/JoinIfFits.h"
#include "cl/Commands.h"
#include "cl/core/Variables.h"
#include "engine/CSysTimer.h"
#include "engine/CVarsContainer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineFileSystem.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineSound.h"

namespace {

/// The video variables, grouped by what it takes to apply them.
struct DeviceSettings {
    static DeviceSettings Current() {
        return {{r_enablelevelbump->intValue, r_enabledmodelbump->intValue},
                {r_resolution->intValue, r_vsync->intValue, r_currfsaalevel->intValue},
                {r_texturesize->floatValue, r_texturesizeforpws->floatValue, r_texturesizeforlm->floatValue,
                 r_texturesizeforwpn->floatValue},
                r_gamma->floatValue};
    }

    std::array<int32_t, 2> bump = {};
    std::array<int32_t, 3> display = {};
    std::array<float, 4> textureSizes = {};
    float gamma = 0.0f;
};

void SetClientInfo(const char* variable, const char* value) {
    gm->pCvars->SetString(variable, value);
    gm->pCommands->ExecuteText("update_clientinfo", ExecMode::Now);
}

/// Goes by way of another value, so that the renderer is sure to see a change.
void ForceGamma(float gamma) {
    for (const float value : {2.0f * gamma + 1.0f, gamma}) {
        r_gamma->floatValue = value;
        gm->pRenderer->ApplyGamma();
    }
}

}  // namespace

void Cmd_Name(CVarsContainer* args) {
    if (args->GetCount() < 2) return gm->DPrintf("%s <player_name>", (*args)[0].GetString());
    SetClientInfo("cl_username", (*args)[1].GetString());
}

void Cmd_Model(CVarsContainer* args) {
    if (args->GetCount() < 2) return gm->DPrintf("%s <mif>", (*args)[0].GetString());

    const XString path = JoinIfFits(JoinIfFits("models/mifs/players/", (*args)[1].GetString()), ".mif");
    if (!gm->pFileSystem->CanLocate(path.c_str())) {
        return gm->DPrintf("'%s' does not exist on local machine", path.c_str());
    }
    SetClientInfo("cl_usermodel", path.c_str());
}

// The game stands still meanwhile, so that writing the picture does not count as a long frame.
void Cmd_Screenshot(CVarsContainer*) {
    if (gm->IsPaused()) return gm->pRenderer->TakeScreenshot();

    gm->pTimer->Pause();
    gm->PauseGame();
    gm->pRenderer->TakeScreenshot();
    gm->pTimer->Resume();
    gm->ResumeGame();
}

void Cmd_CheckDeviceSettings(CVarsContainer* args) {
    static DeviceSettings remembered;
    const DeviceSettings current = DeviceSettings::Current();
    if ((*args)[1].GetInt() != 0) {
        remembered = current;
        return;
    }

    // A change of bump mapping cannot be applied to a running renderer.
    if (current.bump != remembered.bump) return;
    if (current.display != remembered.display || current.textureSizes != remembered.textureSizes) {
        gm->pRenderer->ApplyVideoSettings();
    } else if (current.gamma != remembered.gamma) {
        ForceGamma(current.gamma);
    }
}
