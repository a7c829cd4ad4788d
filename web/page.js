// The page around the game: sizes the canvas, shows the download, explains
// problems in words instead of leaving a blank page, keeps the browser's own
// touch gestures away from the game, and tells the game when it is hidden.
(function () {
  'use strict';

  // The page speaks before the game has loaded its own texts, so it carries
  // its few lines itself: English here, the game's other languages in
  // page-texts.js. It picks the browser's language.
  const ENGLISH = {
    loading: 'Loading…',
    downloading: 'Downloading {done} of {total} MB',
    starting: 'Starting…',
    reload: 'Reload',
    fullscreen: 'Full screen',
    turn: 'Turn your phone sideways to play.',
    noWasmTitle: 'This browser cannot run Velmorra',
    noWasm: 'Velmorra needs WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.',
    noWebglTitle: 'Graphics are not available',
    noWebgl: 'Velmorra needs WebGL, which this browser has turned off or does not support. Turn on hardware acceleration or try another browser.',
    downloadTitle: 'The game could not be downloaded',
    download: 'Check your connection and reload the page. Your saved progress stays on this device.',
    crashTitle: 'Velmorra stopped',
    gameTitle: 'Velmorra cannot go on here',
    crash: 'Something went wrong while the game was running. Reload the page to continue; the game saves itself often.',
    graphicsLostTitle: 'The graphics were lost',
    graphicsLost: 'The browser took the graphics away from the game. Reload the page to continue.',
    detail: 'Details: {text}',
  };
  const TEXTS = Object.assign({}, window.velmorraPageTexts, { en: ENGLISH });

  function pickLanguage() {
    const wanted = (navigator.languages && navigator.languages.length)
      ? navigator.languages : [navigator.language || 'en'];
    for (const tag of wanted) {
      const t = String(tag).toLowerCase();
      if (t.startsWith('zh')) {
        return /hant|-tw|-hk|-mo/.test(t) ? 'zhHant' : 'zhHans';
      }
      if (t.startsWith('ja')) return 'ja';
      if (t.startsWith('ko')) return 'ko';
      if (t.startsWith('en')) return 'en';
    }
    return 'en';
  }

  const language = pickLanguage();
  const T = TEXTS[language] || ENGLISH;
  const fill = (text, values) => text.replace(/\{(\w+)\}/g, (_, k) => String(values[k]));
  const $ = (id) => document.getElementById(id);

  const canvas = $('canvas');
  const loading = $('loading');
  const loadingFill = $('loading-fill');
  const loadingText = $('loading-text');
  const problem = $('problem');
  const turn = $('turn');
  const fullscreenButton = $('fullscreen');

  document.documentElement.lang = { zhHans: 'zh-Hans', zhHant: 'zh-Hant' }[language] || language;
  loadingText.textContent = T.loading;
  $('problem-reload').textContent = T.reload;
  $('turn-text').textContent = T.turn;
  fullscreenButton.title = T.fullscreen;
  fullscreenButton.setAttribute('aria-label', T.fullscreen);

  // What the page knows, for people and tests looking in from the console.
  const page = window.velmorraPage = {
    ready: false,
    readyMs: null,
    problem: null,
    language: language,
  };

  // ---- Problems: always words on the page, never a blank one ----

  function showProblem(kind, detail) {
    if (page.problem) return;   // the first problem is the one that explains
    page.problem = { kind: kind, detail: detail || '' };
    // The game's own words are written for the player; the page's come with
    // the technical detail underneath.
    const game = kind === 'game';
    $('problem-title').textContent = T[kind + 'Title'];
    const lines = game ? [detail] : [T[kind]];
    if (detail && !game) lines.push(fill(T.detail, { text: detail }));
    $('problem-text').textContent = lines.join('\n\n');
    $('problem-text').style.whiteSpace = 'pre-line';
    loading.classList.add('hidden');
    turn.classList.add('hidden');
    problem.classList.remove('hidden');
    fullscreenButton.classList.add('hidden');
  }
  $('problem-reload').addEventListener('click', () => window.location.reload());

  function looksLikeDownload(text) {
    return /network|fetch|download|404|not found|failed to load|status/i.test(text || '');
  }

  function reasonText(reason) {
    if (reason === undefined || reason === null) return '';
    if (reason instanceof Error) return reason.message || String(reason);
    return String(reason);
  }

  // Errors from the game's own scripts stop the game; before it is ready any
  // uncaught error means it will never draw.
  function fromOurScripts(filename) {
    return !filename || /\/(velmorra|page)\.js(\?|$)/.test(filename);
  }
  window.addEventListener('error', (e) => {
    if (page.ready && !fromOurScripts(e.filename)) return;
    const text = reasonText(e.error || e.message);
    showProblem(!page.ready && looksLikeDownload(text) ? 'download' : 'crash', text);
  });
  window.addEventListener('unhandledrejection', (e) => {
    const text = reasonText(e.reason);
    showProblem(!page.ready && looksLikeDownload(text) ? 'download' : 'crash', text);
  });

  // ---- What the browser must offer ----

  function hasWebAssembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl') ||
                probe.getContext('experimental-webgl'));
    } catch (e) {
      return false;
    }
  }

  // ---- The canvas fills the viewport at the device's pixel ratio ----

  const touchFirst = window.matchMedia('(pointer: coarse)').matches ||
                     ('ontouchstart' in window && navigator.maxTouchPoints > 0);

  function fit() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    // The same rounding as the game's window code, so the two never fight
    // over the size of the drawing buffer.
    const pw = Math.floor(w * ratio);
    const ph = Math.floor(h * ratio);
    if (canvas.width !== pw) canvas.width = pw;
    if (canvas.height !== ph) canvas.height = ph;
    updateTurnHint();
  }

  // The game's screens are laid out for a phone held sideways; in portrait a
  // phone shows a hint and the game waits.
  function updateTurnHint() {
    const portrait = window.innerHeight > window.innerWidth;
    const show = page.ready && !page.problem && touchFirst && portrait;
    turn.classList.toggle('hidden', !show);
    page.turnHint = show;
    syncHidden();
  }

  // Resize listeners run in the order they were added: this one comes before
  // the game's, so the game reads the new size.
  window.addEventListener('resize', fit);
  const afterRotation = () => setTimeout(() => {
    fit();
    window.dispatchEvent(new Event('resize'));
  }, 200);
  window.addEventListener('orientationchange', afterRotation);
  if (screen.orientation && screen.orientation.addEventListener) {
    screen.orientation.addEventListener('change', afterRotation);
  }

  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    showProblem('graphicsLost');
  });

  // ---- Keep the browser's gestures away from the game ----

  const stop = (e) => e.preventDefault();
  document.addEventListener('contextmenu', stop);
  document.addEventListener('gesturestart', stop);        // pinch zoom in Safari
  document.addEventListener('dblclick', stop);
  document.addEventListener('touchmove', (e) => {
    if (e.target === canvas || e.touches.length > 1) e.preventDefault();
  }, { passive: false });
  document.addEventListener('selectstart', stop);

  // ---- Sound starts with the first touch, click or key ----

  function unlockAudio() {
    const sdl = window.Module && window.Module.SDL2;
    const context = sdl && sdl.audioContext;
    if (context && context.state === 'suspended' && !document.hidden) {
      context.resume().catch(() => {});
    }
  }
  for (const type of ['touchend', 'pointerdown', 'mousedown', 'keydown']) {
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });
  }

  // ---- Hidden pages pause the game; saves reach storage before it goes ----

  // The game starts running; only changes are worth telling it.
  let sentHidden = 0;
  function callGame(name, arg) {
    const fn = window.Module && window.Module[name];
    if (typeof fn !== 'function') return;
    try {
      if (arg === undefined) fn(); else fn(arg);
    } catch (e) {
      console.warn('velmorra: ' + name + ' failed', e);
    }
  }
  function syncHidden() {
    if (!page.ready) return;
    const hidden = document.hidden || page.turnHint ? 1 : 0;
    if (hidden === sentHidden) return;
    sentHidden = hidden;
    callGame('_velmorra_web_set_hidden', hidden);
  }
  document.addEventListener('visibilitychange', () => {
    syncHidden();
    if (document.hidden) callGame('_velmorra_web_flush');
  });
  window.addEventListener('pagehide', () => {
    if (page.ready) {
      sentHidden = 1;
      callGame('_velmorra_web_set_hidden', 1);
    }
    callGame('_velmorra_web_flush');
  });
  window.addEventListener('pageshow', syncHidden);   // back from the page cache

  // ---- Full screen ----

  const root = document.documentElement;
  const requestFullscreen = root.requestFullscreen || root.webkitRequestFullscreen;
  const fullscreenElement = () => document.fullscreenElement || document.webkitFullscreenElement;

  // Which scene the game shows: 'start' for the start screens, a map's name in the world.
  function gameScene() {
    const M = window.Module;
    if (!M || typeof M.ccall !== 'function' || typeof M._velmorra_web_state !== 'function') return null;
    try {
      return JSON.parse(M.ccall('velmorra_web_state', 'string', [], [])).scene;
    } catch (e) {
      return null;
    }
  }

  // The button is offered on the start screens, whose corner is free; in the
  // world the game's own settings have a full-screen switch and the corners
  // belong to its buttons.
  function updateFullscreenButton(scene) {
    const offer = page.ready && !page.problem && !!requestFullscreen && !fullscreenElement() &&
                  (scene == null || scene === 'start');
    fullscreenButton.classList.toggle('hidden', !offer);
  }

  // Browsers may clear a site's storage when space runs short; once the player
  // is in the world there is progress worth asking to keep.
  let askedToKeep = false;
  function keepSaves() {
    askedToKeep = true;
    if (navigator.storage && navigator.storage.persisted) {
      navigator.storage.persisted()
        .then((kept) => kept || navigator.storage.persist())
        .then((kept) => console.log('velmorra: saves kept ' + (kept ? 'for good' : 'while space lasts')))
        .catch(() => {});
    }
  }

  function watchScene() {
    if (!page.ready) return;
    const scene = gameScene();
    updateFullscreenButton(scene);
    if (!askedToKeep && scene && scene !== 'start') keepSaves();
  }
  setInterval(watchScene, 250);

  fullscreenButton.addEventListener('click', () => {
    const asked = requestFullscreen.call(root, { navigationUI: 'hide' });
    Promise.resolve(asked).then(() => {
      if (screen.orientation && screen.orientation.lock) {
        return screen.orientation.lock('landscape').catch(() => {});
      }
    }).catch(() => {}).then(() => canvas.focus());
  });
  document.addEventListener('fullscreenchange', watchScene);
  document.addEventListener('webkitfullscreenchange', watchScene);

  // ---- The download ----

  let mostDependencies = 0;
  function showProgress(fraction, text) {
    loadingFill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    loadingText.textContent = text;
  }
  const megabytes = (bytes) => (bytes / 1048576).toFixed(1);

  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      if (page.ready || page.problem || !text) return;
      const bytes = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (bytes) {
        const done = Number(bytes[1]);
        const total = Number(bytes[2]);
        if (total > 0) {
          showProgress(done / total,
            fill(T.downloading, { done: megabytes(done), total: megabytes(total) }));
        }
      } else {
        loadingText.textContent = T.starting;
      }
    },
    monitorRunDependencies: (left) => {
      mostDependencies = Math.max(mostDependencies, left);
      if (left === 0 && !page.ready && !page.problem) showProgress(1, T.starting);
    },
    onAbort: (what) => {
      const text = reasonText(what);
      showProblem(!page.ready && looksLikeDownload(text) ? 'download' : 'crash', text);
    },
    // Called by the game once its first frame is on the screen.
    velmorraReady: () => {
      if (page.ready) return;
      page.ready = true;
      page.readyMs = Math.round(performance.now());
      loading.classList.add('hidden');
      watchScene();
      updateTurnHint();
      if (!touchFirst) canvas.focus();
    },
    // Called by the game with a text for the player when it cannot go on,
    // for example when its save store cannot be opened.
    velmorraShowError: (text) => showProblem('game', reasonText(text) || T.crash),
  };

  fit();
  if (!hasWebAssembly()) {
    showProblem('noWasm');
  } else if (!hasWebGL()) {
    showProblem('noWebgl');
  } else {
    const script = document.createElement('script');
    script.src = 'velmorra.js';
    script.async = true;
    script.onerror = () => showProblem('download', 'velmorra.js could not be loaded');
    document.body.appendChild(script);
  }
})();
