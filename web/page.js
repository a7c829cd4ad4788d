// The page around the game: sizes the canvas, shows the download, explains
// problems in words instead of leaving a blank page, keeps the browser's own
// touch gestures away from the game, and tells the game when it is hidden.
(function () {
  'use strict';

  // The page speaks before the game has loaded its own texts, so it carries
  // its few lines in the game's five languages and picks the browser's.
  const TEXTS = {
    en: {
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
    },
    zhHans: {
      loading: '正在加载…',
      downloading: '正在下载 {done} / {total} MB',
      starting: '正在启动…',
      reload: '重新加载',
      fullscreen: '全屏',
      turn: '请把手机横过来玩。',
      noWasmTitle: '此浏览器无法运行 Velmorra',
      noWasm: 'Velmorra 需要 WebAssembly。请使用最新版的 Chrome、Edge、Firefox 或 Safari。',
      noWebglTitle: '无法使用图形功能',
      noWebgl: 'Velmorra 需要 WebGL，但此浏览器已关闭或不支持它。请开启硬件加速，或换一个浏览器。',
      downloadTitle: '游戏下载失败',
      download: '请检查网络连接后重新加载页面。已保存的进度仍在此设备上。',
      crashTitle: 'Velmorra 已停止',
      gameTitle: 'Velmorra 无法在此继续',
      crash: '游戏运行时出了问题。请重新加载页面继续；游戏会经常自动保存。',
      graphicsLostTitle: '图形已丢失',
      graphicsLost: '浏览器收回了游戏的图形功能。请重新加载页面继续。',
      detail: '详情：{text}',
    },
    zhHant: {
      loading: '正在載入…',
      downloading: '正在下載 {done} / {total} MB',
      starting: '正在啟動…',
      reload: '重新載入',
      fullscreen: '全螢幕',
      turn: '請把手機橫過來玩。',
      noWasmTitle: '此瀏覽器無法執行 Velmorra',
      noWasm: 'Velmorra 需要 WebAssembly。請使用最新版的 Chrome、Edge、Firefox 或 Safari。',
      noWebglTitle: '無法使用圖形功能',
      noWebgl: 'Velmorra 需要 WebGL，但此瀏覽器已關閉或不支援它。請開啟硬體加速，或換一個瀏覽器。',
      downloadTitle: '遊戲下載失敗',
      download: '請檢查網路連線後重新載入頁面。已儲存的進度仍在此裝置上。',
      crashTitle: 'Velmorra 已停止',
      gameTitle: 'Velmorra 無法在此繼續',
      crash: '遊戲執行時出了問題。請重新載入頁面繼續；遊戲會經常自動儲存。',
      graphicsLostTitle: '圖形已遺失',
      graphicsLost: '瀏覽器收回了遊戲的圖形功能。請重新載入頁面繼續。',
      detail: '詳情：{text}',
    },
    ja: {
      loading: '読み込み中…',
      downloading: 'ダウンロード中 {done} / {total} MB',
      starting: '起動中…',
      reload: '再読み込み',
      fullscreen: '全画面',
      turn: 'スマートフォンを横向きにしてプレイしてください。',
      noWasmTitle: 'このブラウザでは Velmorra を実行できません',
      noWasm: 'Velmorra には WebAssembly が必要です。最新の Chrome、Edge、Firefox または Safari をお使いください。',
      noWebglTitle: 'グラフィックを使用できません',
      noWebgl: 'Velmorra には WebGL が必要ですが、このブラウザでは無効か未対応です。ハードウェアアクセラレーションを有効にするか、別のブラウザをお試しください。',
      downloadTitle: 'ゲームをダウンロードできませんでした',
      download: '接続を確認してページを再読み込みしてください。保存された進行状況はこの端末に残っています。',
      crashTitle: 'Velmorra が停止しました',
      gameTitle: 'ここでは Velmorra を続けられません',
      crash: 'ゲームの実行中に問題が発生しました。ページを再読み込みして続けてください。ゲームはこまめに自動保存されます。',
      graphicsLostTitle: 'グラフィックが失われました',
      graphicsLost: 'ブラウザがゲームのグラフィックを解放しました。ページを再読み込みして続けてください。',
      detail: '詳細: {text}',
    },
    ko: {
      loading: '불러오는 중…',
      downloading: '다운로드 중 {done} / {total} MB',
      starting: '시작하는 중…',
      reload: '새로고침',
      fullscreen: '전체 화면',
      turn: '휴대폰을 가로로 돌려서 플레이하세요.',
      noWasmTitle: '이 브라우저에서는 Velmorra를 실행할 수 없습니다',
      noWasm: 'Velmorra에는 WebAssembly가 필요합니다. 최신 버전의 Chrome, Edge, Firefox 또는 Safari를 사용하세요.',
      noWebglTitle: '그래픽을 사용할 수 없습니다',
      noWebgl: 'Velmorra에는 WebGL이 필요하지만 이 브라우저에서 꺼져 있거나 지원되지 않습니다. 하드웨어 가속을 켜거나 다른 브라우저를 사용해 보세요.',
      downloadTitle: '게임을 다운로드하지 못했습니다',
      download: '연결을 확인하고 페이지를 새로고침하세요. 저장된 진행 상황은 이 기기에 남아 있습니다.',
      crashTitle: 'Velmorra가 멈췄습니다',
      gameTitle: '여기서는 Velmorra를 계속할 수 없습니다',
      crash: '게임 실행 중 문제가 생겼습니다. 페이지를 새로고침하여 계속하세요. 게임은 자주 자동 저장됩니다.',
      graphicsLostTitle: '그래픽이 사라졌습니다',
      graphicsLost: '브라우저가 게임의 그래픽을 회수했습니다. 페이지를 새로고침하여 계속하세요.',
      detail: '자세한 내용: {text}',
    },
  };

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
  const T = TEXTS[language];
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
