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
import { writeFileSync } from 'node:fs';

import { Chromium, consoleText } from './chromium.mjs';
import { countColours } from './png.mjs';

const [url, first, screenshot, seconds = '240', afterReload] = process.argv.slice(2);
const expectations = afterReload ? [first, afterReload] : [first];
if (!url || !first || !screenshot) {
  console.error('usage: browser-check.mjs URL EXPECTED SCREENSHOT.png [SECONDS [AFTER_RELOAD]]');
  process.exit(2);
}
const browser = await Chromium.launch('browser-check', { width: 540, height: 960 });
const send = (method, params) => browser.send(method, params);
const chromiumPage = await browser.openPage();
const page = (method, params) => chromiumPage.send(method, params);
const timer = setTimeout(() => shootAndFinish(1, `no console line with "${expectations[0]}" in ${seconds} s`),
  Number(seconds) * 1000);

// Median and 99th percentile of the page's frame times, and when its first frame came.
async function frameTimes() {
  const { result } = await page('Runtime.evaluate', { returnByValue: true, expression: `(() => {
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
  const done = new Promise((resolve) => browser.listen((message) => {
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
  const png = await chromiumPage.screenshot();
  writeFileSync(screenshot, png);
  const colours = countColours(png, 16);
  if (colours < 16) {
    status = 1;
    why += `, but the screenshot has only ${colours} colours`;
  }
  browser.finish(status, `${why}; screenshot in ${screenshot}`);
}

chromiumPage.on('Runtime.consoleAPICalled', (params) => {
  const text = consoleText(params);
  console.log(text);
  if (!expectations.length || !text.includes(expectations[0])) return;
  const seen = expectations.shift();
  if (!expectations.length) {
    shootAndFinish(0, `saw "${seen}"`);
  } else {
    setTimeout(() => page('Page.reload', { ignoreCache: true }), 2000);
  }
});
chromiumPage.on('Runtime.exceptionThrown', ({ exceptionDetails: details }) => {
  console.log(`page error: ${details.exception?.description ?? details.text}`);
  shootAndFinish(1, 'the page threw');
});
await page('Runtime.enable');
await page('Page.enable');
// Records when the game's first frame ended (its window is made, and its canvas sized, before its
// content loads), every animation frame's distance from the one before from then on, and how long
// the page's own frame callbacks (the game's frame) kept the main thread: the part of a frame the
// CPU throttle slows, whatever the GPU process takes.
await page('Page.addScriptToEvaluateOnNewDocument', { source: `
  window.honeyFrameTimes = [];
  window.honeyFrameWork = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((now) => {
    const start = performance.now();
    try {
      callback(now);
    } finally {
      const end = performance.now();
      window.honeyFirstFrame ??= end;
      window.honeyFrameWork.push(end - start);
    }
  });
  let last = 0;
  const tick = (now) => {
    if (window.honeyFirstFrame !== undefined) {
      if (last) window.honeyFrameTimes.push(now - last);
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
