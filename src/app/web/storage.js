// The saved game's folder in the browser: an IndexedDB-backed folder read in before the game
// starts, copied back after each write (one copy at a time, one more if writes came meanwhile)
// and when the page is hidden, as a phone may close it then without warning.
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
