/*
 * Turns the recorded poses of an item into copies that can be moved around the scene, and reads
 * the moved copies back into poses. `Spawn` lays a place out and lists its copies in
 * `editorInstances`; the presence of the place's name there, even with no copies, is what marks it
 * as laid out. From that state `SpawnNew` adds a copy, `Clear` records the copies and removes
 * them, and `Cancel` removes them and leaves the record alone. Each copy also carries its item's
 * name, so it can be found without the map.
 */
#include "game/core/items/item_spawn_data.h"

namespace vorn {
namespace {

ItemSpawnPositionData PoseOf(const SceneObject& copy) {
    const SceneObject* parent = copy.Parent();
    // Only a parent marked as a holder is recorded by its id. The position and rotation are local
    // to the parent whether it is marked or not.
    const bool held = parent && parent->Find<ItemSpawnHolderInfo>();
    ItemSpawnPositionData pose;
    pose.SetData(copy.GetTransform().LocalPosition(), copy.GetTransform().LocalEuler(), {held ? parent->Id() : ""});
    return pose;
}

/// A copy lasts to the end of the frame, but no later search may find it.
void Remove(SceneObject& copy) {
    copy.SetActive(false);
    copy.Destroy();
}

}  // namespace

void ItemEditorInfo::Describe(Schema<ItemEditorInfo>& schema) {
    schema.Field("locationName", &ItemEditorInfo::locationName).Field("itemName", &ItemEditorInfo::itemName);
}

void ItemEditorInfo::Initialize(std::string locName, std::string iName) {
    locationName = std::move(locName);
    itemName = std::move(iName);
}

void ItemEditorInfo::SetPositionAndRotation(Vec3 position, Vec3 rotation) {
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalEuler(rotation);
}

void ItemEditorInfo::ParentInNearHolder() {
    const auto holders = GetScene().FindAll<ItemSpawnHolderInfo>();
    const auto nearest = std::ranges::min_element(holders, {}, [this](const auto& holder) {
        return Distance(holder->GetTransform().Position(), GetTransform().Position());
    });
    // With no holder in the scene the copy keeps its present parent.
    if (nearest != holders.end()) GetObject().SetParent(&(*nearest)->GetObject());
}

// Only `OnLoaded` sets the flag, so copies that `GetNewItem` adds stay, while one read from saved
// content takes its whole object with it.
void ItemEditorInfo::OnCreated() {
    if (leftInScene) GetObject().Destroy();
}

void ItemSpawnLocation::Describe(Schema<ItemSpawnLocation>& schema) {
    schema.Required("itemAsset", &ItemSpawnLocation::itemAsset).Field("selected", &ItemSpawnLocation::selected);
}

// A record read from content is not built with a world, so it is stored here; laying out and
// searching for copies depend on it.
void ItemSpawnLocation::Read(Reader& reader, const Node& node, ItemSpawnLocation& record) {
    record.world = &reader.GetWorld();
    reader.ReadFields(node, record);
}

void ItemSpawnLocation::GameInitialize() {
    if (!itemAsset) return;
    // Comes first because `Locations` chooses its list by this flag; in the other order the
    // development places could get the copies.
    itemAsset->SetDevMode(false);
    for (ItemSpawnLocationData& place : itemAsset->Locations()) place.Initialize();
}

void ItemSpawnLocation::AssetInitialization(const AssetRef<ItemDataAsset>& asset) {
    itemAsset = asset;
    // An item that already has places keeps them, since `ItemDataAsset::Initialize` would empty
    // the list.
    if (!asset->Locations().empty()) return;
    world->Log().Info("Initialize item");
    asset->Initialize();
}

ItemSpawnLocationData* ItemSpawnLocation::GetLocationData(const ISpawnLocationData& location) const {
    return FindPlace(location.LocationName());
}

bool ItemSpawnLocation::Spawn(const std::string& locationName) {
    const ItemSpawnLocationData* place = FindPlace(locationName);
    // Laying a place out twice would double its copies, and `Clear` would then record each pose
    // twice.
    if (!place || ItemAvailableInEditor(locationName)) return false;
    // Adds the key even if the place has no poses, so that `SpawnNew` can give an empty place its
    // first copy.
    Copies& copies = editorInstances[locationName];
    for (const ItemSpawnPositionData& pose : place->positions) {
        SceneObject* parent = pose.guid.Resolve(*world).Get();
        // Only a pose whose named holder cannot be found falls back to the default one; a pose
        // that names none is laid out without a parent.
        if (!parent && !pose.guid.id.empty()) parent = DefaultHolder();
        copies.emplace_back(GetNewItem(locationName, pose, parent));
    }
    return true;
}

void ItemSpawnLocation::SpawnAll() {
    for (const ItemSpawnLocationData& place : itemAsset->Locations()) {
        if (place.locationAsset) Spawn(place.locationAsset->LocationName());
    }
}

Ref<SceneObject> ItemSpawnLocation::SpawnNew(const std::string& locationName) {
    if (!ItemAvailableInEditor(locationName)) return {};
    // The empty pose puts the new copy at the local origin of its parent, ready to be moved.
    return editorInstances[locationName].emplace_back(GetNewItem(locationName, {}, DefaultHolder()));
}

void ItemSpawnLocation::Clear(const std::string& locationName, bool saveClones) {
    ItemSpawnLocationData* place = FindPlace(locationName);
    // With nothing laid out there is nothing to replace the recorded positions with.
    if (!place || (!saveClones && !ItemAvailableInEditor(locationName))) return;
    // From here on the copies are the only source. With three poses laid out, one copy gone and
    // two added by `SpawnNew`, four are recorded.
    place->positions.clear();
    for (const Ref<SceneObject>& copy : saveClones ? CopiesInScene() : editorInstances[locationName]) {
        if (!copy) continue;
        place->positions.push_back(PoseOf(*copy));
        Remove(*copy);
    }
    editorInstances.erase(locationName);
}

void ItemSpawnLocation::ClearAll() {
    // Walks a copy of the map, because `Clear` erases the entry being visited.
    for (const auto& [locationName, copies] : std::map{editorInstances}) Clear(locationName, false);
    editorInstances.clear();
}

void ItemSpawnLocation::Cancel(const std::string& locationName) {
    // An unknown name gets an empty entry here, which the erase below takes out again.
    for (const Ref<SceneObject>& copy : editorInstances[locationName]) {
        if (copy) Remove(*copy);
    }
    editorInstances.erase(locationName);
}

// Searches the list that `devMode` selects. The pointer goes into that list, so it holds only
// until a place is added or removed.
ItemSpawnLocationData* ItemSpawnLocation::FindPlace(const std::string& locationName) const {
    for (ItemSpawnLocationData& place : itemAsset->Locations()) {
        if (place.locationAsset && place.locationAsset->LocationName() == locationName) return &place;
    }
    return nullptr;
}

SceneObject& ItemSpawnLocation::GetNewItem(const std::string& locationName, const ItemSpawnPositionData& pose,
                                           SceneObject* parent) {
    SceneObject& copy = world->GetScene().Instantiate(itemAsset->ItemTemplate(), parent);
    auto& info = copy.Add<ItemEditorInfo>();
    info.Initialize(locationName, itemAsset->Name());
    info.SetPositionAndRotation(pose.position, pose.rotation);
    return copy;
}

SceneObject* ItemSpawnLocation::DefaultHolder() const {
    return world->GetScene().FindObject("ItemsSpawnTransform").Get();
}

ItemSpawnLocation::Copies ItemSpawnLocation::CopiesInScene() const {
    Copies copies;
    for (const auto& info : world->GetScene().FindAll<ItemEditorInfo>()) {
        // Compares names alone, so copies from all of the item's places are gathered together.
        if (info->ItemName() == itemAsset->Name()) copies.emplace_back(info->GetObject());
    }
    return copies;
}

void ItemSpawnDataAsset::Describe(Schema<ItemSpawnDataAsset>& schema) {
    schema.Field("items", &ItemSpawnDataAsset::items);
}

void ItemSpawnDataAsset::RemoveItem(const ItemSpawnLocation& item) {
    const auto found = std::ranges::find_if(items, [&](const auto& entry) { return &entry == &item; });
    // Later records shift down, so references obtained from `Items` or `AddItem` may no longer
    // name the same record.
    if (found != items.end()) items.erase(found);
}

}  // namespace vorn
