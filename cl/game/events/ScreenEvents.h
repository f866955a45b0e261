#pragma once

#include <cstdint>

class CClEntManager;
struct ServerEventRecord;

/// EventCode::PlayerScreen: how the shield, the two power-ups and a few other things that befall the player look.
class ScreenEvents {
public:
    explicit ScreenEvents(CClEntManager& game) : m_Game(game) {}

    void Handle(const ServerEventRecord& event);

private:
    void RaiseShield();
    void EndPowerUp();
    void ShowExperience(int32_t points);

    CClEntManager& m_Game;
    bool m_bSphereWasTaken = false;  ///< Something else had the scene's one effect sphere, so the shield leaves it be.
};
