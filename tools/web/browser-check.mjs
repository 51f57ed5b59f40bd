// Opens the web game in headless Chromium (software WebGL) as a 540x960 touch phone, prints the page's
// console, and waits for a console line containing EXPECTED; with AFTER_RELOAD it then waits two
// seconds (the page stores its data every second), reloads the page and waits for a line containing
// that. Then it saves a screenshot of the page. Exit status 0 when the lines came and the screenshot
// is a picture (at least 16 colours: no blank or one-colour page), 1 otherwise or on a page error.
// Last it prints the page's frame times (animation frame to animation frame) since the first frame,
// the main thread's share of them (the game's frame callback) and the bytes the page fetched.
// HONEY_CPU_THROTTLE=N slows the browser's CPU N times (4: a stand-in for a mid-range phone).
// HONEY_TRACE=FILE.json records a DevTools performance trace of the whole run into FILE.json (open it
// in DevTools' Performance panel or summarise it with tools/web/trace-summary.mjs).
//
//   node --experimental-websocket tools/web/browser-check.mjs URL EXPECTED SCREENSHOT.png [SECONDS [AFTER_RELOAD]]
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

const [url, first, screenshot, seconds = '240', afterReload] = process.argv.slice(2);
const expectations = afterReload ? [first, afterReload] : [first];
if (!url || !first || !screenshot) {
  console.error('usage: browser-check.mjs URL EXPECTED SCREENSHOT.png [SECONDS [AFTER_RELOAD]]');
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), 'honeyvac-chromium-'));
const browser = spawn('chromium', [
  '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required', '--window-size=540,960', `--user-data-dir=${profile}`,
  '--remote-debugging-port=0', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });

function finish(status, why) {
  console.log(`browser-check: ${why}`);
  browser.on('exit', () => {
    // Its helper processes may still be writing the profile for a moment.
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (error) {
      console.log(`browser-check: left ${profile} behind (${error.code})`);
    }
    process.exit(status);
  });
  browser.kill();
}

// The browser prints its DevTools address on standard error.
const address = await new Promise((resolve) => {
  let text = '';
  browser.stderr.on('data', (chunk) => {
    text += chunk;
    const found = text.match(/DevTools listening on (ws:\/\/\S+)/);
    if (found) resolve(found[1]);
  });
});

const socket = new WebSocket(address);
await new Promise((resolve) => socket.addEventListener('open', resolve));
let nextId = 1;
const pending = new Map();
const listeners = [];
socket.addEventListener('message', (event) => {
  const message = JSON.parse(event.data);
  if (message.id && pending.has(message.id)) {
    pending.get(message.id)(message);
    pending.delete(message.id);
  } else {
    for (const listener of listeners) listener(message);
  }
});
function send(method, params = {}, sessionId = undefined) {
  const id = nextId++;
  socket.send(JSON.stringify({ id, method, params, sessionId }));
  return new Promise((resolve) => pending.set(id, resolve));
}

const { result: { targetId } } = await send('Target.createTarget', { url: 'about:blank' });
const { result: { sessionId } } = await send('Target.attachToTarget', { targetId, flatten: true });
const page = (method, params) => send(method, params, sessionId);
const timer = setTimeout(() => shootAndFinish(1, `no console line with "${expectations[0]}" in ${seconds} s`),
  Number(seconds) * 1000);

// Distinct colours of an 8-bit RGB or RGBA PNG (what Chromium writes), counted up to `limit`.
function countColours(png, limit) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const channels = png[25] === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const data = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  let previous = new Uint8Array(stride);
  const colours = new Set();
  for (let y = 0; y < height && colours.size < limit; ++y) {
    const filter = data[y * (stride + 1)];
    const row = Uint8Array.from(data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0, up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
      const predictor = [0, left, up, (left + up) >> 1,
        pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft][filter];
      row[i] = (row[i] + predictor) & 0xff;
    }
    for (let i = 0; i < stride; i += channels) colours.add((row[i] << 16) | (row[i + 1] << 8) | row[i + 2]);
    previous = row;
  }
  return colours.size;
}

// Median and 99th percentile of the page's frame times, and when its first frame came.
async function frameTimes() {
  const { result: { result } } = await page('Runtime.evaluate', { returnByValue: true, expression: `(() => {
    const times = [...window.honeyFrameTimes].sort((a, b) => a - b);
    const work = [...window.honeyFrameWork].sort((a, b) => a - b);
    const at = (q, sorted = times) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? 0;
    const files = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
    const sum = (key) => files.reduce((total, file) => total + file[key], 0);
    return { times, median: at(0.5), p99: at(0.99), first: window.honeyFirstFrame ?? 0,
             workMedian: at(0.5, work), workP99: at(0.99, work),
             files: files.length, fetched: sum('encodedBodySize'), unpacked: sum('decodedBodySize') };
  })()` });
  const t = result.value;
  const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
  return `${t.times.length} frames: median ${t.median.toFixed(1)} ms, p99 ${t.p99.toFixed(1)} ms; ` +
    `first frame ${(t.first / 1000).toFixed(2)} s after the page started\n` +
    `browser-check: frames by display intervals: ${intervalShares(t.times)}\n` +
    `browser-check: the page's frame work on the main thread: median ${t.workMedian.toFixed(1)} ms, ` +
    `p99 ${t.workP99.toFixed(1)} ms\n` +
    `browser-check: the page fetched ${t.files} files, ${megabytes(t.fetched)} (${megabytes(t.unpacked)} unpacked)`;
}

