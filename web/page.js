// The page around the game: the loading card until the first frame, no page
// gestures, pause and save when hidden, the offline cache, and the hooks that
// browser scripts use to tap elements by name.
(function () {
  'use strict';

  var build = document.body.getAttribute('data-build') || '';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var note = document.getElementById('loading-note');
  var japanese = /^ja\b/i.test(navigator.language || '');
  var words = japanese
    ? { title: 'タイムパーセル', loading: '読み込み中…', starting: 'まもなく…', failed: '読み込めませんでした。ページを再読み込みしてください。' }
    : { title: 'Time Parcel', loading: 'Loading…', starting: 'Starting…', failed: 'The game could not load. Please reload the page.' };
  document.documentElement.lang = japanese ? 'ja' : 'en';
  document.getElementById('loading-title').textContent = words.title;
  note.textContent = words.loading;

  // ---- the page stays still: no scroll, zoom, selection or long-press menu
  function block(e) { e.preventDefault(); }
  document.addEventListener('contextmenu', block);
  document.addEventListener('selectstart', block);
  document.addEventListener('dragstart', block);
  document.addEventListener('gesturestart', block);          // iOS pinch
  document.addEventListener('dblclick', block);
  document.addEventListener('touchmove', block, { passive: false });
  document.addEventListener('wheel', function (e) { if (e.ctrlKey) e.preventDefault(); }, { passive: false });

  // ---- loading until the first frame
  var started = false;
  var firstFrameAt = null;
  function progress(fraction) {
    fill.style.width = Math.max(4, Math.min(100, Math.round(fraction * 100))) + '%';
  }
  function firstFrame() {
    if (firstFrameAt !== null) return;
    firstFrameAt = performance.now();
    loading.classList.add('gone');
    setTimeout(function () { loading.hidden = true; }, 400);
    canvas.focus();
  }
  function failed(what) {
    loading.hidden = false;
    loading.classList.remove('gone');
    loading.classList.add('failed');
    note.textContent = words.failed;
    console.error('Time Parcel: ' + what);
  }

  // A canvas that preserves its drawing buffer lets the game redraw only what
  // changed, instead of copying a whole composed frame onto it every time. The
  // game reads Module.tpCanvasKeepsPixels to know which it got.
  var getContext = canvas.getContext.bind(canvas);
  canvas.getContext = function (kind, attributes) {
    if (!/webgl/.test(kind)) return getContext(kind, attributes);
    var context = getContext(kind, Object.assign({}, attributes, { preserveDrawingBuffer: true }));
    var kept = Boolean(context && context.getContextAttributes().preserveDrawingBuffer);
    window.Module.tpCanvasKeepsPixels = kept;
    if (context && !kept) console.warn('Time Parcel: the canvas does not keep its pixels; every frame is copied whole.');
    return context;
  };

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    // The game logs every level to stderr: keep the console's levels meaningful.
    printErr: function (text) {
      if (/^\[info\]/.test(text)) console.info(text);
      else if (/^\[warning\]/.test(text)) console.warn(text);
      else console.error(text);
    },
    // The build's files carry its hash, so a new build never mixes with a cached one.
    locateFile: function (path, prefix) { return prefix + path + (build ? '?v=' + build : ''); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && +m[2] > 0 && !loading.classList.contains('failed')) progress(0.1 + 0.8 * (+m[1] / +m[2]));
    },
    monitorRunDependencies: function (left) {
      if (left === 0 && !loading.classList.contains('failed')) {
        progress(0.95);
        note.textContent = words.starting;
      }
    },
    onRuntimeInitialized: function () {
      started = true;
      fetchStreamed();
    },
    // The first frames wait for the save to be read in; the one that starts the game draws.
    postMainLoop: function () {
      if (firstFrameAt === null && window.Module._tp_game_running && window.Module._tp_game_running()) firstFrame();
    },
    onAbort: function (what) {
      if (!loadFailed) failed('stopped: ' + what);
      loadFailed = true;
    },
  };
  // ---- the save and the picture rasters, read while the game's files arrive
  // The game copies its folders in from IndexedDB before it reads anything (the
  // folders below are its own, one database each, as emscripten keeps them).
  // Read here, the copy waits for nothing once the game asks for it. A folder
  // with no database yet (a first visit) is left to the game and none is made
  // here, nor is anything read when the browser refuses storage: the game then
  // copies in as it would without this, and reports what it finds.
  function readFolder(folder) {
    return new Promise(function (resolve) {
      var request;
      try {
        request = indexedDB.open(folder);
      } catch (e) {
        resolve(null);
        return;
      }
      request.onupgradeneeded = function (e) { e.target.transaction.abort(); };
      request.onerror = function (e) {
        e.preventDefault();
        resolve(null);
      };
      request.onsuccess = function () {
        var db = request.result;
        var finish = function (read) {
          db.close();
          resolve(read);
        };
        try {
          var transaction = db.transaction(['FILE_DATA'], 'readonly');
          var store = transaction.objectStore('FILE_DATA');
          var keys = store.getAllKeys();
          var values = store.getAll();
          transaction.oncomplete = function () {
            finish({ version: db.version, store: 'FILE_DATA', paths: keys.result, entries: values.result });
          };
          transaction.onerror = function (e) {
            e.preventDefault();
            finish(null);
          };
        } catch (e) {
          finish(null);
        }
      };
    });
  }
  var earlyFolders = {};
  if (window.indexedDB) {
    ['/save', '/cache'].forEach(function (folder) { earlyFolders[folder] = readFolder(folder); });
  }
  // Copies what was read into the game's mounted folders as IDBFS's own sync
  // would: through its storeLocalEntry, in the paths' ascending order (a folder
  // before its files). Resolves false when a folder was not read, or was read in
  // another form than this IDBFS keeps; the game then syncs them itself.
  window.Module.tpCopyInEarly = function (folders, idbfs) {
    var reads = folders.map(function (folder) { return earlyFolders[folder] || null; });
    earlyFolders = {};
    return Promise.all(reads).then(function (found) {
      var usable = found.every(function (r) {
        return r && r.version === idbfs.DB_VERSION && r.store === idbfs.DB_STORE_NAME &&
          r.paths.length === r.entries.length;
      });
      if (!usable) return false;
      var failure = null;
      found.forEach(function (r) {
        for (var i = 0; !failure && i < r.paths.length; i++) {
          idbfs.storeLocalEntry(r.paths[i], r.entries[i], function (err) { failure = err || null; });
        }
      });
      return !failure;
    }).catch(function () { return false; });
  };

  // WebGL pays off on a GPU only. Where it is a rasteriser on the CPU, every
  // frame it presents costs a copy and a composite of the whole canvas, even for
  // a mote that moved; there the game draws in software and puts only what
  // changed on a 2D canvas. Without WebGL at all, too. `?renderer=webgl` or
  // `?renderer=software` chooses instead.
  var asked = (/[?&]renderer=(webgl|software)\b/.exec(location.search) || [])[1];

  // Making the WebGL context holds the page's thread for some 10 ms. Done now,
  // while the game's files still arrive, the game's own request finds this
  // context ready: a canvas has one context, and these are the attributes the
  // game asks for.
  var gl = asked === 'software' ? null
    : canvas.getContext('webgl', { alpha: false, depth: false, stencil: false, antialias: false });

  function onTheCpu(context) {
    var info = context.getExtension('WEBGL_debug_renderer_info');
    var name = String(context.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : context.RENDERER) || '');
    return /swiftshader|llvmpipe|softpipe|software/i.test(name);
  }
  if (asked ? asked === 'software' : !gl || onTheCpu(gl)) {
    if (gl) {
      // The canvas keeps the context it was first given: a fresh one takes the 2D one.
      var lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      var fresh = canvas.cloneNode(false);
      canvas.parentNode.replaceChild(fresh, canvas);
      canvas = fresh;
      window.Module.canvas = canvas;
    }
    window.Module.tpDrawsInSoftware = Boolean(canvas.getContext('2d', { alpha: false }));
  }

  // Before the game runs, a file that does not arrive (the game's script, its
  // packed data) ends the loading with one line saying which.
  var loadFailed = false;
  window.addEventListener('error', function (e) {
    if (started || loadFailed) return;
    if (e.target && e.target.tagName === 'SCRIPT') {
      loadFailed = true;
      failed('could not load ' + e.target.src);
    } else if (e.error || e.message) {
      loadFailed = true;
      e.preventDefault();
      failed('could not load the game (' + (e.error ? e.error.message : e.message) + ')');
    }
  }, true);

  // ---- the long music: fetched after the start, so that the first frame waits
  // for none of it, and handed to the game as it arrives
  function fetchStreamed() {
    // Named as the offline copy keeps them, with the build's hash.
    var versioned = function (url) { return url + (build ? '?v=' + build : ''); };
    fetch(versioned('streamed.json')).then(function (r) { return r.ok ? r.json() : []; }).then(function (files) {
      files.forEach(function (file) {
        fetch(versioned('streamed/' + file)).then(function (r) {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        }).then(function (data) {
          var M = window.Module;
          M.FS.writeFile('/assets/' + file, new Uint8Array(data));
          if (writeName(file.replace(/\.ogg$/, ''))) M._tp_sound_arrived();
        }).catch(function (e) {
          console.warn('Time Parcel: the music ' + file + ' did not arrive (' + e.message + '); the game plays on without it.');
        });
      });
    }, function (e) { console.warn('Time Parcel: no list of the music (' + e.message + ').'); });
  }

  // ---- hidden: pause and save; shown: resume with a time check
  var hidden = false;
  function call(name) {
    var f = window.Module && window.Module['_' + name];
    if (started && typeof f === 'function') {
      try { f(); } catch (err) { console.error('Time Parcel: ' + name + ' failed: ' + err); }
    }
  }
  function hide() {
    if (hidden) return;
    hidden = true;
    call('tp_page_hidden');
  }
  function show() {
    if (!hidden) return;
    hidden = false;
    call('tp_page_shown');
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hide(); else show();
  });
  window.addEventListener('pagehide', hide);
  window.addEventListener('pageshow', function (e) { if (e.persisted) show(); });
  document.addEventListener('freeze', hide);
  document.addEventListener('resume', show);

  // ---- installable and offline
  // The worker's address names the build, so a page of a new build (the page comes
  // from the network when there is one) installs that build's copy at once.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js?v=' + build, { updateViaCache: 'none' }).catch(function (err) {
        console.warn('Time Parcel: no offline copy (' + err + ')');
      });
    });
  }
  // Ask the browser to keep the save through storage pressure; a refusal changes nothing.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(function () {});
  }

  // ---- for browser scripts: elements by name, the talk on screen
  function cssBox() { return canvas.getBoundingClientRect(); }
  function writeName(name) {
    var M = window.Module;
    var bytes = new TextEncoder().encode(String(name));
    var capacity = M._tp_text_capacity();
    if (bytes.length >= capacity) return false;
    var at = M._tp_text_buffer();
    M.HEAPU8.set(bytes, at);
    M.HEAPU8[at + bytes.length] = 0;
    return true;
  }
  function point(box) {
    var M = window.Module;
    return { x: box.left + M._tp_point_x(), y: box.top + M._tp_point_y() };
  }
  window.timeParcel = {
    build: build,
    // Milliseconds from the start of navigation to the first frame drawn; null before it.
    firstFrameMs: function () { return firstFrameAt; },
    running: function () { return started && typeof window.Module._tp_find_element === 'function'; },
    // Where to tap the element named `name` now (page CSS pixels), or null.
    find: function (name) {
      if (!this.running() || !writeName(name)) return null;
      var box = cssBox();
      return window.Module._tp_find_element(box.width, box.height) ? point(box) : null;
    },
    // { talking, pageComplete, tap: {x, y} } or null before the game runs.
    talk: function () {
      if (!this.running()) return null;
      var box = cssBox();
      var bits = window.Module._tp_talk_state(box.width, box.height);
      if (bits < 0) return null;
      return { talking: (bits & 1) !== 0, pageComplete: (bits & 2) !== 0, tap: point(box) };
    },
  };
})();
