#pragma once
// What the phone provides: a private data folder, the device language, a toast, quitting.

#include <functional>
#include <string>

#include "platform/EngineSettings.h"

namespace ks {

class Device {
public:
    /// The per-user data folder, always ending with "/", so that appending a file name
    /// ("Save.vesk") names a file inside it. Created on first use.
    const std::string& persistentDataPath() const;
    void SetPersistentDataPath(std::string folder);

    /// The device language in the game's numbering (English 10, Japanese 22, Korean 23, Unknown
    /// 40).
    int language() const { return _language; }
    void SetLanguage(int systemLanguage) { _language = systemLanguage; }
    /// The numbering of a locale name such as "ko_KR.UTF-8" or "ja".
    static int LanguageFromLocale(const std::string& locale);
    /// From LC_ALL, LC_MESSAGES or LANG.
    static int LanguageFromEnvironment();
    /// The name of the project's folder in the platform's data home (the engine's settings).
    void SetDataFolderName(std::string name) { _folderName = std::move(name); }
    /// The default data folder: $XDG_DATA_HOME/<folderName>/ or ~/.local/share/<folderName>/.
    static std::string DefaultDataPath(const std::string& folderName);
    /// Says that files of the data folder were written: a browser keeps the folder in its
    /// own storage, which takes the new files only when told.
    static void DataWritten();

    /// A short message at the bottom of the screen; the interface layer draws it. A phone
    /// draws its toasts in the system's font for the language; our own stand-in draws it in
    /// `font` (a font name, empty for the default one), which the caller picks to match.
    void ShowToast(const std::string& text, float seconds = 2.0f, const std::string& font = {});
    using ToastHandler =
        std::function<void(const std::string& text, float seconds, const std::string& font)>;
    void SetToastHandler(ToastHandler handler) { _toast = std::move(handler); }

    /// Ends the application at the end of this frame (after the end steps).
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    mutable std::string _dataPath;
    std::string _folderName = EngineSettings().dataFolderName;
    int _language = 10;
    bool _quitRequested = false;
    ToastHandler _toast;
};

}  // namespace ks
