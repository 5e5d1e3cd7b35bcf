#pragma once
// The device's back key goes back: it closes whatever lies on top of the screen, and only
// the quit question it opened itself lets it end the game. Each screen answers what lies
// on top of it; the one rule that acts on the answer is the device's back-key reader.

namespace ks {

/// What a press of back would act on.
enum class BackTop {
    /// Nothing is open: back does the screen's own step (the home stage page asks about
    /// quitting, a battle pauses, the title skips what is being shown).
    Nothing,
    /// A page, panel or chapter that back closes (a chapter is skipped).
    Closable,
    /// The quit question that back itself opened: back again ends the game.
    QuitAsked,
    /// Something back must leave alone (a battle's end panel).
    Fixed,
};

/// Answered by the controller of each scene that reacts to back.
class BackScreen {
public:
    virtual ~BackScreen() = default;
    virtual BackTop TopForBack() const = 0;
    /// Closes the thing on top (only asked when it is closable).
    virtual void CloseTopForBack() {}
    /// Back with nothing open. True when this opened the quit question, so the player is
    /// told that one more press quits.
    virtual bool BackOnScreen() = 0;
};

}  // namespace ks
