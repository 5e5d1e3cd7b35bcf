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

  // The film and the music are fetched once the game's first picture is up, so the page
  // starts on what the title, home and battle need. The game reads the same list
  // (resources/.arriving: a file's path and its byte range in the package, a line each)
  // and counts those files as on their way until it hears from us.
  var LATE_PACKAGE = "kitchen-siege-late.data";
  var late = { total: 0, got: 0, awaited: false, done: false };
  function lateProgress() {
    if (Module.ksLateProgress) Module.ksLateProgress(late.done ? null : late.got / late.total);
  }
  function fetchLate(url) {
    return fetch(url).then(function (r) {
      if (!r.ok) throw new Error(r.status + " " + r.statusText);
      // The list gives the size: a compressed answer's length says nothing of it.
      var bytes = new Uint8Array(late.total), reader = r.body.getReader();
      function more() {
        return reader.read().then(function (step) {
          if (step.done) {
            if (late.got !== late.total) throw new Error("it ended after " + late.got + " of " + late.total + " bytes");
            return bytes;
          }
          if (late.got + step.value.length > late.total) throw new Error("it is larger than its list says");
          bytes.set(step.value, late.got);
          late.got += step.value.length;
          if (late.awaited) lateProgress();
          return more();
        });
      }
      return more();
    });
  }
  Module.ksFirstFrame = function () {
    var files = [];
    try {
      FS.readFile("/resources/.arriving", { encoding: "utf8" }).split("\n").forEach(function (line) {
        var f = line.split(" ");
        if (f.length === 3) files.push({ path: f[0], start: +f[1], end: +f[2] });
      });
    } catch (e) {
      return; // a page without late files
    }
    if (!files.length) return;
    late.total = files[files.length - 1].end;
    var url = Module.locateFile ? Module.locateFile(LATE_PACKAGE, "") : LATE_PACKAGE;
    fetchLate(url)
      .then(function (bytes) {
        files.forEach(function (f) {
          var path = "/resources/" + f.path, cut = path.lastIndexOf("/");
          FS.mkdirTree(path.slice(0, cut));
          FS.createDataFile(path.slice(0, cut), path.slice(cut + 1), bytes.subarray(f.start, f.end), true, true, true);
        });
        console.log("The film and the music have arrived (" + files.length + " files, " + late.total + " bytes)");
        Module._ks_web_arrived(1);
      })
      .catch(function (e) {
        console.error("The film and the music could not be loaded from " + url + " (" + e.message +
          "); the game goes on without them");
        Module._ks_web_arrived(0);
      })
      .finally(function () {
        late.done = true;
        if (late.awaited) lateProgress();
      });
  };
  // The player has reached something still on its way (the intro film): the page shows
  // the package's progress until it is here.
  Module.ksAwaited = function () {
    if (late.awaited || late.done) return;
    late.awaited = true;
    console.log("Waiting for the film and the music");
    lateProgress();
  };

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
