#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CImage;
class CRendererWrapper;

/// Owns the images that are known by a number, such as the pictures of the caption buttons.
class CSharedImageLib {
public:
    /// `owner` makes the images.
    explicit CSharedImageLib(CRendererWrapper* owner);
    ~CSharedImageLib();

    /// The ids 0, 1024 and 4096 ask for the next number above them, which is written back. Any other id must be free.
    CImage* RegisterImage(int* id, const char* fileName);
    CImage* RegisterImage(const char* fileName, int id) { return RegisterImage(&id, fileName); }

    /// The latest image with this id, or null.
    CImage* FindImage(int id) const;
    int GetCount() const { return static_cast<int>(m_images.size()); }
    void RemoveAll();

private:
    struct IdPool {
        int request;
        int next = request + 1;
    };

    IdPool* FindPool(int request);

    CRendererWrapper* m_owner;
    std::array<IdPool, 3> m_pools{{{0}, {1024}, {4096}}};
    std::vector<std::unique_ptr<CImage>> m_images;
};

/// Creates the toolkit's one library, or empties it, and registers the system images.
void CreateSystemImages(CRendererWrapper* owner);
void FreeSystemImages();

/// Null when the library has no such image or does not exist.
CImage* FindSharedImage(int id);
bool IsSharedImageRegistered(int id);
