#pragma once
// What the end panel shows, as its logic asks for it; the assembled scene implements it.

#include <string>

namespace ks {

class EndPanelView {
public:
    virtual ~EndPanelView() = default;
    virtual void SetVisible(bool visible) = 0;
    /// Page 0 the clear rewards, 1 after accepting, 2 the defeat.
    virtual void ShowPage(int page) = 0;
    virtual void SetTitle(bool clear) = 0;
    /// A reward slot: its picture (opaque when shown, transparent otherwise) and count text.
    virtual void SetSlot(int slot, const std::string& spritePath, bool shown,
                         const std::string& count) = 0;
    virtual void SetScore(const std::string& kill, const std::string& fail,
                          const std::string& combo) = 0;
    virtual void SetX2Mark(bool visible) = 0;
    /// The advert was watched: its button shows it can give no more.
    virtual void SetAdvertSpent() {}
    /// The defeat page's summary: the wave reached out of the stage's waves, and the kills.
    virtual void SetReached(int wave, int waves, int kills) {
        (void)wave, (void)waves, (void)kills;
    }
    virtual int SlotCount() const = 0;
};

}  // namespace ks
