// Plays the web game with fingers in headless Chromium, as a player holding a 540x960 phone does, and
// checks what the player would see: the page fills the upright screen; the first tap starts play and
// wakes the sound; one finger on the stick walks the character while a second finger opens the
// settings with the gear and toggles a setting; leaving the tab pauses the game and stores its data in
// IndexedDB, and coming back holds it until a tap; turned sideways the game fills the screen's height,
// keeps running and still answers the stick and the gear; upright again it fills the screen, with the
// address bar showing and without; a mouse click opens the settings too and an arrow key walks.
// The page's console lines (printed as they come) tell where the character stands and whether game
// time runs; screenshots of each step go to SHOTS (default build/web/touch-check). Without --url it
// builds the game (./honey web) and serves its threaded page (tools/web/serve). Exit status 0 when
// every check passed, 1 at the first that failed (its screenshot is failed.png) or on a page error.
//
//   node --experimental-websocket tools/web/touch-check.mjs [--url URL] [SHOTS]
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Chromium, consoleText } from './chromium.mjs';
import { countColours, decodePng } from './png.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const args = process.argv.slice(2);
const urlAt = args.indexOf('--url');
let url = urlAt >= 0 ? args.splice(urlAt, 2)[1] : undefined;
const shots = resolve(args[0] ?? join(root, 'build/web/touch-check'));
mkdirSync(shots, { recursive: true });

const upright = { width: 540, height: 960 };
const sideways = { width: 960, height: 540 };
const withAddressBar = { width: 540, height: 880 };  // the browser's bar takes the top of the screen
const pageBackground = 0x1d2b12;  // tools/web/index.html's, around the canvas
const dataFolder = '/home/web_user/.local/share/HoneyVac';
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

if (!url) url = await servePage();
const browser = await Chromium.launch('touch-check', { ...upright, soundNeedsTap: true });
const page = await browser.openPage();
let failed = false;
const fail = async (why) => {
  if (failed) return;
  failed = true;
  writeFileSync(join(shots, 'failed.png'), await page.screenshot());
  browser.finish(1, `${why}; screenshot in ${join(shots, 'failed.png')}`);
};
setTimeout(() => fail('the checks took longer than 150 s'), 150_000).unref();

// Console lines as they come; waitForLine resolves to the match of the next line (from `from` on).
const lines = [];
const waiting = [];
page.on('Runtime.consoleAPICalled', (params) => {
  const text = consoleText(params);
  console.log(text);
  lines.push(text);
  for (const waiter of [...waiting]) waiter();
  // The walks are short and keep away from the bees' spawn points, so that no more than one bee
  // reaches the character (two stings end the level) before the checks are done.
  if (/^level \d+: lost/.test(text)) fail('the bees stung the character to death before the checks were done');
});
page.on('Runtime.exceptionThrown', ({ exceptionDetails: details }) => {
  console.log(`page error: ${details.exception?.description ?? details.text}`);
  fail('the page threw');
});
function waitForLine(pattern, seconds, from = lines.length) {
  return new Promise((found, missing) => {
    const look = () => {
      for (let i = from; i < lines.length; ++i) {
        const match = lines[i].match(pattern);
        if (!match) continue;
        waiting.splice(waiting.indexOf(look), 1);
        clearTimeout(timer);
        found(match);
        return;
      }
    };
    const timer = setTimeout(() => {
      waiting.splice(waiting.indexOf(look), 1);
      missing(new Error(`no console line matching ${pattern} in ${seconds} s`));
    }, seconds * 1000);
    waiting.push(look);
    look();
  });
}

let passed = 0;
async function check(what, test) {
  try {
    await test();
  } catch (error) {
    await fail(`${what}: ${error.message}`);
    await new Promise(() => {});  // the browser's exit ends the run
  }
  ++passed;
  console.log(`touch-check: ${what}: ok`);
}
function expect(condition, why) {
  if (!condition) throw new Error(why);
}

async function shoot(name) {
  const png = await page.screenshot();
  writeFileSync(join(shots, `${name}.png`), png);
  return png;
}

