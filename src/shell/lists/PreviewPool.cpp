/*
 * Lends preview pieces to cards and takes them back for reuse. A piece's request says where it
 * belongs, and Place brings the node into line with it, both when the request changes and when the
 * node arrives. Each piece that was asked for is in one index at a time, under its owner or under
 * its id while free.
 */
#include "shell/lists/PreviewPool.h"

#include "catalogue/PieceAssetTable.h"

#include <algorithm>

void PreviewPool::LoadDrumKit(const QString& drumKitId, QQuickItem* parent, QVector2D position, float scale,
                              int parentIndex) {
    Preview* preview = TakeFree(drumKitId);
    if (!preview)
        preview = Instantiate(drumKitId);
    if (!preview)
        return;
    preview->request = {parent, position, scale, ++topLayer};
    usedByOwner[parentIndex].push_back(preview);
    // For a piece that has yet to arrive this does nothing; its completion calls Place with the
    // request as it then stands.
    Place(*preview);
}

void PreviewPool::ClearDrumKit(int parentIndex) {
    for (Preview* preview : usedByOwner.take(parentIndex)) {
        // The empty request makes Place hide the piece and hand it back to the panel, before its
        // old parent can be reused.
        preview->request = {};
        freeById[preview->drumKitId].push_back(preview);
        Place(*preview);
    }
}

void PreviewPool::ReleaseAll() {
    // Both indexes point into the list, so they are emptied before its entries go.
    freeById.clear();
    usedByOwner.clear();
    for (const Preview& preview : std::exchange(previews, {}))
        preview.handle.Release();
}

PreviewPool::Preview* PreviewPool::TakeFree(const QString& drumKitId) {
    const auto found = freeById.find(drumKitId);
    if (found == freeById.end())
        return nullptr;
    std::vector<Preview*>& free = *found;
    // A failed piece would never show, so it is not lent again. Its entry stays in the list until
    // ReleaseAll.
    std::erase_if(free, [](const Preview* preview) {
        return preview->handle.GetStatus() == InstanceHandle::Status::failed;
    });
    if (free.empty())
        return nullptr;

    // One that is still on its way comes sooner than a new one, but one that is here is best.
    const auto best =
        std::ranges::min_element(free, {}, [](const Preview* p) { return p->handle.IsPending(); });
    Preview* taken = *best;
    free.erase(best);
    return taken;
}

PreviewPool::Preview* PreviewPool::Instantiate(const QString& drumKitId) {
    std::optional<Template> layout = PieceAssetTable::Find(drumKitId, PieceAssetTable::Column::preview);
    if (!layout)
        return nullptr;
    // The completion keeps this address, which stays valid as the list grows.
    Preview* preview = &previews.emplace_back();
    preview->drumKitId = drumKitId;
    preview->handle = Templates::instance->Instantiate(
        std::move(*layout), panel, panel, [this, preview](const InstanceHandle&) { Place(*preview); });
    return preview;
}

void PreviewPool::Place(const Preview& preview) const {
    Node* node = preview.handle.Result();
    if (!node)
        return;
    const PreviewRequest& request = preview.request;
    node->SetActive(request.parent != nullptr);
    node->setParentItem(request.parent ? request.parent : panel);
    if (!request.parent)
        return;
    node->SetAnchoredPosition(request.position);
    node->SetLocalScale(request.scale);
    node->setZ(request.layer);
}
