#pragma once
// The loading screen: the main background, the logo and the bar on the counter.

namespace ks {

class GameObject;
class ProgressBar;

/// Builds the panel under `parent`; the bar the loading scene fills.
ProgressBar* BuildLoadingPanel(GameObject* parent);

}  // namespace ks
