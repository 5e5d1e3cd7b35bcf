#pragma once
// The player behind the campaign command: the real home and battle scenes in one headless
// engine, touched only where a person would touch them.

#include <memory>
#include <string>

#include "sim/CampaignTool.h"

namespace ks {

class HeadlessHarness;
class GameObject;

class CampaignPlayer {
public:
    explicit CampaignPlayer(const CampaignTool::Options& options);
    ~CampaignPlayer();

    /// Opens the game on the home scene; false with a message.
    bool Open(std::string& error);
    /// Plays until the --until stage is cleared or a dead end; battles reported to `line`.
    void Play(CampaignTool::Result& result, void (*line)(const std::string&, void*), void* context);

private:
    /// Starts the stage the page shows and plays it to its end panel, then goes home.
    bool PlayBattle(CampaignBattle& out);
    /// Buys tool levels while the gold pays; the number bought.
    int Upgrade();
    void WatchAdvert();
    /// The kitchen page: counters bought with diamonds, finished dishes collected and sold,
    /// every free counter given the best dish the materials allow; the dishes sold.
    int Kitchen();
    /// Fills one free counter; false when no recipe's materials are in stock.
    bool CookOn(int counter);
    /// The game is closed until the next session of the day.
    void EndSession();
    /// The record's levels, money, materials and the clock, on a battle's line.
    void Fill(CampaignBattle& b) const;
    bool StepUntilScene(int index, double seconds);
    bool Tap(const std::string& path);
    bool TapObject(GameObject* o);
    /// Moves the wall clock by played seconds, closing the game between sessions.
    void Played(double seconds);
    std::string StageKey() const;
    double Hours() const;

    CampaignTool::Options _o;
    std::unique_ptr<HeadlessHarness> _h;
    /// Moves the wall clock on.
    void Wait(double seconds);

    double _elapsed = 0;  // wall-clock seconds since the campaign began
    double _sessionStart = 0;
    int _session = 0;
    int _sold = 0;
    int _battles = 0;  // battles started
    int _cooking = 0;  // counters busy after the last kitchen visit
};

}  // namespace ks
