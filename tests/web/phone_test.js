// Plays the browser build in headless Chromium as a phone held in landscape: the menu is drawn,
// taps reach the city, which reads the navigation mesh the build made, a drag on the stick walks,
// the money outlasts a reload, and a second tab on the same saved game is told that it does not
// save, and does not. Last, at pixel ratio 3, it measures the city's frame rate while walking.
//
//   node phone_test.js SITE_FOLDER [PICTURES_FOLDER]
//
// Exits 77 (ctest's skip) when the site or the browser is missing. BLOCKDRIVE_CHROMIUM names the
// browser; else chromium on the PATH.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serveFolder } = require('./static_server');
const { Watcher } = require('./page_watcher');

const kSkip = 77;
const kPhone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                 isLandscape: true };
// The same phone with the denser screen most phones have: the figure measured, never checked.
const kDensePhone = { ...kPhone, deviceScaleFactor: 3 };
const kMeasureSeconds = 5;
const kPhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
                    '(KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36';
const kStartBonus = 350;

function findChromium() {
  if (process.env.BLOCKDRIVE_CHROMIUM) {
    return process.env.BLOCKDRIVE_CHROMIUM;
  }
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) {
      // not this one
    }
  }
  return '';
}

function skip(why) {
  console.log(`SKIP: ${why}`);
  process.exit(kSkip);
}

function passed(what) {
  console.log(`ok: ${what}`);
}

function check(condition, what) {
  if (!condition) {
    throw new Error(`failed: ${what}`);
  }
  passed(what);
}

// Statistics of a screenshot, read by the browser itself (node has no PNG reader of its own).
async function pictureFacts(browser, png, spots) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (data, spotList) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const colours = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 97) {
        colours.add((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3));
      }
      const at = ([x, y]) => {
        const i = (y * image.width + x) * 4;
        return [pixels[i], pixels[i + 1], pixels[i + 2]];
      };
      return { width: image.width, height: image.height, colours: colours.size,
               spots: spotList.map(at) };
    }, png.toString('base64'), spots);
  } finally {
    await page.close();
  }
}

function distance(a, b) {
  return Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);
}

async function tap(page, control) {
  await page.touchscreen.tap(control.left + control.width / 2, control.top + control.height / 2);
}

// A finger held on the stick and pushed up for `seconds`.
async function pushStick(page, stick, seconds) {
  const x = stick.left + stick.width / 2;
  const y = stick.top + stick.height / 2;
  await page.touchscreen.touchStart(x, y);
  for (let step = 1; step <= 5; ++step) {
    await page.touchscreen.touchMove(x, y - step * stick.height * 0.08);
  }
  await new Promise((done) => setTimeout(done, seconds * 1000));
  await page.touchscreen.touchEnd();
}

async function seeMenu(browser, page, watcher, pictures, name) {
  const menu = await watcher.waitForControl('NewGameButton');
  const png = await page.screenshot({ type: 'png' });
  if (pictures) {
    fs.writeFileSync(path.join(pictures, name), png);
  }
  // At pixel ratio 2 the picture has two pixels to each of the page's.
  const x = menu.left + menu.width / 2;
  const y = menu.top + menu.height / 2;
  const reach = menu.width / 2;
  const facts = await pictureFacts(browser, png, [
    [2 * (x - reach * 0.8), 2 * y], [2 * (x + reach * 0.8), 2 * y],
    [2 * (x - reach * 1.25), 2 * y], [2 * (x + reach * 1.25), 2 * y]]);
  check(facts.width === 2 * kPhone.width && facts.height === 2 * kPhone.height,
        `the picture is the phone's ${2 * kPhone.width}x${2 * kPhone.height} pixels`);
  check(facts.colours > 12, `the menu is drawn (${facts.colours} colours)`);
  const [insideLeft, insideRight, outsideLeft, outsideRight] = facts.spots;
  check(distance(insideLeft, insideRight) < 40, 'the new-game button is one colour across');
  check(distance(insideLeft, outsideLeft) > 60 && distance(insideRight, outsideRight) > 60,
        'the new-game button stands out where its layout puts it');
  return menu;
}

// A finger drawn `dx` page pixels across free screen in `steps` moves, `stepMs` apart.
async function drag(page, from, dx, steps, stepMs) {
  await page.touchscreen.touchStart(from[0], from[1]);
  for (let step = 1; step <= steps; ++step) {
    await page.touchscreen.touchMove(from[0] + (dx * step) / steps, from[1]);
    await new Promise((done) => setTimeout(done, stepMs));
  }
  await page.touchscreen.touchEnd();
  await new Promise((done) => setTimeout(done, 500));  // the last reports come in
}

