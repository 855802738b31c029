// Reads what the game tells the page's console: its scene, the saved money, where its controls
// are, where the player stands and which way it faces, where the scene's navigation mesh came from
// (src/app/page_report_web.cpp writes those lines).
'use strict';

const kWait = 60000;

class Watcher {
  constructor(page) {
    this.errors = [];
    this.reset();
    page.on('console', (message) => this.read(message.text()));
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  reset() {
    this.scene = '';
    this.money = -1;
    this.controls = new Map();
    this.player = null;
    this.heading = null;
    this.storage = '';
    this.navMesh = '';
  }

  read(text) {
    if (process.env.BLOCKDRIVE_WEB_VERBOSE) {
      console.log(`page: ${text}`);
    }
    let found;
    if ((found = /^blockdrive scene: (.*)$/.exec(text))) {
      this.scene = found[1];
      this.controls = new Map();
    } else if ((found = /^blockdrive money: (-?\d+)$/.exec(text))) {
      this.money = Number(found[1]);
    } else if ((found = /^blockdrive navmesh: (\w+)$/.exec(text))) {
      this.navMesh = found[1];
    } else if ((found = /^blockdrive storage: (.*)$/.exec(text))) {
      this.storage = found[1];
    } else if ((found = /^blockdrive player: (-?\d+) (-?\d+)$/.exec(text))) {
      this.player = [Number(found[1]), Number(found[2])];
    } else if ((found = /^blockdrive heading: (-?\d+)$/.exec(text))) {
      this.heading = Number(found[1]);
    } else if (text.startsWith('blockdrive controls:')) {
      this.controls = new Map();
      for (const line of text.split('\n').slice(1)) {
        const parts = /^blockdrive (\w+): (\S+) (-?\d+) (-?\d+) (\d+) (\d+)$/.exec(line);
        if (parts) {
          this.controls.set(`${parts[1]} ${parts[2]}`, {
            left: Number(parts[3]), top: Number(parts[4]),
            width: Number(parts[5]), height: Number(parts[6]) });
        }
      }
    }
  }

  async until(what, test, timeout = kWait) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = test();
      if (value) {
        return value;
      }
      if (this.errors.length > 0) {
        throw new Error(`the page failed while waiting for ${what}: ${this.errors.join('; ')}`);
      }
      if (Date.now() > deadline) {
        throw new Error(`no ${what} within ${timeout} ms (scene '${this.scene}')`);
      }
      await new Promise((done) => setTimeout(done, 100));
    }
  }

  waitForScene(name, timeout) {
    return this.until(`scene ${name}`, () => this.scene === name, timeout);
  }

  waitForMoney(amount, timeout) {
    return this.until(`money ${amount}`, () => this.money === amount, timeout);
  }

  waitForControl(name, timeout) {
    return this.until(`button ${name}`, () => this.controls.get(`button ${name}`), timeout);
  }

  waitForStick(name, timeout) {
    return this.until(`stick ${name}`, () => this.controls.get(`stick ${name}`), timeout);
  }

  waitForPlayer(timeout) {
    return this.until('the player', () => this.player, timeout);
  }

  waitForPlayerAwayFrom(start, metres, timeout) {
    return this.until(`the player ${metres} m from ${start}`, () => {
      const at = this.player;
      return at && Math.hypot(at[0] - start[0], at[1] - start[1]) >= metres ? at : null;
    }, timeout);
  }

  failOnPageErrors() {
    if (this.errors.length > 0) {
      throw new Error(`the page reported errors: ${this.errors.join('; ')}`);
    }
  }
}

module.exports = { Watcher };