// Frames come at whole display intervals (16.7 ms at 60 Hz): the share of frames that took 1, 2, 3 and
// 4 or more of them.
function intervalShares(times) {
  const counts = [0, 0, 0, 0];
  for (const time of times) counts[Math.min(3, Math.max(0, Math.round(time / (1000 / 60)) - 1))]++;
  const share = (count) => `${((100 * count) / Math.max(1, times.length)).toFixed(1)}%`;
  return counts.map((count, i) => `${i + 1}${i === 3 ? '+' : ''}: ${share(count)}`).join(', ');
}

// Ends the trace HONEY_TRACE asked for and writes it to its file.
async function saveTrace() {
  const done = new Promise((resolve) => listeners.push((message) => {
    if (message.method === 'Tracing.tracingComplete') resolve(message.params.stream);
  }));
  await send('Tracing.end');
  const stream = await done;
  const parts = [];
  for (let eof = false; !eof;) {
    const { result } = await send('IO.read', { handle: stream, size: 1 << 20 });
    parts.push(Buffer.from(result.data, result.base64Encoded ? 'base64' : 'utf8'));
    eof = result.eof;
  }
  await send('IO.close', { handle: stream });
  writeFileSync(traceFile, Buffer.concat(parts));
  console.log(`browser-check: trace in ${traceFile}`);
}

async function shootAndFinish(status, why) {
  clearTimeout(timer);
  console.log(`browser-check: ${await frameTimes()}`);
  if (traceFile) await saveTrace();
  const shot = await page('Page.captureScreenshot', { format: 'png' });
  const png = Buffer.from(shot.result.data, 'base64');
  writeFileSync(screenshot, png);
  const colours = countColours(png, 16);
  if (colours < 16) {
    status = 1;
    why += `, but the screenshot has only ${colours} colours`;
  }
  finish(status, `${why}; screenshot in ${screenshot}`);
}

listeners.push((message) => {
  if (message.sessionId !== sessionId) return;
  if (message.method === 'Runtime.consoleAPICalled') {
    const text = message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
    console.log(text);
    if (!expectations.length || !text.includes(expectations[0])) return;
    const seen = expectations.shift();
    if (!expectations.length) {
      shootAndFinish(0, `saw "${seen}"`);
    } else {
      setTimeout(() => page('Page.reload', { ignoreCache: true }), 2000);
    }
  } else if (message.method === 'Runtime.exceptionThrown') {
    console.log(`page error: ${message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text}`);
    shootAndFinish(1, 'the page threw');
  }
});
await page('Runtime.enable');
await page('Page.enable');
// Records every animation frame's distance from the one before, from the game's first frame on
// (the canvas gets its size then), and how long the page's own frame callbacks (the game's frame)
// kept the main thread: the part of a frame the CPU throttle slows, whatever the GPU process takes.
await page('Page.addScriptToEvaluateOnNewDocument', { source: `
  window.honeyFrameTimes = [];
  window.honeyFrameWork = [];
  const request = window.requestAnimationFrame.bind(window);
  const playing = () => { const canvas = document.getElementById('canvas'); return canvas && canvas.width > 300; };
  window.requestAnimationFrame = (callback) => request((now) => {
    const start = performance.now();
    try {
      callback(now);
    } finally {
      if (playing()) window.honeyFrameWork.push(performance.now() - start);
    }
  });
  let last = 0;
  const tick = (now) => {
    if (playing()) {
      if (last) window.honeyFrameTimes.push(now - last); else window.honeyFirstFrame = now;
      last = now;
    }
    request(tick);
  };
  request(tick);` });
const traceFile = process.env.HONEY_TRACE;
if (traceFile) {
  await send('Tracing.start', { transferMode: 'ReturnAsStream', traceConfig: { includedCategories: [
    'devtools.timeline', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.frame',
    'gpu', 'v8', 'disabled-by-default-v8.gc', 'blink', 'cc', 'viz', 'toplevel', 'benchmark'] } });
}
const throttle = Number(process.env.HONEY_CPU_THROTTLE ?? 1);
if (throttle > 1) await page('Emulation.setCPUThrottlingRate', { rate: throttle });
await page('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });
await page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
await page('Page.navigate', { url });
