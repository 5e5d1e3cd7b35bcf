#pragma once
// The assembly of the three start-up scenes: what each shows and which component runs it.

namespace ks {

class Engine;

/// The device's back key and the saves on leaving the app, made once for the whole run:
/// by the title, or by whichever scene a development start opens first.
void InstallDeviceServices(Engine& engine);

void BuildTitleScene(Engine& engine);
void BuildIntroScene(Engine& engine);
void BuildLoadingScene(Engine& engine);

}  // namespace ks
