#pragma once
// The object templates of the towers' side of the battle: one per tower of the content,
// the shared missile, one attack effect per tower, and the build slot.

namespace ks {

class ContentStore;
class Engine;

/// Registers the templates (once per engine) and names the tower layers.
void RegisterTowerTemplates(Engine& engine, const ContentStore& content);

}  // namespace ks
