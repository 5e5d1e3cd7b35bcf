#pragma once
// The feedback sounds the game plays, by resource path (the sound tool writes them).
// Interface sounds play through pauses; battle sounds follow the game speed.

namespace ks::GameSounds {

// --- interface: SoundController::PlayInterfaceSound ---
inline constexpr const char* TAP = "Sounds/UI/Tap";
inline constexpr const char* BUILD = "Sounds/UI/Build";
inline constexpr const char* SELL = "Sounds/UI/Sell";
inline constexpr const char* BUY = "Sounds/UI/Buy";
inline constexpr const char* STAGE_CLEAR = "Sounds/UI/StageClear";
inline constexpr const char* STAGE_FAIL = "Sounds/UI/StageFail";
inline constexpr const char* TITLE_STING = "Sounds/UI/TitleSting";
/// The banner calls a theme's last wave.
inline constexpr const char* FINAL_WAVE = "Sounds/UI/FinalWave";
/// A unit reached the exit; heard even when it ends the battle.
inline constexpr const char* LIFE_LOST = "Sounds/Battle/LifeLost";

// --- battle: SoundController::PlayEffectSound ---
inline constexpr const char* KILL = "Sounds/Battle/Kill";

// --- music ---
/// The intro film's track, started with the film.
inline constexpr const char* INTRO_FILM = "Sounds/IntroFilm";

}  // namespace ks::GameSounds
