#pragma once

#include <memory>

#include "base/AdvList.h"
#include "base/SmartStr.h"

/// An action that can take itself back and be done again.
class CUndoRedoItem {
public:
    virtual ~CUndoRedoItem() = default;

    /// Names the action in error messages.
    virtual TSmartStr GetDescription() const = 0;
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    /// The bytes that it holds.
    virtual int GetSize() const = 0;
};

/// Owns actions in the order in which they were done, and knows how many of them are in force.
class CUndoRedoList {
public:
    /// The actions that have been undone can no longer be redone afterwards.
    void Add(std::unique_ptr<CUndoRedoItem> action);
    void Clear();

    /// False when there is no such action. One that fails is reported, and passed all the same.
    bool Undo();
    bool Redo();
    CUndoRedoItem* GetUndoItem() const { return m_actions[m_position]; }
    CUndoRedoItem* GetRedoItem() const { return m_actions[m_position + 1]; }
    bool CanUndo() const { return GetUndoItem() != nullptr; }
    bool CanRedo() const { return GetRedoItem() != nullptr; }

    int GetCount() const { return m_actions.Count(); }
    int GetTotalSize() const;

private:
    CAdvList<std::unique_ptr<CUndoRedoItem>> m_actions;
    int m_position = -1;  // of the last action in force
};