// Fingers: each is { id, x, y }; the points of a start or a move are every finger on the glass.
const held = new Map();
async function touch(type, finger) {
  if (type === 'touchEnd') held.delete(finger.id); else held.set(finger.id, finger);
  const points = type === 'touchEnd' ? [finger] : [...held.values()];
  await page.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(({ id, x, y }) => ({ id, x, y })) });
}
async function tap(at, id) {
  await touch('touchStart', { id, ...at });
  await sleep(200);  // a press the game sees in one frame and the release in a later one
  await touch('touchEnd', { id, ...at });
}
async function click(at) {
  for (const type of ['mousePressed', 'mouseReleased']) {
    await page.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1 });
    await sleep(200);
  }
}
const keyCodes = { ArrowRight: 39 };
const key = (type, name) => page.send('Input.dispatchKeyEvent',
  { type, key: name, code: name, windowsVirtualKeyCode: keyCodes[name], nativeVirtualKeyCode: keyCodes[name] });
// Presses the stick with finger 1 and slides it out along (dx, dy), a share of the stick's radius.
async function pushStick(dx, dy) {
  const stick = (await layout()).stick;
  await touch('touchStart', { id: 1, x: stick.x, y: stick.y });
  for (let step = 1; step <= 8; ++step) {
    await sleep(30);
    await touch('touchMove', { id: 1, x: stick.x + (dx * stick.radius * step) / 8, y: stick.y + (dy * stick.radius * step) / 8 });
  }
}

// Where the canvas is and where the game's HUD lies on it. The HUD is laid out for 1080x1920 and
// scaled by the geometric mean of the two ratios (the canvas scaler's matchWidthOrHeight 0.5); the
// places are those of assets/Scenes/Game.scene.json and assets/Prefabs/SettingsPanel.prefab.json.
async function layout() {
  const canvas = await page.evaluate(`(() => {
    const canvas = document.getElementById('canvas'), box = canvas.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height, pixels: [canvas.width, canvas.height],
             ratio: devicePixelRatio, window: [innerWidth, innerHeight] };
  })()`);
  const scale = Math.sqrt((canvas.width / 1080) * (canvas.height / 1920));
  const centre = { x: canvas.left + canvas.width / 2, y: canvas.top + canvas.height / 2 };
  const fromCentre = (x, y) => ({ x: centre.x + x * scale, y: centre.y - y * scale });
  return {
    ...canvas,
    stick: { x: centre.x, y: canvas.top + canvas.height - 300 * scale, radius: 210 * scale },
    gear: { x: canvas.left + canvas.width - 110 * scale, y: canvas.top + 110 * scale },
    panelMargin: fromCentre(-370, 0),  // the settings window's cream beside its buttons
    haptics: fromCentre(0, -160),
    backdrop: fromCentre(0, 700),  // above the settings window: a tap there closes it
  };
}

// Whether the screenshot shows the settings window's cream (#fff4d6) around a point: the backdrop
// dims everything else, and no part of a level is that colour.
function showsSettings(png, at) {
  const image = decodePng(png);
  for (let dy = -2; dy <= 2; ++dy) {
    for (let dx = -2; dx <= 2; ++dx) {
      const colour = image.pixel(Math.round(at.x) + dx, Math.round(at.y) + dy);
      const channels = [colour >> 16, (colour >> 8) & 0xff, colour & 0xff];
      if (channels.some((channel, i) => Math.abs(channel - [0xff, 0xf4, 0xd6][i]) > 16)) return false;
    }
  }
  return true;
}

// The canvas takes the screen's full height and, upright, its full width (sideways an upright 3:4
// column in the middle, the page's background beside it), and draws at its size times the pixel ratio.
async function expectFills(screen, png) {
  const at = await layout();
  const width = Math.min(screen.width, 0.75 * screen.height);
  expect(at.window[0] === screen.width && at.window[1] === screen.height,
    `the page is ${at.window.join('x')}, not ${screen.width}x${screen.height}`);
  expect(at.top === 0 && at.height === screen.height && Math.abs(at.width - width) < 1 &&
    Math.abs(at.left - (screen.width - width) / 2) < 1,
  `the canvas lies at ${at.left},${at.top} ${at.width}x${at.height}`);
  const pixels = [Math.round(at.width * at.ratio), Math.round(at.height * at.ratio)];
  expect(at.pixels[0] === pixels[0] && at.pixels[1] === pixels[1],
    `the canvas draws ${at.pixels.join('x')} pixels for ${pixels.join('x')} on the screen`);
  expect(countColours(png, 16) >= 16, 'the screenshot is blank');
  const image = decodePng(png);
  const inside = (x) => x >= at.left && x < at.left + at.width;
  for (const x of [0, Math.floor(at.left + 2), Math.floor(at.left + at.width - 3), screen.width - 1]) {
    const background = image.pixel(x, screen.height >> 1) === pageBackground;
    expect(background !== inside(x), `at x ${x} the screenshot shows ${inside(x) ? 'the page, not the game' : 'the game'}`);
  }
}