// How far the player turns for one drag, in degrees, whatever the way round.
async function turnOf(page, watcher, from, dx, steps, stepMs) {
  await watcher.until('the heading', () => watcher.heading !== null);
  const start = watcher.heading;
  await drag(page, from, dx, steps, stepMs);
  const turned = (((watcher.heading - start) % 360) + 540) % 360 - 180;
  return Math.abs(turned);
}

// The same drag turns as far whether it is quick or slow, and as far as the README says: a drag
// across the screen's height turns half round.
async function checkDragTurns(page, watcher) {
  const free = [kPhone.width * 0.62, kPhone.height * 0.55];
  const dx = 100;
  const quick = await turnOf(page, watcher, free, dx, 4, 16);
  const slow = await turnOf(page, watcher, free, -dx, 25, 40);
  const expected = (180 * dx) / kPhone.height;
  check(Math.abs(quick - slow) <= 0.1 * expected,
        `a quick and a slow ${dx}-pixel drag turn alike (${quick}° and ${slow}°)`);
  check(Math.abs(quick - expected) <= 0.2 * expected,
        `a ${dx}-pixel drag turns about ${Math.round(expected)}° (${quick}°)`);
}

async function play(browser, url, pictures) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kPhone, userAgent: kPhoneAgent });
  const watcher = new Watcher(page);
  const opened = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await watcher.waitForScene('MainMenu');
  const newGame = await seeMenu(browser, page, watcher, pictures, 'web_phone_main_menu.png');
  console.log(`measure: page opened to an interactive menu in ${Date.now() - opened} ms`);

  await tap(page, newGame);
  await watcher.waitForScene('SelectionMenu');
  passed('a tap on New Game reaches the selection');
  await watcher.waitForMoney(kStartBonus);
  passed(`the first new game pays the start bonus of ${kStartBonus}`);
  if (pictures) {
    await new Promise((done) => setTimeout(done, 500));
    fs.writeFileSync(path.join(pictures, 'web_phone_selection.png'), await page.screenshot());
  }
  await tap(page, await watcher.waitForControl('SelectPersonButton'));
  await tap(page, await watcher.waitForControl('SelectCarButton'));
  await watcher.waitForScene('SampleScene', 120000);
  passed('taps through the selection reach the city');
  await watcher.until('the city\'s navigation mesh', () => watcher.navMesh);
  check(watcher.navMesh === 'shipped',
        `a first start reads the navigation mesh the build made (${watcher.navMesh})`);

  const stick = await watcher.waitForStick('JoyStick', 60000);
  const start = await watcher.waitForPlayer();
  await pushStick(page, stick, 1.5);
  const walked = await watcher.waitForPlayerAwayFrom(start, 2.0);
  passed(`a drag on the stick walks the player from ${start} to ${walked}`);
  if (pictures) {
    fs.writeFileSync(path.join(pictures, 'web_phone_city.png'), await page.screenshot());
  }
  await checkDragTurns(page, watcher);

  // Hidden, as a phone does before closing a page: the saved game goes to storage then too.
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  const kept = watcher.money;
  watcher.reset();
  await page.reload({ waitUntil: 'load' });
  await watcher.waitForScene('MainMenu');
  await watcher.waitForMoney(kept);
  check(kept >= kStartBonus, `after a reload the money is still ${kept}`);
  check(watcher.storage === '', 'the page reloaded keeps the saved game');
  watcher.failOnPageErrors();
  await page.close();
}

// A browser that refuses storage (as some do in private windows) still plays, and says so on the
// screen.
async function playWithoutStorage(browser, url, pictures) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kPhone, userAgent: kPhoneAgent });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new Error('refused'); } });
  });
  const watcher = new Watcher(page);
  await page.goto(url, { waitUntil: 'load' });
  await watcher.waitForScene('MainMenu');
  const said = await watcher.until('a line about storage', () => watcher.storage);
  check(/refuses/.test(said), `without storage the game says so: "${said}"`);
  await watcher.waitForControl('NewGameButton');
  if (pictures) {
    fs.writeFileSync(path.join(pictures, 'web_phone_no_storage.png'), await page.screenshot());
  }
  watcher.failOnPageErrors();
  await page.close();
}

async function openTab(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kPhone, userAgent: kPhoneAgent });
  const watcher = new Watcher(page);
  await page.goto(url, { waitUntil: 'load' });
  await watcher.waitForScene('MainMenu');
  return { page, watcher };
}

