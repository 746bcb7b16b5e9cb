// Runs inside the game's module before it starts: the persistent data folder, and the page's
// side of the platform services the game calls (web/../src/platform: persist, browser,
// web_text_input).
(function () {
  // --- the player's files: /data is the page's IndexedDB, read before the game starts ---
  Module.preRun = Module.preRun || [];
  // One page owns the saved files at a time, as one copy of the desktop game owns its data
  // folder: a second tab would otherwise write over what the first one saved. The lock is
  // held while the page lives. A page that waits for it longer than a reload takes says that
  // the game is open elsewhere, and starts by itself once that tab is closed.
  Module.preRun.push(function () {
    if (!(navigator.locks && navigator.locks.request)) return;
    addRunDependency("dressup-owner");
    var note = null;
    var timer = setTimeout(function () {
      console.warn("dressup: the game is already open in another tab or window with these saved files");
      note = document.createElement("div");
      note.id = "dressup-busy";
      note.textContent = "The game is already open in another tab or window. It starts here once that one is closed.";
      note.style.cssText = "position:fixed;inset:0;display:flex;align-items:center;justify-content:center;" +
        "padding:2em;text-align:center;font:bold 20px sans-serif;color:#fff;background:#3b1f4e;z-index:10";
      document.body.appendChild(note);
    }, 2000);
    navigator.locks.request("dressup-data", function () {
      clearTimeout(timer);
      if (note) note.remove();
      removeRunDependency("dressup-owner");
      return new Promise(function () {});
    });
  });
  Module.preRun.push(function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("dressup-data");
    FS.syncfs(true, function (err) {
      if (err) console.warn("dressup: saved files could not be read:", err);
      removeRunDependency("dressup-data");
    });
  });

  // One flush at a time; asked again meanwhile, it runs once more when the first is done
  // (and whoever asked hears when that one is done).
  var flushing = false, again = [];
  Module.dressupPersist = function (done) {
    if (flushing) { again.push(done || null); return; }
    flushing = true;
    FS.syncfs(false, function (err) {
      flushing = false;
      if (err) console.warn("dressup: saved files could not be stored:", err);
      if (done) done(err);
      if (again.length) {
        var waiting = again;
        again = [];
        Module.dressupPersist(function (e) { waiting.forEach(function (d) { if (d) d(e); }); });
      }
    });
  };

  function fileBlob(path) {
    var bytes = FS.readFile(path);
    var type = /\.jpe?g$/i.test(path) ? "image/jpeg" : /\.png$/i.test(path) ? "image/png" : "application/octet-stream";
    return new Blob([bytes], { type: type });
  }
  function baseName(path) { return path.split("/").pop(); }

  Module.dressupDownload = function (path) {
    try {
      var url = URL.createObjectURL(fileBlob(path));
      var a = document.createElement("a");
      a.href = url;
      a.download = baseName(path);
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
      return true;
    } catch (e) {
      console.warn("dressup: cannot download " + path + ":", e);
      return false;
    }
  };

  Module.dressupShare = function (paths, title) {
    var files;
    try {
      files = paths.map(function (p) { return new File([fileBlob(p)], baseName(p), { type: fileBlob(p).type }); });
    } catch (e) {
      console.warn("dressup: cannot read what is shared:", e);
      return false;
    }
    if (navigator.canShare && navigator.share && navigator.canShare({ files: files })) {
      navigator.share({ files: files, title: title }).catch(function (e) {
        // The player closing the share sheet is not a failure; anything else falls back.
        if (e && e.name !== "AbortError") paths.forEach(Module.dressupDownload);
      });
      return true;
    }
    return paths.map(Module.dressupDownload).every(Boolean);
  };

  // --- text entry: a hidden input mirrors the focused field so phones show a keyboard ---
  var pending = "";
  var mirror = null, shown = "", wanted = false;
  function hiddenInput() {
    if (mirror) return mirror;
    mirror = document.getElementById("dressup-text") || document.createElement("input");
    mirror.id = "dressup-text";
    mirror.type = "text";
    mirror.autocomplete = "off";
    mirror.setAttribute("autocapitalize", "characters");
    mirror.setAttribute("aria-label", "Text entry");
    mirror.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px;";
    if (!mirror.parentNode) document.body.appendChild(mirror);
    // Keys typed here belong to the field, not to the game's keyboard handling.
    ["keydown", "keypress", "keyup"].forEach(function (t) {
      mirror.addEventListener(t, function (e) {
        e.stopPropagation();
        if (t === "keydown" && e.key === "Enter") mirror.blur();
      });
    });
    mirror.addEventListener("input", function () {
      var now = mirror.value, i = 0;
      while (i < now.length && i < shown.length && now[i] === shown[i]) i++;
      pending += "\b".repeat(Array.from(shown.slice(i)).length) + now.slice(i);
      shown = now;
    });
    return mirror;
  }
  Module.dressupTextFocus = function (on, current) {
    var input = hiddenInput();
    if (on) {
      input.value = shown = current;
      pending = "";
      input.focus({ preventScroll: true });
      // Browsers that raise the keyboard only inside a touch (iOS) get the focus again on
      // the next one while the field still wants it.
      if (document.activeElement !== input) {
        wanted = true;
        document.addEventListener("touchend", function refocus() {
          if (wanted) input.focus({ preventScroll: true });
        }, { capture: true, once: true });
      }
    } else {
      wanted = false;
      input.blur();
    }
  };
  Module.dressupTextTake = function () {
    if (!pending) return "";
    var cut = pending.indexOf("\b");
    var chunk = cut < 0 ? pending : pending.slice(0, cut + 1);
    pending = pending.slice(chunk.length);
    return chunk;
  };
})();
