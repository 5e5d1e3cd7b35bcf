#include "towers/TowerMaterialSuppoter.h"

#include "battle/MaterialPostBox.h"
#include "battle/PoolingController.h"
#include "towers/TowerController.h"

namespace ks {

// towerController is used without a check, so it must be set before any call that takes a tower
// number.
const TowerData& TowerMaterialSuppoter::Record(const std::string& number) const {
    return towerController->Record(number);
}

int TowerMaterialSuppoter::FindTowerMaterialNumber(const std::string& towerNumber) const {
    return MaterialStock::SlotOfType(Record(towerNumber).type);
}

void TowerMaterialSuppoter::AddMaterialForPurchase(GameObject* button) {
    // The slot does not depend on the stock: four purchases may all land on one slot.
    int slot = engine().random.Range(0, MaterialStock::SLOT_COUNT);
    PoolingController* pools = _poolingController.Get();
    if (!pools) {
        AddMaterial(slot);
        return;
    }
    MaterialPostBox* box =
        pools->GetUnusingPostBox(postBoxParent ? postBoxParent.Get() : gameObject());
    if (!box) {
        AddMaterial(slot);
        return;
    }
    box->SetRectTransform(button, textsRectTransform[static_cast<size_t>(slot)].Get());
    // The box lands later, so the callback holds a Ref and tests it: if this component is gone by
    // then, the delivery is dropped.
    box->SetCallBack(
        [self = Ref<TowerMaterialSuppoter>(this)](int32_t s) {
            if (self)
                self->AddMaterial(s);
        },
        slot);
    box->moveStart = true;
}

void TowerMaterialSuppoter::AddMaterial(int slot) {
    // When the stock refuses the material, no "+1" appears, so the text never announces something
    // that was not added.
    if (!stock.AddMaterial(slot))
        return;
    PoolingController* pools = _poolingController.Get();
    if (!pools)
        return;
    if (InstantText* plus =
            pools->GetUnusingInstantText(textParent ? textParent.Get() : gameObject())) {
        plus->SetText("+1", textsRectTransform[static_cast<size_t>(slot)].Get());
        plus->MoveUp();
    }
}

void TowerMaterialSuppoter::Update() {
    for (size_t i = 0; i < materialTexts.size(); ++i)
        if (Text* t = materialTexts[i].Get()) {
            std::string shown = std::to_string(stock.remainMatarialList[i]);
            if (t->text != shown)
                t->text = shown;
        }
}

}  // namespace ks
