#pragma once

#include "cl/effects/marks/EntityMarks.h"
#include "cl/effects/marks/WorldMarks.h"

/// All decals: it decides whether a mark goes on the level, on an entity or nowhere.
class Marks {
public:
    explicit Marks(int worldCapacity) : m_World(worldCapacity) {}

    /// Loads the textures ahead of the first impact. Whoever lays a mark finds them again by name.
    static void PrecacheTextures();

    void Add(const Mark& mark);
    void Draw();
    void Clear();
    /// How many marks the level may have.
    int WorldCapacity() const { return m_World.Capacity(); }

private:
    WorldMarks m_World;
    EntityMarks m_Entities;
};
