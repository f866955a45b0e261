#pragma once

/// The untyped array under every `CAdvList`, so that the rules for growing and shrinking are compiled once.
class PointerArray {
public:
    /// A full array grows by `growStep` entries; with 0 it doubles, starting at 32.
    constexpr explicit PointerArray(int growStep = 0) : m_growStep(growStep) {}
    PointerArray(const PointerArray&) = delete;
    PointerArray& operator=(const PointerArray&) = delete;
    ~PointerArray();

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    int GrowStep() const { return m_growStep; }
    void SetGrowStep(int step) { m_growStep = step; }

    bool IsValidIndex(int index) const { return index >= 0 && index < m_count; }
    void* GetAt(int index) const { return IsValidIndex(index) ? m_items[index] : nullptr; }
    /// For loops over thousands that know their bounds.
    void* UncheckedAt(int index) const { return m_items[index]; }
    /// The entries in their order, for loops over thousands that read the items themselves.
    void* const* Entries() const { return m_items; }
    int IndexOf(const void* item) const;
    /// As `IndexOf`, and reports an item that is present as inserted twice.
    int FindDuplicate(const void* item) const;

    /// An index outside 0..Count() means the end. Returns the index taken, or -1 when a full array cannot grow.
    int InsertAt(int index, void* item);
    /// These three return the entry that was at `index`, or null when there is none.
    void* Exchange(int index, void* item);
    /// Takes the entry out and shrinks an array that is far too large.
    void* RemoveAt(int index);
    /// Takes the entry out and leaves the array as large as it is.
    void* Detach(int index);
    /// Shrinks the array to the count when it is more than twice the count, or more than a step, larger.
    void ShrinkIfSpare();
    void MoveItem(int from, int to);
    /// False when the larger array cannot be had; then the array stays as it was.
    bool Grow(int step);
    void Clear();
    void Swap(PointerArray& other) noexcept;

private:
    /// A failure is reported, and the array stays as it was.
    bool Reallocate(int capacity);

    void** m_items = nullptr;
    int m_capacity = 0;
    int m_growStep;
    int m_count = 0;
};