// Reads the character's place from a console line: "(x, y, z)".
const place = (match) => match[1].split(',').map(Number);
const distance = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);
const characterAt = /character at \(([^)]*)\)/;

// Leaves the tab (the window minimised) and comes back; returns where the character stood.
async function leaveAndComeBack(name) {
  const { result: { windowId } } = await browser.send('Browser.getWindowForTarget', { targetId: page.targetId });
  const hidden = waitForLine(/^honeyvac: tab hidden: (.*)$/, 5);
  await browser.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
  const [line, state] = await hidden;
  expect(state.startsWith('game time paused, preferences saved'), `the hidden tab's game says "${state}"`);
  const stored = await storedPreferences();
  const shown = waitForLine(/^honeyvac: tab shown: (.*)$/, 5);
  await browser.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
  const [, back] = await shown;
  expect(back === 'game time paused', `back in the tab the game says "game time ${back}", not paused until a tap`);
  await sleep(500);
  await shoot(name);
  const at = await layout();
  await tap({ x: at.left + at.width / 2, y: at.top + at.height / 2 }, 2);  // "tap to continue"
  return { at: place(line.match(characterAt)), stored };
}

// The preferences file as the page stored it in IndexedDB (IDBFS keeps one record a file), once it
// matches the game's own copy (the page stores the data folder as the tab is hidden).
async function storedPreferences() {
  const file = `${dataFolder}/prefs.json`;
  for (let tries = 0; tries < 20; ++tries) {
    const { stored, current } = await page.evaluate(`new Promise((done, failed) => {
      const open = indexedDB.open(${JSON.stringify(dataFolder)});
      open.onerror = () => failed(open.error);
      open.onsuccess = () => {
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(${JSON.stringify(file)});
        get.onerror = () => failed(get.error);
        get.onsuccess = () => {
          open.result.close();
          const decode = (bytes) => new TextDecoder().decode(bytes);
          done({ stored: get.result ? decode(get.result.contents) : null, current: decode(FS.readFile(${JSON.stringify(file)})) });
        };
      };
    })`);
    if (stored === current) return JSON.parse(stored).values;
    await sleep(100);
  }
  throw new Error('IndexedDB never held the game\'s preferences file');
}

await page.send('Runtime.enable');
await page.send('Page.enable');
await page.send('Emulation.setDeviceMetricsOverride', { ...upright, deviceScaleFactor: 1, mobile: true });
await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
await page.send('Page.navigate', { url });

let start, walked;
await check('the upright page fills the phone\'s screen', async () => {
  // The game has sized its canvas and opened its sound once it runs; its logo fades for about three
  // seconds before the title.
  const running = '(document.getElementById("canvas")?.width ?? 0) > 300 && !!window.Module?.SDL2?.audioContext';
  for (let tries = 0; tries < 600 && !await page.evaluate(running); ++tries) await sleep(100);
  expect(await page.evaluate(running), 'the game did not start in 60 s');
  await sleep(4000);
  await expectFills(upright, await shoot('1-title'));
});

await check('the first tap starts play and wakes the sound', async () => {
  const sound = () => page.evaluate('Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state');
  expect(await sound() === 'suspended', `before any tap the sound is ${await sound()}, not suspended`);
  // The title may still be fading in: a player taps again until play starts.
  const started = waitForLine(/^honeyvac: play started \(level 1\), character at \(([^)]*)\)/, 30);
  let playing = false;
  started.then(() => { playing = true; }, () => {});
  for (let taps = 0; taps < 20 && !playing; ++taps) {
    await tap({ x: upright.width / 2, y: upright.height / 2 }, 1);
    await sleep(1000);
  }
  start = place(await started);
  for (let tries = 0; tries < 20 && await sound() !== 'running'; ++tries) await sleep(100);
  expect(await sound() === 'running', `after the first tap the sound is ${await sound()}`);
  await shoot('2-playing');
});