// Each tab copies its whole saved game back to storage, so a second tab that saved would undo
// the first one's progress. The first tab keeps the saved game; the second says it does not, and
// what it does (here: a new game, which wipes the money) never reaches storage.
async function playInTwoTabs(browser, url) {
  const first = await openTab(browser, url);
  await first.watcher.until('the money', () => first.watcher.money >= 0);
  const kept = first.watcher.money;
  const second = await openTab(browser, url);
  const said = await second.watcher.until('a line about the other tab',
                                          () => second.watcher.storage);
  check(/another tab/.test(said), `a second tab says it does not save: "${said}"`);
  check(first.watcher.storage === '', 'the first tab saves as before');
  await first.page.close({ runBeforeUnload: false });

  await tap(second.page, await second.watcher.waitForControl('NewGameButton'));
  await tap(second.page, await second.watcher.waitForControl('YesButton'));
  await second.watcher.waitForScene('SelectionMenu');
  await second.watcher.waitForMoney(0);
  await second.page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await new Promise((done) => setTimeout(done, 500));
  second.watcher.failOnPageErrors();
  await second.page.close();

  const third = await openTab(browser, url);
  await third.watcher.waitForMoney(kept);
  passed(`a new game in the second tab left the saved money at ${kept}`);
  await new Promise((done) => setTimeout(done, 500));
  check(third.watcher.storage === '', 'once the others are closed a tab saves again');
  third.watcher.failOnPageErrors();
  await third.page.close();
}

// The frames the page draws, counted by the page's own animation callback, which the game's
// frame loop shares: a frame the game takes long over delays the count as much.
async function countFrames(page, during) {
  await page.evaluate(() => {
    window.blockdriveFrames = 0;
    const tick = () => {
      window.blockdriveFrames += 1;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const start = await page.evaluate(() => [window.blockdriveFrames, performance.now()]);
  await during();
  const end = await page.evaluate(() => [window.blockdriveFrames, performance.now()]);
  return { frames: end[0] - start[0], seconds: (end[1] - start[1]) / 1000 };
}

// The cores this process may run on (taskset limits them; the browser it starts inherits that).
function cores() {
  return os.availableParallelism ? os.availableParallelism() : os.cpus().length;
}

// A new game over the saved one (asked first), through the selection into the city, walking
// there for a few seconds at pixel ratio 3 while the page counts its frames.
async function measureCityFrameRate(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kDensePhone, userAgent: kPhoneAgent });
  const watcher = new Watcher(page);
  await page.goto(url, { waitUntil: 'load' });
  await watcher.waitForScene('MainMenu');
  await tap(page, await watcher.waitForControl('NewGameButton'));
  await tap(page, await watcher.waitForControl('YesButton'));
  await watcher.waitForScene('SelectionMenu');
  await tap(page, await watcher.waitForControl('SelectPersonButton'));
  await tap(page, await watcher.waitForControl('SelectCarButton'));
  await watcher.waitForScene('SampleScene', 120000);
  const stick = await watcher.waitForStick('JoyStick', 60000);
  const start = await watcher.waitForPlayer();
  await pushStick(page, stick, 1);  // the first steps load what walking needs; not counted
  const counted = await countFrames(page, () => pushStick(page, stick, kMeasureSeconds));
  await watcher.waitForPlayerAwayFrom(start, 4.0);
  passed('the player walked while the frames were counted');
  const fps = counted.frames / counted.seconds;
  check(counted.frames > 0 && Number.isFinite(fps), 'the city\'s frame rate is measured');
  console.log(`measure: city at ${kDensePhone.width}x${kDensePhone.height}, pixel ratio ` +
              `${kDensePhone.deviceScaleFactor}, walking: ${fps.toFixed(1)} fps ` +
              `(${counted.frames} frames in ${counted.seconds.toFixed(2)} s on ${cores()} cores)`);
  watcher.failOnPageErrors();
  await page.close();
}

async function main() {
  const site = path.resolve(process.argv[2] || '');
  const pictures = process.argv[3] ? path.resolve(process.argv[3]) : '';
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    skip(`no browser build in ${site} (scripts/build-web.sh makes it)`);
  }
  const chromium = findChromium();
  if (!chromium) {
    skip('no chromium to run the page in (set BLOCKDRIVE_CHROMIUM)');
  }
  let puppeteer;
  try {
    puppeteer = require('puppeteer-core');
  } catch (e) {
    skip('puppeteer-core is not installed (npm ci in tests/web)');
  }
  const server = await serveFolder(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'blockdrive-web-'));
  const args = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--autoplay-policy=no-user-gesture-required', '--disable-gpu-sandbox'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');  // Chromium refuses its sandbox to root
  }
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                           userDataDir: profile, protocolTimeout: 240000 });
  try {
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    await play(browser, url, pictures);
    await playWithoutStorage(browser, url, pictures);
    await playInTwoTabs(browser, url);
    await measureCityFrameRate(browser, url);
    console.log('4 passed, 0 failed');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  console.log('0 passed, 1 failed');
  process.exit(1);
});
