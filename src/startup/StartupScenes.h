#pragma once
// The assembly of the three start-up scenes: what each shows and which component runs it.

namespace ks {

class Engine;

void BuildTitleScene(Engine& engine);
void BuildIntroScene(Engine& engine);
void BuildLoadingScene(Engine& engine);

}  // namespace ks