await check('a second finger opens the settings with the gear while the first holds the stick', async () => {
  await pushStick(-0.6, 0.6);  // down and left, away from where the bees come from
  await sleep(800);
  await shoot('3-walking');
  const at = await layout();
  await tap(at.gear, 2);
  await sleep(500);
  expect(held.has(1), 'the stick was let go');
  expect(showsSettings(await shoot('4-settings'), at.panelMargin), 'the settings did not open');
  await tap(at.haptics, 2);
  await sleep(300);
  await tap(at.backdrop, 2);
  await sleep(500);
  expect(!showsSettings(await shoot('5-settings-closed'), at.panelMargin), 'the settings did not close');
  await sleep(500);  // the stick, still held, walks on
  await touch('touchEnd', held.get(1));
});

await check('leaving the tab pauses the game and stores its data; back, it waits for a tap', async () => {
  const left = await leaveAndComeBack('6-back-in-the-tab');
  walked = left.at;
  expect(distance(start, walked) > 1, `the stick moved the character only ${distance(start, walked).toFixed(2)} m`);
  expect('Settings.Haptics' in left.stored, 'IndexedDB lacks the haptics setting just toggled');
});

await check('turned sideways the game fills the screen\'s height and answers the stick and the gear', async () => {
  await page.send('Emulation.setDeviceMetricsOverride', { ...sideways, deviceScaleFactor: 1, mobile: true,
    screenOrientation: { type: 'landscapePrimary', angle: 90 } });
  await sleep(1000);
  await expectFills(sideways, await shoot('7-sideways'));
  await pushStick(0.6, -0.6);  // back up and right
  await sleep(800);
  const at = await layout();
  await tap(at.gear, 2);
  await sleep(500);
  expect(showsSettings(await shoot('8-sideways-settings'), at.panelMargin), 'the settings did not open');
  await tap(at.backdrop, 2);
  await sleep(500);
  await touch('touchEnd', held.get(1));
  const { at: now } = await leaveAndComeBack('9-sideways-back');
  expect(distance(walked, now) > 1, `sideways the stick moved the character only ${distance(walked, now).toFixed(2)} m`);
});

await check('upright again the page fills the screen, with the address bar and without', async () => {
  for (const [screen, name] of [[withAddressBar, '10-upright-address-bar'], [upright, '11-upright-again']]) {
    await page.send('Emulation.setDeviceMetricsOverride', { ...screen, deviceScaleFactor: 1, mobile: true,
      screenOrientation: { type: 'portraitPrimary', angle: 0 } });
    await sleep(1000);
    await expectFills(screen, await shoot(name));
  }
});

await check('a mouse opens the settings and the keys walk the character', async () => {
  const at = await layout();
  await click(at.gear);
  await sleep(500);
  expect(showsSettings(await shoot('12-mouse-settings'), at.panelMargin), 'the click on the gear did not open the settings');
  await click(at.backdrop);
  await sleep(500);
  const before = (await leaveAndComeBack('13-before-the-keys')).at;
  await key('keyDown', 'ArrowRight');
  await sleep(800);
  await key('keyUp', 'ArrowRight');
  const after = (await leaveAndComeBack('14-after-the-keys')).at;
  expect(distance(before, after) > 1, `the arrow key moved the character only ${distance(before, after).toFixed(2)} m`);
});

browser.finish(0, `${passed} checks passed; screenshots in ${shots}`);

// Builds the game and serves its page on a free port; resolves to the page's address.
async function servePage() {
  const built = spawnSync(join(root, 'honey'), ['web'], { cwd: root, stdio: ['ignore', 2, 2] });
  if (built.status !== 0) process.exit(1);
  if (spawnSync('chromium', ['--version']).error) {
    console.error('touch-check: chromium is missing (apt-get install chromium)');
    process.exit(1);
  }
  const server = spawn(join(root, 'tools/web/serve'), ['--port', '0'], { cwd: root, stdio: ['ignore', 'pipe', 2] });
  process.on('exit', () => server.kill());
  return new Promise((found) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const address = text.match(/http:\/\/\S+/);
      if (address) found(address[0]);
    });
  });
}
