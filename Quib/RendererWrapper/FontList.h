#pragma once

#include <memory>
#include <vector>

class CBaseFont;

/// Owns the font faces that texts can name.
class CFontList {
public:
    CFontList();
    ~CFontList();

    /// Adds every font file of the font folder.
    void ScanFonts();
    /// A face that fails to load joins the list too.
    void AddFontFile(const char* fileName);
    /// An empty face of the application's class; null when the application has given no factory.
    static std::unique_ptr<CBaseFont> CreateFace();

    /// The latest face with exactly this name, or null.
    CBaseFont* FindFont(const char* name) const;
    /// The face that the start-up block names, else the first. An empty list reports it and answers null.
    CBaseFont* GetDefaultFont() const;

    int GetCount() const { return static_cast<int>(m_faces.size()); }
    /// Null outside the list.
    CBaseFont* GetAt(int index) const;

private:
    std::vector<std::unique_ptr<CBaseFont>> m_faces;
};
