// Runs inside the game's module before it starts: the persistent data folder, and the page's
// side of the platform services the game calls (web/../src/platform: persist, browser,
// web_text_input).
(function () {
  Module.preRun = Module.preRun || [];
  Module.postRun = Module.postRun || [];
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
  // --- the player's files: /data is the page's IndexedDB, read before the game starts ---
  // Emscripten's IDBFS keeps one record per file or folder: { timestamp: Date, mode, contents }.
  // A record another script wrote (a number for a timestamp, a missing mode) makes its sync
  // throw inside a callback that never answers, so every record is checked before a sync:
  // what can be mended is mended, what cannot is copied into a database of its own and removed.
  // The kept pictures (/cache) are a database of their own, read and stored the same way but
  // apart: their records are only dropped when wrong, and a failure there is never the
  // player's business (the pictures are made again).
  var STORE = "FILE_DATA", ASIDE_DB = "dressup-set-aside", SYNC_TIMEOUT_MS = 20000;
  var DATA = "/data", CACHE = "/cache", CACHE_FLUSH_MS = 15000;

  function asDate(t) {
    if (t instanceof Date) return isNaN(t.getTime()) ? null : t;
    if (typeof t === "number" || typeof t === "string") {
      var d = new Date(t);
      return isNaN(d.getTime()) ? null : d;
    }
    return null;
  }
  // "ok", "mend" (the timestamp alone is wrong) or "aside".
  function judge(mount, key, value) {
    if (typeof key !== "string" || key.indexOf(mount + "/") !== 0) return "aside";
    if (!value || typeof value !== "object" || typeof value.mode !== "number") return "aside";
    if (FS.isFile(value.mode)) {
      if (!ArrayBuffer.isView(value.contents)) return "aside";
    } else if (!FS.isDir(value.mode)) {
      return "aside";
    }
    var d = asDate(value.timestamp);
    if (!d) return "aside";
    return d === value.timestamp ? "ok" : "mend";
  }

  function openDb(name, version, upgrade, answer) {
    var req, answered = false;
    var done = function (err, db) {
      if (answered) { if (db) db.close(); return; }
      answered = true;
      answer(err, db);
    };
    try { req = indexedDB.open(name, version); } catch (e) { return done(e); }
    req.onupgradeneeded = function () { upgrade(req.result, req.transaction); };
    req.onsuccess = function () { done(null, req.result); };
    req.onerror = function (e) { e.preventDefault(); done(req.error || new Error("cannot open " + name)); };
    req.onblocked = function () { done(new Error(name + " is held by another page")); };
  }
  function setAside(records, done) {
    if (!records.length) return done(null);
    openDb(ASIDE_DB, 1, function (db) { db.createObjectStore("records", { autoIncrement: true }); }, function (err, db) {
      if (err) return done(err);
      var tx = db.transaction(["records"], "readwrite");
      records.forEach(function (r) {
        var value = r.value;
        try { tx.objectStore("records").add({ key: String(r.key), value: value, found: new Date() }); }
        catch (e) { tx.objectStore("records").add({ key: String(r.key), value: String(value), found: new Date() }); }
      });
      tx.oncomplete = function () { db.close(); done(null); };
      tx.onerror = function (e) { e.preventDefault(); db.close(); done(tx.error); };
    });
  }

  // Checks the records of a mount: all of them (`whole`), or only those whose timestamp is
  // not a date (a cheap pass over the timestamp index, before each flush).
  function checkRecords(mount, whole, done) {
    IDBFS.getDB(mount, function (err, db) {
      if (err) return done(err);
      var found = [], tx;
      try {
        tx = db.transaction([STORE], "readonly");
        var store = tx.objectStore(STORE);
        var look = function (key, value) {
          var verdict = judge(mount, key, value);
          if (verdict !== "ok") found.push({ key: key, value: value, verdict: verdict });
        };
        var cursor = whole ? store.openCursor() : store.index("timestamp").openKeyCursor();
        cursor.onsuccess = function () {
          var c = cursor.result;
          if (!c) return;
          if (whole) {
            look(c.primaryKey, c.value);
          } else if (!(c.key instanceof Date)) {
            var key = c.primaryKey, get = store.get(key);
            get.onsuccess = function () { look(key, get.result); };
          }
          c.continue();
        };
      } catch (e) {
        return done(e);
      }
      tx.onerror = function (e) { e.preventDefault(); done(tx.error); };
      tx.oncomplete = function () {
        if (!found.length) return done(null);
        var bad = found.filter(function (r) { return r.verdict === "aside" && mount === DATA; });
        setAside(bad, function (err) {
          if (err) return done(err);
          var fix = db.transaction([STORE], "readwrite"), s = fix.objectStore(STORE);
          found.forEach(function (r) {
            if (r.verdict === "aside") {
              console.warn(mount === DATA ? "dressup: a damaged saved record was set aside (" + ASIDE_DB + "):"
                                          : "dressup: a damaged record of the kept pictures was dropped:", String(r.key));
              s.delete(r.key);
            } else {
              console.warn("dressup: a saved record's time was mended:", r.key);
              var v = Object.assign({}, r.value, { timestamp: asDate(r.value.timestamp) });
              s.put(v, r.key);
            }
          });
          fix.oncomplete = function () { done(null); };
          fix.onerror = function (e) { e.preventDefault(); done(fix.error); };
        });
      }
    });
  }

  // One sync of one mount, checked first, that always answers once: an error, a throw or no
  // answer at all within SYNC_TIMEOUT_MS ends it with an error.
  function sync(mount, populate, done) {
    var ended = false;
    var timer = setTimeout(function () { end(new Error("the page's storage did not answer")); }, SYNC_TIMEOUT_MS);
    function end(err) {
      if (ended) return;
      ended = true;
      clearTimeout(timer);
      done(err || null);
    }
    try {
      checkRecords(mount, populate, function (err) {
        if (err) return end(err);
        try {
          var m = FS.lookupPath(mount).node.mount;
          m.type.syncfs(m, populate, end);
        } catch (e) { end(e); }
      });
    } catch (e) {
      end(e);
    }
  }

  // The player hears once per page that saves do not reach the browser's storage.
  var told = false;
  function reason(err) {
    var text = err && (err.message || err.name) ? (err.message || err.name) : String(err);
    return text.length > 120 ? text.slice(0, 117) + "..." : text;
  }
  function tellPlayer(err) {
    if (told) return;
    told = true;
    var say = function () {
      if (Module._dressup_storage_refused) Module.ccall("dressup_storage_refused", null, ["string"], [reason(err)]);
    };
    if (Module.calledRun) say(); else Module.postRun.push(say);
  }

  Module.preRun.push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    FS.mkdir(CACHE);
    FS.mount(IDBFS, {}, CACHE);
    addRunDependency("dressup-data");
    sync(DATA, true, function (err) {
      if (err) {
        console.warn("dressup: saved files could not be read:", err);
        tellPlayer(err);
      }
      sync(CACHE, true, function (err) {
        if (err) console.warn("dressup: the kept pictures could not be read (they are made again):", err);
        removeRunDependency("dressup-data");
      });
    });
  });

  // The kept pictures reach the page's storage after each flush of the player's files and
  // every CACHE_FLUSH_MS while the page is shown. One store at a time; asked again meanwhile,
  // one more runs after it (whoever asked hears when that one is done).
  var keepingCache = false, keepWaiting = null;
  Module.dressupKeepCache = function (done) {
    if (keepingCache) { (keepWaiting = keepWaiting || []).push(done || null); return; }
    keepingCache = true;
    sync(CACHE, false, function (err) {
      keepingCache = false;
      if (err) console.warn("dressup: the kept pictures could not be stored:", err);
      try { if (done) done(err); } catch (e) { console.warn("dressup:", e); }
      if (keepWaiting) {
        var waiting = keepWaiting;
        keepWaiting = null;
        Module.dressupKeepCache(function (e) { waiting.forEach(function (d) { if (d) d(e); }); });
      }
    });
  };
  Module.postRun.push(function () {
    setInterval(function () { if (document.visibilityState !== "hidden") Module.dressupKeepCache(); }, CACHE_FLUSH_MS);
  });

  // One flush at a time; asked again meanwhile, it runs once more when the first is done
  // (and whoever asked hears when that one is done). A failed flush is tried again later,
  // sooner at first, then at most once a minute, until one gets through.
  var flushing = false, again = [], retryMs = 2000, retryTimer = null;
  Module.dressupPersist = function (done) {
    if (flushing) { again.push(done || null); return; }
    flushing = true;
    if (retryTimer) { clearTimeout(retryTimer); retryTimer = null; }
    sync(DATA, false, function (err) {
      flushing = false;
      Module.dressupKeepCache();
      if (err) {
        console.warn("dressup: saved files could not be stored:", err);
        tellPlayer(err);
        if (!again.length) retryTimer = setTimeout(function () { retryTimer = null; Module.dressupPersist(); }, retryMs);
        retryMs = Math.min(retryMs * 2, 60000);
      } else {
        retryMs = 2000;
      }
      try { if (done) done(err); } catch (e) { console.warn("dressup:", e); }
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

  // --- the phone's back button: a history step of the page's own is kept ahead; going back
  // over it presses the game's back key, and it is put back for the next time ---
  Module.postRun.push(function () {
    if (!(window.history && history.pushState)) return;
    history.pushState({ dressup: "back" }, "");
    window.addEventListener("popstate", function () {
      if (Module._dressup_back_key) Module._dressup_back_key();
      history.pushState({ dressup: "back" }, "");
    });
  });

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
