#pragma once
// The plate under every tower; its box is the tower's tap area.

#include <string>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

class Tower;

class TowerBuilder : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<BoxCollider2D> boxCollider;
    Ref<GameObject> eliteMark;
    Ref<Tower> tower;
    bool _isElite = false;
    static inline const std::string basePath = "Sprites/Builder/TableBase2/";

    void OnAdvanceToElite() {
        if (eliteMark)
            eliteMark->SetActive(true);
        _isElite = true;
    }
    void OnDownToNormal() {
        if (eliteMark)
            eliteMark->SetActive(false);
        _isElite = false;
    }
    /// The plain or the elite plate of a tree.
    void SetBuilderSpriteForTree(int tree) {
        if (spriteRenderer)
            spriteRenderer->SetSprite(basePath + "TowerBase" + std::to_string(tree) + "-" +
                                      (_isElite ? "2" : "1"));
    }
};

}  // namespace ks
