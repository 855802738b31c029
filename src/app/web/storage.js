// The saved game's folder in the browser: an IndexedDB-backed folder read in before the game
// starts, copied back after each write (one copy at a time, one more if writes came meanwhile)
// and when the page is hidden, as a phone may close it then without warning.
//
// Each tab copies its own whole folder back, so two tabs saving would undo each other's progress:
// only the tab that holds the saved game's lock copies back. A later tab plays from what it read
// and says on screen that its progress is not kept.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/save';
  var refused = 'The browser refuses to keep the saved game: progress lasts while this page is open';
  // The game keeps its saved game under $XDG_DATA_HOME/blockdrive.
  ENV.XDG_DATA_HOME = folder;
  FS.mkdir(folder);
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    Module.blockdriveStorageProblem = refused;
    return;
  }
  holdSavedGame();
  var copying = false;
  var again = false;
  Module.blockdriveSaveToStorage = function () {
    if (Module.blockdriveStorageProblem) {
      return;
    }
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        console.error('saving to the browser storage failed:', error);
        Module.blockdriveStorageProblem = refused;
        return;
      }
      if (again) {
        again = false;
        Module.blockdriveSaveToStorage();
      }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      Module.blockdriveSaveToStorage();
    }
  });
  window.addEventListener('pagehide', Module.blockdriveSaveToStorage);
  addRunDependency('blockdrive-saved-game');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('reading the browser storage failed:', error);
      Module.blockdriveStorageProblem = refused;
    }
    removeRunDependency('blockdrive-saved-game');
  });
});

// Takes the saved game's lock for as long as the page lives, before the game starts. A tab just
// reloaded may still hold it for a moment, so the lock is waited for briefly. Without Web Locks
// (an old browser, a page not served over https) there is nothing to keep tabs apart.
function holdSavedGame() {
  var otherTab = 'The saved game is open in another tab: progress in this one lasts while it is open';
  var waitMs = 2000;
  if (!navigator.locks || typeof AbortController === 'undefined') {
    return;
  }
  var gaveUp = new AbortController();
  var timer = setTimeout(function () { gaveUp.abort(); }, waitMs);
  addRunDependency('blockdrive-saved-game-lock');
  navigator.locks.request('blockdrive-saved-game', { signal: gaveUp.signal }, function () {
    clearTimeout(timer);
    removeRunDependency('blockdrive-saved-game-lock');
    return new Promise(function () {});  // held until the page goes
  }).catch(function (error) {
    if (!Module.blockdriveStorageProblem) {
      Module.blockdriveStorageProblem = otherTab;
    }
    if (error && error.name !== 'AbortError') {
      console.error('the saved game lock failed:', error);
    }
    removeRunDependency('blockdrive-saved-game-lock');
  });
}
