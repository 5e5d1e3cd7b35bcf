// Runs before the game starts: the data folder kept in the browser's storage, a replay
// named by the page's address, and the page's own events passed to the game.
(function () {
  var DATA_HOME = "/home/web_user/.local/share";
  var params = new URLSearchParams(location.search);
  Module.arguments = Module.arguments || [];

  // The page's address may pass the game its options, as the command line does.
  ["scene", "stage", "seed", "fixed-dt", "frames", "screenshot"].forEach(function (name) {
    if (params.has(name)) Module.arguments.push("--" + name, params.get(name));
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(DATA_HOME);
    FS.mount(IDBFS, {}, DATA_HOME);
    addRunDependency("ks-storage");
    FS.syncfs(true, function (err) {
      if (err) console.warn("The browser's storage could not be read: " + err);
      removeRunDependency("ks-storage");
    });
    var replay = params.get("replay");
    if (replay) {
      addRunDependency("ks-replay");
      fetch(replay)
        .then(function (r) {
          if (!r.ok) throw new Error(r.status + " " + r.statusText);
          return r.arrayBuffer();
        })
        .then(function (bytes) {
          FS.writeFile("/replay.txt", new Uint8Array(bytes));
          Module.arguments.push("--replay", "/replay.txt");
          removeRunDependency("ks-replay");
        })
        .catch(function (e) {
          Module.ksFail("The replay " + replay + " could not be loaded (" + e.message + ")");
        });
    }
  });

  // One copy to the browser's storage at a time; a save made meanwhile is copied after it.
  var syncing = false, again = false;
  Module.ksPersist = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("The save could not be copied to the browser's storage: " + err);
      else console.log("The data folder is kept in the browser's storage");
      if (again) { again = false; Module.ksPersist(); }
    });
  };

  Module.onRuntimeInitialized = function () {
    document.addEventListener("visibilitychange", function () {
      Module._ks_web_pause(document.visibilityState === "hidden" ? 1 : 0);
    });
    window.addEventListener("pagehide", function () { Module._ks_web_pause(1); });
    // The page keeps one entry of its own in the history, so the back gesture stays here
    // and reaches the game as its back key.
    history.pushState({ ks: 1 }, "");
    window.addEventListener("popstate", function () {
      history.pushState({ ks: 1 }, "");
      Module._ks_web_back();
    });
  };

  // A browser starts sound only after the player touches the page.
  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  ["touchend", "pointerup", "keydown"].forEach(function (e) {
    document.addEventListener(e, resumeAudio, true);
  });
})();
