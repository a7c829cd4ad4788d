// Runs in the page before the game's main(). The home folder, where the save store, the
// preferences and the log live, is kept in the browser's IndexedDB: it is read in before the
// game starts and written back soon after every change, when the page is hidden and when it
// goes (velmorraFlush).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var home = '/home/web_user';
  var syncing = false;
  var again = false;
  var lastSeen = '';

  // The files that matter and their change times, the log left out (it changes all the time
  // and goes along with the next save).
  function stamp(dir) {
    var out = '';
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      var st = FS.stat(path);
      if (FS.isDir(st.mode)) {
        out += stamp(path);
      } else if (!/\.log(\.1)?$/.test(name)) {
        out += path + ':' + st.mtime.getTime() + ':' + st.size + ';';
      }
    });
    return out;
  }

  function flush(done) {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    Module.velmorraSaving = true;
    lastSeen = stamp(home);
    FS.syncfs(false, function (err) {
      syncing = false;
      Module.velmorraSaving = false;
      if (err) console.warn('velmorra: the saves could not be written to IndexedDB', err);
      if (again) {
        again = false;
        flush();
      }
      if (done) done(err);
    });
  }
  Module.velmorraFlush = flush;

  FS.mkdirTree(home);
  FS.mount(IDBFS, {}, home);
  addRunDependency('velmorra-saves');
  FS.syncfs(true, function (err) {
    if (err) Module.velmorraStoreProblem = String(err);
    lastSeen = stamp(home);
    removeRunDependency('velmorra-saves');
    setInterval(function () {
      if (!syncing && stamp(home) !== lastSeen) flush();
    }, 1000);
  });
});

// One game per browser: a second tab of the page must not overwrite the first one's saves. The
// first tab holds a lock for as long as it lives (Web Locks; where the page is not a secure
// context, a heartbeat in localStorage); the game in a later tab finds velmorraOtherTab set,
// says so and writes nothing.
Module.preRun.push(function () {
  var name = 'velmorra-game:' + location.pathname;
  addRunDependency('velmorra-tab');
  var decided = false;
  function decide(otherTab) {
    if (decided) return;
    decided = true;
    Module.velmorraOtherTab = otherTab;
    removeRunDependency('velmorra-tab');
  }
  if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
    navigator.locks.request(name, { ifAvailable: true }, function (lock) {
      decide(!lock);
      // Held until the page goes.
      return lock ? new Promise(function () {}) : undefined;
    }).catch(function () { decide(false); });
    return;
  }
  var me = String(Math.random()).slice(2);
  var key = name + ':heartbeat';
  function beat() {
    try { localStorage.setItem(key, JSON.stringify({ id: me, at: Date.now() })); } catch (e) {}
  }
  var other = null;
  try { other = JSON.parse(localStorage.getItem(key) || 'null'); } catch (e) {}
  if (other && other.id !== me && Date.now() - other.at < 3000) {
    decide(true);
    return;
  }
  beat();
  setInterval(beat, 1000);
  addEventListener('pagehide', function () {
    try { localStorage.removeItem(key); } catch (e) {}
  });
  decide(false);
});
