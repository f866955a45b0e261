/*
 * Holds images under integer ids and lets the toolkit look them up through the one library at
 * g_toolkit.pSharedImages. CreateSystemImages makes or refills that library from a fixed table,
 * with the renderer wrapper creating each picture; while no library exists, lookups give null. The
 * library owns its images, so a pointer it returns lasts only until RemoveAll or the library's
 * end.
 */
#include "Quib/RendererWrapper/SharedImageLib.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Memory.h"

namespace {

constexpr struct {
    TImageListImageID id;
    const char* fileName;
} kSystemImages[] = {
    {TImageListImageID::sys_bt_close, "textures/GUI/sys_bt_close"},
    {TImageListImageID::sys_bt_minimize, "textures/GUI/sys_bt_minimize"},
    {TImageListImageID::sys_bt_maximize, "textures/GUI/sys_bt_maximize"},
    {TImageListImageID::sys_bt_normalize, "textures/GUI/sys_bt_normalize"},
    {TImageListImageID::sys_bt_help, "textures/GUI/sys_bt_qwestion"},
};

}  // namespace

CSharedImageLib::CSharedImageLib(CRendererWrapper* owner) : m_owner(owner) {}

CSharedImageLib::~CSharedImageLib() = default;

CImage* CSharedImageLib::RegisterImage(int* id, const char* fileName) {
    IdPool* pool = FindPool(*id);
    // A pool request skips the duplicate check, since it asks for a number and does not name an
    // image.
    if (!pool && FindImage(*id)) {
        ReportToolkitError(
            "(Quib) Shared Images Lib - Registration Aborted for file '%s' specified ID=%d already defined in lib",
            fileName, *id);
        return nullptr;
    }
    if (!m_owner) return nullptr;
    // The first request for 1024 gets 1025 and the next gets 1026. A number is used up even when
    // the image then cannot be made.
    if (pool) *id = pool->next++;

    std::unique_ptr<CImage> image = m_owner->CreateImage(fileName, *id);
    // An image that could not be made is not kept: every later search by id would read the empty entry.
    return image ? m_images.emplace_back(std::move(image)).get() : nullptr;
}

CSharedImageLib::IdPool* CSharedImageLib::FindPool(int request) {
    for (IdPool& pool : m_pools) {
        if (pool.request == request) return &pool;
    }
    return nullptr;
}

CImage* CSharedImageLib::FindImage(int id) const {
    for (auto image = m_images.rbegin(); image != m_images.rend(); ++image) {
        if ((*image)->GetId() == id) return image->get();
    }
    return nullptr;
}

void CSharedImageLib::RemoveAll() {
    // The pools are not reset, so numbering goes on from where it was.
    m_images.clear();
}

void CreateSystemImages(CRendererWrapper* owner) {
    CSharedImageLib*& library = g_toolkit.pSharedImages;
    // The owner counts only when the library is first made; a later call keeps the earlier one.
    if (!library) library = new (MemoryTag::Quib) CSharedImageLib(owner);
    // Without this, a repeated call would find the system ids taken and refuse them.
    library->RemoveAll();
    for (const auto& image : kSystemImages) library->RegisterImage(image.fileName, static_cast<int>(image.id));
}

void FreeSystemImages() {
    // The global becomes null before the destructor runs.
    delete std::exchange(g_toolkit.pSharedImages, nullptr);
}

CImage* FindSharedImage(int id) {
    return g_toolkit.pSharedImages ? g_toolkit.pSharedImages->FindImage(id) : nullptr;
}

bool IsSharedImageRegistered(int id) {
    return FindSharedImage(id) != nullptr;
}
